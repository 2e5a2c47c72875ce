// The print preview of the largest list measured in the program itself:
// the time from the preview command to its first page on the screen and the
// process's resident memory before the preview, while it is open (first
// page, then at the last page, two pages side by side and the largest
// zoom), and after it closed. Runs on Qt's offscreen platform unless
// another is set:
//
//   pelk-preview-bench --scale S|L|XL [--data DIR] [--shots DIR]
//
// With --shots the preview at its first page, in two-page view and at the
// largest zoom, the print status window of the list printed to a PDF file
// (the print is cancelled at once) and the printer setup are saved as PNG
// pictures into that folder.
//
// The data of the scale are generated into a temporary folder first (the
// seed and day of pelk-bench), or taken from DIR (pelk-generate writes it).
//
// Beside the preview it gives the time to open the customer card and the
// sales card on a record in the middle of the filtered ones, to step from
// there through the next 100 cards, and through 100 more with each one drawn;
// the time to save a sale in the middle of the filtered ones on its card with
// two more units (the demo stock corrected; the sales list shown behind the
// card) and to close the card as its command does, with the rebuilds of the
// list that cost; and the time of the customer import of 10,000 customers
// and the product import of 100,000 products from generated files (these
// change the data: a folder given with --data should be a copy).
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "ToolPlatform.h"
#include "app/CPelkDoc.h"
#include "app/CPrinterSetupDialog.h"
#include "ui/ProgramIconTheme.h"
#include "ui/RequiredChild.h"
#include "app/ListPrintout.h"
#include "cards/CKundenKarteDialog.h"
#include "cards/CKundenImportDialog.h"
#include "cards/CProduktImportDialog.h"
#include "cards/CUmsatzKarteDialog.h"
#include "cards/CardCommand.h"
#include "records/RecordType.h"
#include "ui/AppPrinter.h"
#include "ui/CPrintPreviewDialog.h"
#include "ui/CPrintStatusDialog.h"

namespace {

constexpr std::uint64_t kSeed = 20260615;
constexpr LocalTime kToday{2026, 6, 15, 0, 0, 0};

// Opening a record card and stepping through the cards after it.
struct CardFigures {
  double openMs = -1;
  double stepsMs = -1;
  double stepsDrawnMs = -1;
  int count = 0;
};

// An import dialog from opening on its file to the saved databases.
struct ImportFigures {
  double loadMs = -1;  // the file read and listed
  double saveMs = -1;  // OK: inserted and saved
  int rows = 0;
};

// A save on the sales card and the card's close, and the list rebuilds
// (fetches of the shown list) each of them ran.
struct SaveFigures {
  double saveMs = -1;
  double closeMs = -1;
  int saveRebuilds = 0;
  int closeRebuilds = 0;
};

struct Figures {
  CardFigures customerCard;
  CardFigures salesCard;
  SaveFigures salesSave;
  ImportFigures customerImport;
  ImportFigures productImport;
  double firstPageMs = -1;
  double beforeMb = 0;
  double firstPageMb = 0;
  double duringMaxMb = 0;
  double afterMb = 0;
  int pages = 0;
  int drawn = 0;
};

std::optional<QString> shotDir;

void Shoot(QWidget* window, const char* name) {
  QApplication::processEvents();
  if (shotDir) window->grab().save(*shotDir + QLatin1Char('/') + QLatin1String(name));
}

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::processEvents();
}

