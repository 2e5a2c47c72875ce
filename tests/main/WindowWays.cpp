#include "WindowWays.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <utility>

#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "app/CommandEntries.h"
#include "lists/CommandTable.h"
#include "main/FeatureRegistration.h"

namespace {

CommandEntries AllEntries() {
  CommandEntries entries;
  RegisterFeatures(entries);
  return entries;
}

bool ShowsScrollBar(const QAbstractScrollArea* area) {
  return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

// Whether the window's fields scroll, and whether one of its lists does.
bool FieldsScroll(const QWidget* window) {
  const auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("contentScroller"));
  return scroller != nullptr && ShowsScrollBar(scroller);
}

bool AListScrolls(const QWidget* window) {
  for (const QAbstractItemView* list : window->findChildren<QAbstractItemView*>()) {
    if (list->isVisible() && ShowsScrollBar(list)) return true;
  }
  return false;
}

void MouseOn(QWidget* target, QEvent::Type type, const QPoint& at) {
  QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Close(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window)) {
    dialog->reject();
  } else {
    window->close();
  }
}

namespace id = CommandId;

const Way kWays[] = {
    // Record cards and what they open.
    {"Kundenkarte", id::kKundenliste, id::kKundenkartei, {}},
    {"Neue Kundenkarte", id::kKundenliste, id::kNeuerKunde, {}},
    {"Kinderdialog", id::kKundenliste, id::kKundenkartei, {"addChildButton"}},
    {"Hautanalyse", id::kKundenliste, id::kKundenkartei, {"skinAnalysisButton"}},
    {"Ernährungsanalyse", id::kKundenliste, id::kKundenkartei, {"nutritionAnalysisButton"}},
    {"Kundenanalyse der Karte", id::kKundenliste, id::kKundenkartei, {"customerAnalysisButton"}},
    {"Produktgruppenkarte", id::kGruppenliste, id::kGruppenkartei, {}},
    {"Beobachtungszeitraum der Gruppe", id::kGruppenliste, id::kGruppenkartei, {"periodsButton"}},
    {"Produktkarte", id::kProduktliste, id::kProduktkartei, {}},
    {"Demowaren der Produktkarte", id::kProduktliste, id::kProduktkartei, {"demoStockButton"}},
    {"Umsatzkarte", id::kUmsatzliste, id::kUmsatzkartei, {}},
    {"Neue Umsatzkarte", id::kUmsatzliste, id::kNeuerUmsatz, {}},
    {"Bestelldialog der Umsatzkarte", id::kUmsatzliste, id::kUmsatzkartei, {"ordersButton"}},
    {"Terminservicekarte", id::kKundenliste, id::kTerminservicekarte, {}},
    {"Urlaubsdialog", id::kKundenliste, id::kTerminservicekarte, {"newVacationButton"}},
    // The criteria dialogs, from the list and from a card.
    {"Sortieren", id::kKundenliste, id::kSortieren, {}},
    {"Suchen", id::kKundenliste, id::kSuchen, {}},
    {"Extrahieren", id::kKundenliste, id::kExtrahieren, {}},
    {"Datenfilter", id::kKundenliste, id::kDatenfilter, {}},
    {"Beobachtungszeitraum", id::kKundenliste, id::kBeobachtungszeitraum, {}},
    {"Extrahieren der Karte", id::kKundenliste, id::kKundenkartei, {"extractButton"}},
    {"Geschäftsjahr", 0, id::kGeschaeftsjahr, {}},
    {"Spaltenlayout", id::kKundenliste, id::kSpaltenlayout, {}},
    // The record selection of each kind: a card asked for where no row names its record.
    {"Kundenauswahl", id::kZielplanliste, id::kKundenkartei, {}},
    {"Produktauswahl", id::kKundenliste, id::kProduktkartei, {}},
    {"Umsatzauswahl", id::kKundenliste, id::kUmsatzkartei, {}},
    {"Produktgruppenauswahl", id::kKundenliste, id::kGruppenkartei, {}},
    // Orders, demo stock, invoices.
    {"Bestelldialog", id::kProduktliste, id::kBestellungen, {}},
    {"Bestellposition", id::kProduktliste, id::kBestellungen, {"manualPositionButton"}},
    {"Demowaren", id::kProduktliste, id::kDemowaren, {}},
    {"Rechnungslayout", 0, id::kRechnungslayout, {}},
    // Planning.
    {"Zielplanung", id::kZielplanliste, id::kZielplanung, {}},
    {"Lineare Steigerung", id::kZielplanliste, id::kZielplanung, {"linearIncreaseButton"}},
    {"Planausdruck", id::kZielplanliste, id::kZielplanung, {"printButton"}},
    {"Monatsplanung", id::kZielplanliste, id::kZielplanung, {"editMonthButton"}, Fit::kWhole,
     "monthList"},
    {"Zielverfolgung", 0, id::kZielverfolgung, {}},
    {"Planungsgrafik", id::kZielplanliste, id::kPlanungsgrafik, {}},
    // Analyses and reminders.
    {"Kundenanalyse", id::kKundenliste, id::kKundenanalyse, {}},
    {"Meldefunktionen", 0, id::kMeldefunktionen, {}, Fit::kWhole, nullptr, true},
    {"Topkundenliste", id::kProduktliste, id::kTopKundenliste, {}},
    {"Performance Indikatoren", 0, id::kPerformanceIndikatoren, {}},
    {"Trendgrafiken", 0, id::kPerformanceIndikatoren, {"trendButton"}},
    {"Produktgruppenanalyse", 0, id::kProGrpAnalyse, {}},
    {"Datenbankstatistik", 0, id::kDatenbankStatistik, {}, Fit::kWholeLists},
    // The application's own, and the files of the data transfer.
    {"Information", 0, id::kInfo, {}},
    {"Datenbanken exportieren", 0, id::kExport, {}},
    {"Datenbanken importieren", 0, id::kImport, {}},
};


}  // namespace

