// What a user feels, measured in the program itself on Qt's offscreen
// platform with a screen of 1366 x 768 (unless another platform is set): the start to a usable main window, the
// switch to the sales list and its sort by another column, each record card
// and analysis window opened by its command, a step to the next card, and a
// save on the sales card with the sales list shown. Every figure is taken
// several times and its median given:
//
//   pelk-gui-bench --scale S|L|XL [--data DIR] [--iterations N] [--json FILE]
//
// The data of the scale are generated into a temporary folder first (the
// seed and day of pelk-bench), or taken from DIR (pelk-generate writes it;
// the saves change it, so DIR should be a copy). The day of the clock never
// matches the ring's files, so every start makes the daily backup, as the
// first start of a day does. With --json the medians go to FILE in the form
// of pelk-bench's JSON output, for bench/format-table.py.
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BenchSupport.h"
#include "DataGenerator.h"
#include "ToolPlatform.h"
#include "app/CPelkApp.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "cards/CKarteikarteDialog.h"
#include "cards/CUmsatzKarteDialog.h"
#include "lists/CommandTable.h"
#include "main/FeatureRegistration.h"
#include "ui/RequiredChild.h"

namespace {

namespace fs = std::filesystem;
namespace id = CommandId;

constexpr std::uint64_t kSeed = 20260615;
constexpr LocalTime kToday{2026, 6, 15, 0, 0, 0};
// A window that has not opened by then counts as never opened.
constexpr qint64 kPatienceMs = 30000;

double MsSince(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

double FileMb(const std::string& dir) {
  std::uintmax_t bytes = 0;
  for (const std::string& path : bench_support::DatabasePaths(dir)) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error) bytes += size;
  }
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Runs the event loop until what is queued has been handled (the paints of
// the windows shown included).
void Settle() {
  for (int round = 0; round < 2; ++round) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The figures by name, each with its times in milliseconds.
class Figures {
 public:
  void Add(const std::string& name, double ms) { times_[name].push_back(ms); }
  void Set(const std::string& name, double value) { values_[name] = value; }

  static double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  }

  void Print() const {
    for (const auto& [name, times] : times_) {
      const bool failed = *std::min_element(times.begin(), times.end()) < 0;
      std::printf("%-36s median %9.1f ms of %zu (min %.1f, max %.1f)%s\n", name.c_str(),
                  Median(times), times.size(), *std::min_element(times.begin(), times.end()),
                  *std::max_element(times.begin(), times.end()), failed ? "  NOT REACHED" : "");
    }
    for (const auto& [name, value] : values_) std::printf("%-36s %.1f\n", name.c_str(), value);
  }

  // pelk-bench's JSON form: one entry per figure with its median; a figure
  // that was not reached in some iteration is left out.
  void WriteJson(const std::string& path, const std::string& scale) const {
    std::ofstream out(path);
    out << "{\n  \"context\": {\"scale\": \"" << scale << "\"";
    for (const auto& [name, value] : values_) out << ", \"" << name << "\": " << value;
    out << "},\n  \"benchmarks\": [";
    bool first = true;
    for (const auto& [name, times] : times_) {
      if (*std::min_element(times.begin(), times.end()) < 0) continue;
      out << (first ? "\n" : ",\n") << "    {\"name\": \"" << name
          << "\", \"run_type\": \"iteration\", \"iterations\": " << times.size()
          << ", \"real_time\": " << Median(times) << ", \"time_unit\": \"ms\"}";
      first = false;
    }
    out << "\n  ]\n}\n";
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> values_;
};

CommandEntries AllEntries() {
  CommandEntries entries;
  RegisterFeatures(entries);
  return entries;
}

// The program with every feature on the tool's platform; the information
// dialog at the start only when asked for.
class BenchApp : public CPelkApp {
 public:
  explicit BenchApp(bool information) : CPelkApp(AllEntries()), information_(information) {}

 protected:
  void InstallPlatform() override {}
  void OnAppAbout() override {
    if (information_) CPelkApp::OnAppAbout();
  }

 private:
  bool information_;
};

std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) shown.insert(window);
  }
  return shown;
}