// Waits for the preview's first page, then walks through it and closes it.
void WatchPreview(Figures& figures, const QElapsedTimer& clock) {
  auto* preview = qobject_cast<CPrintPreviewDialog*>(QApplication::activeModalWidget());
  if (preview == nullptr || preview->GetCache().GetDrawCount() == 0) {
    if (clock.elapsed() > 60000) {
      if (preview) preview->reject();
      return;
    }
    QTimer::singleShot(1, qApp, [&figures, &clock] { WatchPreview(figures, clock); });
    return;
  }
  figures.firstPageMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  figures.firstPageMb = bench_support::ResidentMb();
  figures.pages = preview->GetPageCount();
  const auto sample = [&] {
    preview->grab();
    figures.duringMaxMb = std::max(figures.duringMaxMb, bench_support::ResidentMb());
  };
  sample();
  Shoot(preview, "preview-first-page.png");
  Press(preview, Qt::Key_End);
  sample();
  preview->SetTwoPages(true);
  sample();
  Press(preview, Qt::Key_Home);
  Shoot(preview, "preview-two-pages.png");
  for (int i = 0; i < 20; ++i) preview->ZoomIn();
  sample();
  Shoot(preview, "preview-largest-zoom.png");
  for (int i = 0; i < 6; ++i) {
    Press(preview, Qt::Key_PageDown);
    sample();
  }
  figures.drawn = preview->GetCache().GetDrawCount();
  preview->reject();
}

// Grabs the print status window once it shows, then cancels the job.
void WatchStatus(const QElapsedTimer& clock) {
  auto* status = qobject_cast<CPrintStatusDialog*>(QApplication::activeModalWidget());
  if (status == nullptr || !status->isVisible()) {
    if (clock.elapsed() < 60000) QTimer::singleShot(1, qApp, [&clock] { WatchStatus(clock); });
    return;
  }
  Shoot(status, "print-status.png");
  status->reject();
}

void ShootPrinterSetup() {
  CPrinterSetupDialog dialog(GetAppPrinter(), {});
  dialog.show();
  Shoot(&dialog, "printer-setup.png");
}

void ShootPrintStatus(const CPelkDoc& doc) {
  const QString pdf = *shotDir + QStringLiteral("/cancelled.pdf");
  GetAppPrinter().setOutputFileName(pdf);
  SetPrintDialogRunner([](QPrinter&, bool, bool&) { return true; });
  QElapsedTimer clock;
  clock.start();
  QTimer::singleShot(0, qApp, [&clock] { WatchStatus(clock); });
  PrintList(doc, nullptr, false);
  SetPrintDialogRunner({});
}

constexpr int kCardSteps = 100;

double MsSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// The time to step through the next cards, towards the front when fewer
// than twice the steps follow, each drawn on the screen before the next step
// when asked.
template <typename Card>
double StepThroughCards(Card& card, bool draw) {
  const int delta = card.GetCurrentCard() + 2 * kCardSteps < card.GetCardCount() ? 1 : -1;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kCardSteps; ++i) {
    card.Step(delta);
    if (draw) QApplication::processEvents();
  }
  const double ms = MsSince(clock);
  QApplication::processEvents();
  return ms;
}

// Opens a card as the program does (the card set, the candidates, the
// first card shown) and steps through the next cards.
template <typename Card, typename Record>
CardFigures MeasureCard(CPelkDoc& doc, const Record& record, const char* shot) {
  CardFigures figures;
  QElapsedTimer clock;
  clock.start();
  Card card(&doc, record, false);
  if (!card.ShowModeless()) return figures;
  QApplication::processEvents();
  figures.openMs = MsSince(clock);
  figures.count = card.GetCardCount();
  Shoot(&card, shot);
  figures.stepsMs = StepThroughCards(card, false);
  figures.stepsDrawnMs = StepThroughCards(card, true);
  card.reject();
  return figures;
}

// A record in the middle of those the data filter keeps: the card set then
// holds every card.
template <typename Record, typename Slot>
std::optional<Record> MiddleFilteredRecord(const CPelkDoc& doc, const Slot& slot) {
  const std::vector<int> kept = doc.Databases.GetFilteredIndexes<Record>();
  if (kept.empty()) return std::nullopt;
  return slot.At(kept[kept.size() / 2]);
}