FullApp::FullApp() : CPelkApp(AllEntries()) {}

std::span<const Way> WindowWays() { return kWays; }

WindowWatch::WindowWatch(const QWidget* mainWindow, std::vector<const char*> buttons,
                         const char* chosenList,
                         Looker looker)
    : main_(mainWindow),
      buttons_(std::move(buttons)),
      chosenList_(chosenList),
      looker_(std::move(looker)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start(5);
}

QWidget* WindowWatch::Front() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != main_ && window->isVisible() && qobject_cast<QDialog*>(window) != nullptr) {
      return window;
    }
  }
  return nullptr;
}

WindowWatch::Seen* WindowWatch::Find(const QWidget* window) {
  for (Seen& seen : seen_) {
    if (seen.window == window) return &seen;
  }
  return nullptr;
}

void WindowWatch::Look() {
  // The looker may run the events, and with them this timer again.
  if (looking_) return;
  QWidget* window = Front();
  if (window == nullptr || !window->isVisible()) return;
  if (Seen* seen = Find(window)) {
    // Back in a window whose button opened another: done with it.
    if (seen->pressed && opened_.size() > seen->openedBefore) Close(window);
    return;
  }
  Measure(window);
  const std::size_t depth = seen_.size();
  seen_.push_back({window, depth < buttons_.size(), opened_.size()});
  if (looker_) {
    looking_ = true;
    looker_(window);
    looking_ = false;
  }
  if (depth < buttons_.size()) {
    Press(window, buttons_[depth]);
  } else {
    Close(window);
  }
}

void WindowWatch::ChooseFirstRow(QWidget* window) const {
  auto* list = window->findChild<QAbstractItemView*>(QString::fromLatin1(chosenList_));
  if (list == nullptr || list->model() == nullptr || list->model()->rowCount() == 0) return;
  const QPoint row = list->visualRect(list->model()->index(0, 0)).center();
  MouseOn(list->viewport(), QEvent::MouseButtonPress, row);
  MouseOn(list->viewport(), QEvent::MouseButtonRelease, row);
}

void WindowWatch::Press(QWidget* window, const char* name) {
  if (chosenList_ != nullptr) ChooseFirstRow(window);
  auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (button == nullptr || !button->isEnabled()) {
    failures_.push_back("no enabled button " + std::string(name) + " in " + opened_.back().name);
    Close(window);
    return;
  }
  QTimer::singleShot(0, button, [button] { button->click(); });
}

void WindowWatch::Measure(const QWidget* window) {
  const QWidget* anchor = window->parentWidget() != nullptr ? window->parentWidget()->window() : main_;
  const QString title = window->windowTitle().isEmpty()
                            ? QString::fromLatin1(window->metaObject()->className())
                            : window->windowTitle();
  opened_.push_back({title.toStdString(), window->frameGeometry(),
                     anchor != nullptr && anchor->isVisible() ? anchor->frameGeometry() : QRect(),
                     FieldsScroll(window), AListScrolls(window)});
}

std::vector<Opened> OpenWindow(FullApp& app, const Way& way, WindowWatch::Looker looker) {
  CPelkFrame* frame = app.GetMainWindow();
  if (way.list != 0) frame->OnCommand(way.list);
  // The windows open on the first row of the list, as after a click on it.
  CPelkDoc& doc = *app.GetDocument();
  const int rows = doc.Lists[doc.ListKind].RowCount;
  if (rows > 0) doc.SetListState(doc.ListKind, {rows, 0, 0});
  WindowWatch watch(frame, way.buttons, way.chosenList, std::move(looker));
  frame->OnCommand(way.command);
  // A window without a modal loop of its own (the reminders) opens and is
  // seen once the events have run.
  for (int i = 0; i < 50 && watch.Windows().size() <= way.buttons.size(); ++i) {
    QApplication::processEvents();
  }
  std::vector<Opened> opened = watch.Windows();
  for (const std::string& failure : watch.Failures()) opened.push_back({failure, {}, {}});
  return opened;
}