// A window shown now that was not shown before, dialogs first.
QWidget* NewWindow(const std::set<QWidget*>& before) {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.count(modal)) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && !before.count(window) && window->isWindow() &&
        (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window)) {
      return window;
    }
  }
  return nullptr;
}

// A modal dialog ends as Escape ends it; a modeless window closes (the
// reminder window then deletes itself).
void CloseWindow(QWidget* window) {
  if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal()) {
    dialog->reject();
  } else {
    window->close();
  }
}

// Watches for the windows that open after it was made: each one is handed
// to the handler once it is shown and the events queued before it were
// handled; the handler closes it (or leaves it open and returns false).
class WindowWatch {
 public:
  using Handler = std::function<void(QWidget* window, double ms)>;

  WindowWatch(const QElapsedTimer& clock, Handler handler)
      : clock_(clock), handler_(std::move(handler)), before_(ShownWindows()) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(0);
  }

  // Runs the event loop until the handler said it is done or time ran out.
  bool WaitUntilDone() {
    while (!done_ && clock_.elapsed() < kPatienceMs) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return done_;
  }
  void Done() { done_ = true; }

 private:
  void Look() {
    QWidget* window = NewWindow(before_);
    if (window == nullptr) {
      if (clock_.elapsed() > kPatienceMs) timer_.stop();
      return;
    }
    before_.insert(window);
    QPointer<QWidget> guard(window);
    QCoreApplication::processEvents();  // its first paint
    if (guard) handler_(window, MsSince(clock_));
  }

  const QElapsedTimer& clock_;
  Handler handler_;
  std::set<QWidget*> before_;
  QTimer timer_;
  bool done_ = false;
};

// The user back at the main window (which updates its commands' states, as
// after a window of its own closed).
void Activate(QWidget& frame) {
  frame.activateWindow();
  Settle();
}

// Runs the command; the time until the window it opens is shown, then runs
// the work in it (when given) and closes it; -1 when none opened.
double TimeWindow(CPelkFrame& frame, int command,
                  const std::function<void(QWidget*)>& inside = {}) {
  QElapsedTimer clock;
  double opened = -1;
  clock.start();
  WindowWatch* watchRef = nullptr;
  WindowWatch watch(clock, [&](QWidget* window, double ms) {
    if (opened < 0) {
      opened = ms;
      if (inside) inside(window);
    }
    CloseWindow(window);
    watchRef->Done();
  });
  watchRef = &watch;
  Activate(frame);
  frame.GetAction(command)->trigger();
  watch.WaitUntilDone();
  Settle();
  return opened;
}

struct StartRun {
  double usableMs = -1;
  double residentMb = 0;
};

// The start to a usable main window: the document loaded, the window shown,
// the event loop idle.
StartRun TimeStart(std::unique_ptr<BenchApp>& app) {
  StartRun run;
  QElapsedTimer clock;
  clock.start();
  app = std::make_unique<BenchApp>(false);
  if (!app->InitInstance()) return run;
  Settle();
  run.usableMs = MsSince(clock);
  run.residentMb = bench_support::ResidentMb();
  return run;
}

// Shows a list as its command does.
void ShowList(CPelkFrame& frame, int command) {
  frame.GetAction(command)->trigger();
  Settle();
}

double TimeCommand(CPelkFrame& frame, int command) {
  QElapsedTimer clock;
  clock.start();
  ShowList(frame, command);
  return MsSince(clock);
}

// The current row in the middle of the shown list.
void PickMiddleRow(CPelkDoc& doc) {
  const int count = doc.Lists[doc.ListKind].RowCount;
  const int middle = count > 0 ? count / 2 : -1;
  doc.SetListState(doc.ListKind, {count, middle, middle});
}