void MeasureCards(CPelkDoc& doc, Figures& figures) {
  const CDatabaseSet& db = doc.Databases;
  if (const std::optional<CKunde> kunde = MiddleFilteredRecord<CKunde>(doc, db.Kunden)) {
    figures.customerCard = MeasureCard<CKundenKarteDialog>(doc, *kunde, "customer-card.png");
  }
  if (const std::optional<CUmsatz> umsatz = MiddleFilteredRecord<CUmsatz>(doc, db.Umsaetze)) {
    figures.salesCard = MeasureCard<CUmsatzKarteDialog>(doc, *umsatz, "sales-card.png");
  }
}

// The document of the program, counting the rebuilds of its shown list.
class RebuildCountingDoc : public CPelkDoc {
 public:
  int rebuilds = 0;

 protected:
  void WhileBusy(const std::function<void()>& work) override {
    ++rebuilds;
    CPelkDoc::WhileBusy(work);
  }
};

// The save of a sale with two more units on its card (every question
// answered with its first button: save, correct the demo stock), then the
// close as the card's command does it.
SaveFigures MeasureSalesSave(RebuildCountingDoc& doc) {
  SaveFigures figures;
  const std::optional<CUmsatz> sale = MiddleFilteredRecord<CUmsatz>(doc, doc.Databases.Umsaetze);
  if (!sale) return figures;
  CUmsatzKarteDialog card(&doc, *sale, false);
  if (!card.ShowModeless()) return figures;
  QApplication::processEvents();
  auto* units = RequiredChild<QLineEdit>(&card, "unitsEdit");
  units->setText(QString::number(sale->GetEinheiten() + 2, 'f', 0));
  emit units->textEdited(units->text());
  doc.rebuilds = 0;
  QElapsedTimer clock;
  clock.start();
  if (!card.QuerySave()) return figures;
  figures.saveMs = MsSince(clock);
  figures.saveRebuilds = std::exchange(doc.rebuilds, 0);
  card.reject();
  clock.restart();
  card_command::ShowListAfterCard<CUmsatz>(doc, card.GetCurrentRecord());
  figures.closeMs = MsSince(clock);
  figures.closeRebuilds = doc.rebuilds;
  return figures;
}

void PrintSaveFigures(const SaveFigures& save) {
  std::printf("sales card save with two more units, the sales list shown: %.1f ms (%d list "
              "rebuilds); closing the card: %.1f ms (%d)\n",
              save.saveMs, save.saveRebuilds, save.closeMs, save.closeRebuilds);
}

void PrintCardFigures(const char* name, const CardFigures& card) {
  std::printf("%s opened (%d cards): %.1f ms\n", name, card.count, card.openMs);
  std::printf("  %d cards stepped through: %.1f ms; each drawn: %.1f ms\n", kCardSteps,
              card.stepsMs, card.stepsDrawnMs);
}

// The file that the imports read: 10,000 customers and 100,000 products of
// another seed, written into the folder.
bool GenerateImportFiles(const std::string& dir) {
  DataScale scale;
  scale.kunden = 10000;
  scale.produkte = 100000;
  scale.gruppen = 300;
  return bench_support::GenerateInChildProcess(
      DataGenerator(kSeed + 1, scale, CDatum(kToday.year, kToday.month, kToday.day)), dir);
}

int ShownRows(const CKundenImportDialog& dialog) {
  return static_cast<int>(dialog.GetShownKunden().size());
}
int ShownRows(const CProduktImportDialog& dialog) {
  return static_cast<int>(dialog.GetShownItems().size());
}

// Opens the import dialog on the file as the command does, then presses OK
// (the questions are answered Yes).
template <typename Dialog>
ImportFigures MeasureImport(CPelkDoc& doc, const std::string& path, const char* shot) {
  ImportFigures figures;
  QElapsedTimer clock;
  clock.start();
  Dialog dialog(doc.Databases, path);
  if (!dialog.ShowModeless()) return figures;
  QApplication::processEvents();
  figures.loadMs = MsSince(clock);
  figures.rows = ShownRows(dialog);
  Shoot(&dialog, shot);
  clock.restart();
  dialog.OkButton()->click();
  figures.saveMs = MsSince(clock);
  return figures;
}