void MeasureListSwitch(CPelkFrame& frame, Figures& figures, int iterations) {
  const double before = bench_support::ResidentMb();
  for (int i = 0; i < iterations; ++i) {
    figures.Add("Gui/SalesList", TimeCommand(frame, id::kUmsatzliste));
    if (i == 0) figures.Set("sales_list_added_mb", bench_support::ResidentMb() - before);
    ShowList(frame, id::kKundenliste);
  }
}

// The other lists, each shown by its command from the customer list with
// its middle row current (as the list kept it from its first showing), then
// sorted by its second default key and back with that row current, as the
// sort dialog's OK does it. The memory each adds over the customer list is
// taken on its first showing.
void MeasureOtherLists(CPelkDoc& doc, CPelkFrame& frame, Figures& figures, int iterations) {
  const struct {
    const char* name;
    int command;
  } lists[] = {{"Customers", id::kKundenliste},   {"Birthdays", id::kGeburtstagsliste},
               {"Purchases", id::kKaufliste},     {"Appointments", id::kTerminliste},
               {"Vacations", id::kUrlaubsliste},  {"Products", id::kProduktliste},
               {"Groups", id::kGruppenliste},     {"Plans", id::kZielplanliste}};
  for (const auto& list : lists) {
    const std::string name = list.name;
    ShowList(frame, id::kUmsatzliste);
    ShowList(frame, id::kKundenliste);
    const double before = bench_support::ResidentMb();
    ShowList(frame, list.command);
    figures.Set(name + "_list_added_mb", bench_support::ResidentMb() - before);
    PickMiddleRow(doc);
    const int kind = doc.ListKind;
    const CSortKeys defaults = CPelkDoc::DefaultSortKeys(kind);
    const CSortKeys other(defaults.key[1], defaults.key[0], defaults.key[2], -defaults.dir[1],
                          defaults.dir[0], defaults.dir[2]);
    for (int i = 0; i < iterations; ++i) {
      ShowList(frame, list.command == id::kKundenliste ? id::kProduktliste : id::kKundenliste);
      figures.Add("Gui/List/" + name, TimeCommand(frame, list.command));
      QElapsedTimer clock;
      clock.start();
      doc.Lists[kind].SortKeys = i % 2 == 0 ? other : defaults;
      doc.ShowList(kind, doc.ListMode, true);
      Settle();
      figures.Add("Gui/ListSort/" + name, MsSince(clock));
    }
    doc.Lists[kind].SortKeys = defaults;
  }
  ShowList(frame, id::kKundenliste);
}

// The sales list sorted as the sort dialog's OK does it: by the order number
// and by the default keys in turn, its middle row current.
void MeasureSort(CPelkDoc& doc, CPelkFrame& frame, Figures& figures, int iterations) {
  ShowList(frame, id::kUmsatzliste);
  PickMiddleRow(doc);
  const CSortKeys keys[] = {CSortKeys(6, 11, 1, 1, -1, 1), CPelkDoc::DefaultSortKeys(kUmsatz)};
  for (int i = 0; i < iterations; ++i) {
    QElapsedTimer clock;
    clock.start();
    doc.Lists[kUmsatz].SortKeys = keys[i % 2];
    doc.ShowList(kUmsatz, doc.ListMode, true);
    Settle();
    figures.Add("Gui/SalesSort", MsSince(clock));
  }
  doc.Lists[kUmsatz].SortKeys = CPelkDoc::DefaultSortKeys(kUmsatz);
  doc.ShowList(kUmsatz, doc.ListMode, true);
  Settle();
}

struct WindowCommand {
  const char* name;
  int list;  // the list shown first, its middle row current
  int command;
};

const WindowCommand kWindows[] = {
    {"Gui/Card/Customer", id::kKundenliste, id::kKundenkartei},
    {"Gui/Card/Product", id::kProduktliste, id::kProduktkartei},
    {"Gui/Card/Group", id::kGruppenliste, id::kGruppenkartei},
    {"Gui/Card/Sales", id::kUmsatzliste, id::kUmsatzkartei},
    {"Gui/Card/Appointment", id::kKundenliste, id::kTerminservicekarte},
    {"Gui/Window/DatabaseStatistics", id::kKundenliste, id::kDatenbankStatistik},
    {"Gui/Window/PerformanceIndicators", id::kKundenliste, id::kPerformanceIndikatoren},
    {"Gui/Window/GroupAnalysis", id::kKundenliste, id::kProGrpAnalyse},
    {"Gui/Window/Reminders", id::kKundenliste, id::kMeldefunktionen},
    {"Gui/Window/TargetTracking", id::kKundenliste, id::kZielverfolgung},
};

void MeasureWindows(CPelkDoc& doc, CPelkFrame& frame, Figures& figures, int iterations) {
  for (const WindowCommand& window : kWindows) {
    ShowList(frame, window.list);
    PickMiddleRow(doc);
    for (int i = 0; i < iterations; ++i) figures.Add(window.name, TimeWindow(frame, window.command));
  }
}

const WindowCommand kStepCards[] = {
    {"Gui/CardStep", id::kKundenliste, id::kKundenkartei},
    {"Gui/CardStep/Sales", id::kUmsatzliste, id::kUmsatzkartei},
};

// Steps to the next card (then back) on the customer and the sales card,
// each card shown and drawn.
void MeasureCardSteps(CPelkDoc& doc, CPelkFrame& frame, Figures& figures, int iterations) {
  for (const WindowCommand& cards : kStepCards) {
    ShowList(frame, cards.list);
    PickMiddleRow(doc);
    TimeWindow(frame, cards.command, [&](QWidget* window) {
      auto* card = qobject_cast<CKarteikarteDialog*>(window);
      if (card == nullptr) return;
      for (int i = 0; i < 2 * iterations; ++i) {
        QElapsedTimer clock;
        clock.start();
        card->Step(i < iterations ? 1 : -1);
        Settle();
        figures.Add(cards.name, MsSince(clock));
      }
    });
  }
}

// A save on the sales card of the middle row with two units more and two
// units less in turn (every question answered with its first button), the sales
// list shown behind the card: from the save to the event loop idle.
void MeasureSaves(CPelkDoc& doc, CPelkFrame& frame, Figures& figures, int iterations) {
  ShowList(frame, id::kUmsatzliste);
  for (int i = 0; i < iterations; ++i) {
    PickMiddleRow(doc);
    TimeWindow(frame, id::kUmsatzkartei, [&](QWidget* window) {
      auto* card = qobject_cast<CUmsatzKarteDialog*>(window);
      if (card == nullptr) return;
      auto* units = RequiredChild<QLineEdit>(card, "unitsEdit");
      const double change = i % 2 == 0 ? 2 : -2;
      units->setText(QString::number(card->GetCurrentRecord().GetEinheiten() + change, 'f', 0));
      emit units->textEdited(units->text());
      QElapsedTimer clock;
      clock.start();
      const bool saved = card->QuerySave();
      Settle();
      figures.Add("Gui/SalesSave", saved ? MsSince(clock) : -1);
    });
  }
}

void MeasureStarts(Figures& figures, int iterations, std::unique_ptr<BenchApp>& app) {
  for (int i = 0; i < iterations; ++i) {
    if (app) app->ExitInstance();
    app.reset();
    const StartRun run = TimeStart(app);
    figures.Add("Gui/Start", run.usableMs);
    if (i == 0) figures.Set("resident_after_start_mb", run.residentMb);
  }
}

// A Ctrl+B (the order dialog's key) pressed while the main window comes up:
// queued before the event loop runs, as the start's information is. The
// time from the start to the order dialog shown; the information that
// follows it is closed. -1 when the order dialog did not open.
double TimeKeyDuringStart(std::unique_ptr<BenchApp>& app) {
  QElapsedTimer clock;
  clock.start();
  app = std::make_unique<BenchApp>(true);
  if (!app->InitInstance()) return -1;
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QCoreApplication::postEvent(app->GetMainWindow(),
                                new QKeyEvent(type, Qt::Key_B, Qt::ControlModifier));
  }
  double opened = -1;
  WindowWatch* watchRef = nullptr;
  WindowWatch watch(clock, [&](QWidget* window, double ms) {
    const bool order = window->windowTitle().startsWith(QStringLiteral("Bestellungen"));
    if (order && opened < 0) opened = ms;
    CloseWindow(window);
    if (!order) watchRef->Done();  // the information ends the start
  });
  watchRef = &watch;
  watch.WaitUntilDone();
  Settle();
  return opened;
}