void MeasureImports(CPelkDoc& doc, const std::string& dir, Figures& figures) {
  if (!GenerateImportFiles(dir)) return;
  const std::vector<std::string> files = bench_support::DatabasePaths(dir);
  figures.customerImport =
      MeasureImport<CKundenImportDialog>(doc, files[kKunde], "customer-import.png");
  figures.productImport =
      MeasureImport<CProduktImportDialog>(doc, files[kProdukt], "product-import.png");
}

void PrintImportFigures(const char* name, const ImportFigures& import) {
  std::printf("%s import of %d rows: file read and listed %.1f ms; inserted and saved %.1f ms\n",
              name, import.rows, import.loadMs, import.saveMs);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::optional<std::string> scaleName = bench_support::Argument(argc, argv, "--scale");
  const std::optional<DataScale> scale = scaleName ? DataScale::ByName(*scaleName) : std::nullopt;
  const std::optional<std::string> data = bench_support::Argument(argc, argv, "--data");
  if (const std::optional<std::string> shots = bench_support::Argument(argc, argv, "--shots")) {
    shotDir = QString::fromStdString(std::filesystem::absolute(*shots).string());
  }
  if (!scale && !data) {
    std::fputs("usage: pelk-preview-bench --scale S|L|XL [--data DIR]\n", stderr);
    return 2;
  }
  ToolPlatform platform(false, kToday);
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("pelk-preview-bench-" + std::to_string(::getpid()));
  std::string dir = data ? *data : (root / "data").string();
  if (!data && !bench_support::GenerateInChildProcess(
                   DataGenerator(kSeed, *scale, CDatum(kToday.year, kToday.month, kToday.day)),
                   dir)) {
    std::fputs("the data could not be generated\n", stderr);
    return 1;
  }
  std::filesystem::current_path(dir);

  QApplication app(argc, argv);
  UseProgramIconTheme();
  Figures figures;
  {
    RebuildCountingDoc doc;
    doc.DiscardAtExit();
    doc.ShowList(kUmsatz, CPelkDoc::kModeAll, false);
    SetPrintTitle("PELK");
    GetAppPrinter().setOutputFormat(QPrinter::PdfFormat);
    QApplication::processEvents();
    figures.beforeMb = bench_support::ResidentMb();

    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, qApp, [&figures, &clock] { WatchPreview(figures, clock); });
    PrintList(doc, nullptr, true);
    QApplication::processEvents();
    figures.afterMb = bench_support::ResidentMb();

    if (shotDir) {
      ShootPrintStatus(doc);
      ShootPrinterSetup();
    }
    MeasureCards(doc, figures);
    figures.salesSave = MeasureSalesSave(doc);
    MeasureImports(doc, (root / "import").string(), figures);
    std::printf("list: Umsatzdatenliste, %d rows, %d pages\n", doc.Lists[kUmsatz].RowCount, figures.pages);
  }
  std::printf("preview command to first page shown: %.1f ms\n", figures.firstPageMs);
  std::printf("resident memory before the preview:  %.1f MB\n", figures.beforeMb);
  std::printf("  at the first page:                 %.1f MB (%+.1f)\n", figures.firstPageMb,
              figures.firstPageMb - figures.beforeMb);
  std::printf("  most while open (last page, two pages, largest zoom): %.1f MB (%+.1f)\n",
              figures.duringMaxMb, figures.duringMaxMb - figures.beforeMb);
  std::printf("  after it closed:                   %.1f MB (%+.1f)\n", figures.afterMb,
              figures.afterMb - figures.beforeMb);
  std::printf("pages drawn while open: %d\n", figures.drawn);
  PrintCardFigures("customer card", figures.customerCard);
  PrintCardFigures("sales card", figures.salesCard);
  PrintSaveFigures(figures.salesSave);
  PrintImportFigures("customer", figures.customerImport);
  PrintImportFigures("product", figures.productImport);
  if (!data) std::filesystem::remove_all(root);
  return figures.firstPageMs < 0 ? 1 : 0;
}