void MeasureKeyDuringStart(Figures& figures, int iterations, std::unique_ptr<BenchApp>& app) {
  for (int i = 0; i < iterations; ++i) {
    if (app) app->ExitInstance();
    app.reset();
    figures.Add("Gui/KeyDuringStart", TimeKeyDuringStart(app));
  }
}

}  // namespace

// The offscreen platform with the screen of a laptop, 1366 x 768, which the
// main window accepts; its settings file goes into the folder.
void UseOffscreenScreen(const fs::path& folder) {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  fs::create_directories(folder);
  const fs::path config = folder / "offscreen.json";
  std::ofstream(config) << R"({"windowFrameMargins": false, "screens": [{"name": "Bench", "x": 0, )"
                           R"("y": 0, "width": 1366, "height": 768, "logicalDpi": 96, )"
                           R"("logicalBaseDpi": 96, "dpr": 1}]})";
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
}

int main(int argc, char** argv) {
  const std::optional<std::string> scaleName = bench_support::Argument(argc, argv, "--scale");
  const std::optional<DataScale> scale = scaleName ? DataScale::ByName(*scaleName) : std::nullopt;
  const std::optional<std::string> data = bench_support::Argument(argc, argv, "--data");
  std::optional<std::string> json = bench_support::Argument(argc, argv, "--json");
  if (json) json = fs::absolute(*json).string();  // the run works in the data folder
  const int iterations = std::max(5, std::atoi(bench_support::Argument(argc, argv, "--iterations").value_or("5").c_str()));
  if (!scale && !data) {
    std::fputs("usage: pelk-gui-bench --scale S|L|XL [--data DIR] [--iterations N] [--json FILE]\n",
               stderr);
    return 2;
  }
  ToolPlatform platform(false, kToday);
  const fs::path root = fs::temp_directory_path() / ("pelk-gui-bench-" + std::to_string(::getpid()));
  UseOffscreenScreen(root);
  const std::string dir = data ? fs::absolute(*data).string() : (root / "data").string();
  if (!data && !bench_support::GenerateInChildProcess(
                   DataGenerator(kSeed, *scale, CDatum(kToday.year, kToday.month, kToday.day)),
                   dir)) {
    std::fputs("the data could not be generated\n", stderr);
    return 1;
  }
  // A temporary folder of its own: the instance lock of a program running
  // beside it for the same account stays out of the way.
  fs::create_directories(root / "tmp");
  ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
  fs::current_path(dir);

  QApplication qtApp(argc, argv);
  Figures figures;
  figures.Set("file_mb", FileMb(dir));
  {
    std::unique_ptr<BenchApp> app;
    MeasureStarts(figures, iterations, app);
    MeasureKeyDuringStart(figures, iterations, app);
    if (app && app->GetMainWindow()) {
      CPelkDoc& doc = *app->GetDocument();
      CPelkFrame& frame = *app->GetMainWindow();
      MeasureListSwitch(frame, figures, iterations);
      MeasureSort(doc, frame, figures, iterations);
      MeasureOtherLists(doc, frame, figures, iterations);
      MeasureWindows(doc, frame, figures, iterations);
      MeasureCardSteps(doc, frame, figures, iterations);
      MeasureSaves(doc, frame, figures, iterations);
      app->ExitInstance();
    }
    app.reset();
  }
  figures.Print();
  if (json) figures.WriteJson(*json, scaleName.value_or("data"));
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(root);
  return 0;
}
