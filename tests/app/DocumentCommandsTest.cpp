#include "app/DocumentCommands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "ListSampleData.h"
#include "RecordingOpener.h"
#include "app/CPelkApp.h"
#include "app/CPelkDoc.h"
#include "app/CPelkFrame.h"
#include "app/CPrinterSetupDialog.h"
#include "lists/CommandState.h"
#include "lists/CommandTable.h"
#include "database/backup/DatabaseExport.h"
#include "database/slots/DatabaseFlags.h"
#include "database/backup/SafetyCopies.h"
#include "ui/AppPrinter.h"

namespace {

using namespace CommandId;

// The commands whose handlers come with the list printout and the list as
// text, clipboard and e-mail.
// The commands that print, save, copy and mail the shown list.
const std::set<int> kRegisteredElsewhere = {kTextdatei, kNachricht, kKopieren, kDrucken,
                                            kSeitenansicht};

// The commands that run through an entry of a feature library.
const std::set<int> kEntryCommands = {
    kMeldefunktionen, kNeuerKunde, kKundenkartei, kKundenImport, kKundenanalyse,
    kTerminservicekarte, kNeuesProdukt, kProduktkartei, kProduktImport, kNeueGruppe,
    kGruppenkartei, kTopKundenliste, kNeuerUmsatz, kUmsatzFortsetzen, kUmsatzkartei, kBestellungen,
    kDemowaren, kZielplanung, kZielverfolgung, kPlanungsgrafik, kRechnungslayout,
    kPerformanceIndikatoren, kProGrpAnalyse, kDatenbankStatistik};

// Fills every entry of the document with one that notes its call, with the
// arguments that tell the calls apart.
void FillEntries(CPelkDoc& doc, std::vector<std::string>& calls) {
  CommandEntries& e = doc.Entries;
  const auto note = [&doc, &calls](CPelkDoc& on, std::string call) {
    EXPECT_EQ(&on, &doc);
    calls.push_back(std::move(call));
  };
  const auto plain = [note](const char* name) {
    return [note, name](CPelkDoc& on) { note(on, name); };
  };
  const auto card = [note](const char* name) {
    return [note, name](CPelkDoc& on, bool isNew) {
      note(on, std::string(name) + (isNew ? " new" : ""));
    };
  };
  e.OpenKundenKarte = [card](CPelkDoc& on, bool isNew, const CKunde&) {
    card("OpenKundenKarte")(on, isNew);
  };
  e.OpenProduktKarte = card("OpenProduktKarte");
  e.OpenGruppenKarte = card("OpenGruppenKarte");
  e.OpenUmsatzKarte = [note](CPelkDoc& on, bool isNew, const CUmsatz* vorlage) {
    std::string call = isNew ? "OpenUmsatzKarte new" : "OpenUmsatzKarte";
    if (vorlage != nullptr) call += " from customer " + std::to_string(vorlage->GetKundenNr());
    note(on, call);
  };
  e.OnImportKunden = plain("OnImportKunden");
  e.OnTerminservicekarte = plain("OnTerminservicekarte");
  e.OnImportProdukte = plain("OnImportProdukte");
  e.OnBestellungen = plain("OnBestellungen");
  e.DemowarenDialog = [note](CPelkDoc& on, int, const CStr&) {
    note(on, "DemowarenDialog");
    return false;
  };
  e.OnRechnungslayout = plain("OnRechnungslayout");
  e.OnZielplanung = plain("OnZielplanung");
  e.OnZielverfolgung = plain("OnZielverfolgung");
  e.OnPlanungsgrafik = plain("OnPlanungsgrafik");
  e.OnKundenanalyse = plain("OnKundenanalyse");
  e.OnTopKundenliste = plain("OnTopKundenliste");
  e.OnPerformanceIndikatoren = plain("OnPerformanceIndikatoren");
  e.OnProGrpAnalyse = plain("OnProGrpAnalyse");
  e.OnDatenbankStatistik = plain("OnDatenbankStatistik");
  e.OnMeldefunktionen = plain("OnMeldefunktionen");
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample data in memory on a document that started on an empty program
// folder; today is 10 March 2009 and the automatic backup is off.
class DocumentCommandsTest : public AppTestBase {
 protected:
  DocumentCommandsTest() {
    platform.clock.Set({2009, 3, 10, 12, 0, 0});
    profile.WriteInt("Setting", "AutoBkup", 0);
    doc = std::make_unique<CPelkDoc>();
    list_sample::Fill(doc->Databases);
    doc->ShowList(kKunde, CPelkDoc::kModeAll, false);
  }
  ~DocumentCommandsTest() override {
    frame.reset();
    if (doc) doc->DiscardAtExit();
    doc.reset();
  }

  CPelkFrame& MakeFrame() {
    frame = std::make_unique<CPelkFrame>(doc.get());
    RegisterDocumentCommands(*frame, *doc);
    profile.writes.clear();
    return *frame;
  }
  QAction* Action(int id) const { return frame->GetAction(id); }
  void Trigger(int id) const { Action(id)->trigger(); }

  // The sample without its target plans, which the integrity check refuses
  // as stored records, so that the databases can be written.
  void MakeSaveable() {
    doc->Databases.ZielPlaene.Clear();
    doc->ShowList(kKunde, CPelkDoc::kModeAll, false);
  }

  void ShowWithCurrentRow(int kind, int row) {
    doc->ShowList(kind, CPelkDoc::kModeAll, false);
    doc->SetListState(kind, {doc->Lists[kind].RowCount, row, row});
  }

  std::unique_ptr<CPelkDoc> doc;
  std::unique_ptr<CPelkFrame> frame;
};

// ---------------------------------------------------------------------------
// Enable rules

TEST_F(DocumentCommandsTest, TheReminderCommandWaitsUntilItsWindowIsGone) {
  EXPECT_TRUE(CommandRuleHolds(kMeldefunktionen, *doc));
  auto window = std::make_unique<QWidget>();
  doc->MeldDialog = window.get();
  EXPECT_FALSE(CommandRuleHolds(kMeldefunktionen, *doc));
  window->close();
  EXPECT_FALSE(CommandRuleHolds(kMeldefunktionen, *doc));  // closed but not yet deleted
  window.reset();
  EXPECT_TRUE(CommandRuleHolds(kMeldefunktionen, *doc));
}

// A command is enabled when it has a handler and its rule holds; a feature
// library's command besides needs its entry: with an empty one it stays
// disabled with a handler and a holding rule.
TEST_F(DocumentCommandsTest, CommandsNeedAHandlerTheirEntryAndTheirRule) {
  for (const CommandInfo& command : CommandTable::Commands()) {
    const bool entry = kEntryCommands.count(command.id) != 0;
    EXPECT_EQ(CommandEntries::HasEntry(command.id), entry) << command.id;
    EXPECT_EQ(doc->Entries.Provides(command.id), !entry) << command.id;
  }
  ShowWithCurrentRow(kUmsatz, 0);
  MakeFrame();
  const std::set<int> frameOwn = {kToolBar, kListRegister, kTotalsBar, kStatusBar, kAppExit};
  const auto expectStates = [this, &frameOwn](bool entriesFilled) {
    for (const CommandInfo& command : CommandTable::Commands()) {
      const int id = command.id;
      EXPECT_TRUE(frame->HasCommandHandler(id)) << id;
      const bool runs = entriesFilled || kEntryCommands.count(id) == 0;
      const bool expected = frameOwn.count(id) != 0 || (runs && CommandRuleHolds(id, *doc));
      EXPECT_EQ(Action(id)->isEnabled(), expected) << id << (entriesFilled ? " filled" : " empty");
    }
  };
  expectStates(false);
  std::vector<std::string> calls;
  FillEntries(*doc, calls);
  frame->UpdateFrameState();
  expectStates(true);
  doc->Entries.OnBestellungen = nullptr;
  frame->UpdateFrameState();
  EXPECT_FALSE(Action(kBestellungen)->isEnabled());
  // The list-output commands follow their rules with any handler.
  frame->SetCommandHandler(kSortieren, {});
  EXPECT_FALSE(Action(kSortieren)->isEnabled());
  for (int id : kRegisteredElsewhere) frame->SetCommandHandler(id, [] {});
  for (int id : kRegisteredElsewhere) EXPECT_TRUE(Action(id)->isEnabled()) << id;
  doc->SetListState(kUmsatz, {doc->Lists[kUmsatz].RowCount, -1, -1});
  frame->UpdateFrameState();
  EXPECT_FALSE(Action(kKopieren)->isEnabled());
  EXPECT_TRUE(Action(kDrucken)->isEnabled());

  // Without a document only the commands that are always enabled are.
  const FrameState bare = ComputeFrameState(nullptr, {}, [](int) { return true; });
  EXPECT_TRUE(bare.Command(kSaveAll).enabled);
  EXPECT_TRUE(bare.Command(kHilfe).enabled);
  EXPECT_FALSE(bare.Command(kSortieren).enabled);
  EXPECT_FALSE(bare.Command(kTextdatei).enabled);
  // There are no entries without a document: its feature commands stay disabled.
  CPelkFrame bareFrame;
  for (int id : {kSaveAll, kBestellungen}) bareFrame.SetCommandHandler(id, [] {});
  EXPECT_TRUE(bareFrame.GetAction(kSaveAll)->isEnabled());
  EXPECT_FALSE(bareFrame.GetAction(kBestellungen)->isEnabled());
}

// Each feature command runs the document's member of its name, which runs
// its entry on the document with the command's arguments.
TEST_F(DocumentCommandsTest, FeatureCommandsRunTheirEntries) {
  std::vector<std::string> calls;
  FillEntries(*doc, calls);
  const struct {
    int kind;  // the list shown, with a current row
    int id;
    const char* call;
  } cases[] = {
      {kUmsatz, kMeldefunktionen, "OnMeldefunktionen"},
      {kUmsatz, kNeuerKunde, "OpenKundenKarte new"},
      {kUmsatz, kKundenkartei, "OpenKundenKarte"},
      {kUmsatz, kKundenImport, "OnImportKunden"},
      {kUmsatz, kKundenanalyse, "OnKundenanalyse"},
      {kUmsatz, kTerminservicekarte, "OnTerminservicekarte"},
      {kUmsatz, kNeuesProdukt, "OpenProduktKarte new"},
      {kUmsatz, kProduktkartei, "OpenProduktKarte"},
      {kUmsatz, kProduktImport, "OnImportProdukte"},
      {kUmsatz, kNeueGruppe, "OpenGruppenKarte new"},
      {kUmsatz, kGruppenkartei, "OpenGruppenKarte"},
      {kUmsatz, kNeuerUmsatz, "OpenUmsatzKarte new"},
      {kUmsatz, kUmsatzFortsetzen, "OpenUmsatzKarte new from customer 4711"},
      {kUmsatz, kUmsatzkartei, "OpenUmsatzKarte"},
      {kUmsatz, kBestellungen, "OnBestellungen"},
      {kUmsatz, kDemowaren, "DemowarenDialog"},
      {kUmsatz, kZielplanung, "OnZielplanung"},
      {kUmsatz, kZielverfolgung, "OnZielverfolgung"},
      {kUmsatz, kRechnungslayout, "OnRechnungslayout"},
      {kUmsatz, kPerformanceIndikatoren, "OnPerformanceIndikatoren"},
      {kUmsatz, kProGrpAnalyse, "OnProGrpAnalyse"},
      {kUmsatz, kDatenbankStatistik, "OnDatenbankStatistik"},
      {kZielPlan, kPlanungsgrafik, "OnPlanungsgrafik"},
  };
  MakeFrame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    ShowWithCurrentRow(c.kind, 0);
    if (c.kind == kUmsatz) {
      doc->Databases.Umsaetze.At(doc->Rows.Get<kUmsatz>().SlotIndex(0)).SetKundenNr(4711);
    }
    frame->UpdateFrameState();
    calls.clear();
    ASSERT_TRUE(Action(c.id)->isEnabled());
    Trigger(c.id);
    EXPECT_EQ(calls, std::vector<std::string>{c.call});
  }
  // The top customers need a product with customers.
  ShowWithCurrentRow(kProdukt, 2);
  doc->Databases.Produkte.At(doc->Rows.Get<kProdukt>().SlotIndex(2)).SetKundenBzr1(1);
  frame->UpdateFrameState();
  calls.clear();
  Trigger(kTopKundenliste);
  EXPECT_EQ(calls, std::vector<std::string>{"OnTopKundenliste"});
}

// A double click or Enter in the list opens the card of the current row's
// list kind, through the handler of the card's command.
TEST_F(DocumentCommandsTest, CurrentRecordOpensTheCardOfItsListKind) {
  std::vector<std::string> calls;
  FillEntries(*doc, calls);
  const char* const handlers[kRecordTypeCount] = {
      "OpenKundenKarte",      "OpenProduktKarte",     "OpenUmsatzKarte", "OpenKundenKarte",
      "OpenGruppenKarte",     "OpenKundenKarte",      "OpenKundenKarte", "OnTerminservicekarte",
      "OnTerminservicekarte", "OnZielplanung"};
  for (int kind = 0; kind < kRecordTypeCount; ++kind) {
    SCOPED_TRACE(kind);
    doc->ShowList(kind, CPelkDoc::kModeAll, false);
    calls.clear();
    doc->OpenCurrentRecord();
    EXPECT_EQ(calls, std::vector<std::string>{handlers[kind]});
  }
}

// The counts over whole databases are taken once after a change of data or
// filter, not on every update of the menus: the next update after a filter
// change follows it.
TEST_F(DocumentCommandsTest, FilterCountsFollowTheFilterAtTheNextUpdate) {
  doc->Databases.DatFilter.SetKunFilter(16);
  doc->ShowList(kKunde, CPelkDoc::kModeAll, false);
  MakeFrame();
  EXPECT_FALSE(Action(kSuchen)->isEnabled());
  doc->Databases.DatFilter.SetKunFilter(31);
  frame->UpdateFrameState();
  EXPECT_TRUE(Action(kSuchen)->isEnabled());
  EXPECT_TRUE(Action(kExtrahieren)->isEnabled());
}

// ---------------------------------------------------------------------------
// Handlers

TEST_F(DocumentCommandsTest, ListCommandsShowTheirListWithAllRows) {
  MakeFrame();
  const struct {
    int id;
    int kind;
  } lists[] = {
      {kKundenliste, kKunde},   {kGeburtstagsliste, kGebListe}, {kKaufliste, kKaufListe},
      {kTerminliste, kTermin},  {kUrlaubsliste, kUrlaub},       {kProduktliste, kProdukt},
      {kGruppenliste, kGruppe}, {kUmsatzliste, kUmsatz},        {kZielplanliste, kZielPlan}};
  for (const auto& list : lists) {
    SCOPED_TRACE(list.id);
    doc->Lists[list.kind].SuchParam.SetText(CStr("kein Treffer"));
    doc->Lists[list.kind].SuchParam.SetFieldMask(~std::uint64_t{0});
    doc->ShowList(list.kind, CPelkDoc::kModeSearch, false);
    ASSERT_EQ(doc->Lists[list.kind].RowCount, 0);
    doc->ShowList(list.kind == kKunde ? kProdukt : kKunde, CPelkDoc::kModeAll, false);
    Trigger(list.id);
    EXPECT_EQ(doc->ListKind, list.kind);
    EXPECT_EQ(doc->ListMode, CPelkDoc::kModeAll);
    EXPECT_EQ(doc->Lists[list.kind].RowCount, doc->Databases.GetListCount(list.kind));
    EXPECT_GT(doc->Lists[list.kind].RowCount, 0);
  }
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(DocumentCommandsTest, ChildrenCommandsSetTheModeInMemoryAndShowTheChildren) {
  CKinder own;  // a child that is a customer of its own
  own.SetKundenNr(10001);
  own.SetKindVorname(CStr("Ida"));
  own.SetKindKundenNr(10003);
  doc->Databases.Kinder.Insert(own);
  doc->Databases.RelinkRecords();
  MakeFrame();
  const int filter = CDatabaseSet::kDataFilter;
  const int all = static_cast<int>(doc->Databases.GetKinderListe(2, filter).size());
  const int with = static_cast<int>(doc->Databases.GetKinderListe(1, filter).size());
  ASSERT_GT(with, 0);
  ASSERT_LT(with, all);
  const struct {
    int id;
    int mode;
    int rows;
  } variants[] = {{kKinderMitNr, 1, with}, {kAlleKinder, 2, all}, {kKinderOhneNr, 0, all - with}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.id);
    Trigger(v.id);
    EXPECT_EQ(doc->Databases.DatFilter.GetKinderModus(), v.mode);
    EXPECT_EQ(doc->ListKind, kKinder);
    EXPECT_EQ(doc->Lists[kKinder].RowCount, v.rows);
    for (int id : {kKinderOhneNr, kKinderMitNr, kAlleKinder})
      EXPECT_EQ(Action(id)->isChecked(), id == v.id) << id;
  }
  Trigger(kKinderMitNr);
  Trigger(kProduktliste);  // the mark stays on another list
  EXPECT_TRUE(Action(kKinderMitNr)->isChecked());
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(DocumentCommandsTest, StartOptionsToggleWithTheirCheckMarksAndAreWrittenOnlyAtTheEnd) {
  MakeFrame();
  ASSERT_FALSE(doc->AutoBkup);
  Trigger(kAutoBkup);
  Trigger(kAutoMeld);
  Trigger(kAutoZiel);
  Trigger(kAutoZiel);
  EXPECT_TRUE(doc->AutoBkup);
  EXPECT_TRUE(doc->AutoMeld);
  EXPECT_FALSE(doc->AutoZiel);
  EXPECT_TRUE(Action(kAutoBkup)->isChecked());
  EXPECT_TRUE(Action(kAutoMeld)->isChecked());
  EXPECT_FALSE(Action(kAutoZiel)->isChecked());
  EXPECT_TRUE(profile.writes.empty());
}

TEST_F(DocumentCommandsTest, SaveAllWritesEveryDatabaseAndLeavesTheList) {
  MakeSaveable();
  MakeFrame();
  const ListState before = doc->GetListState(kKunde);
  int rebuilds = 0;
  doc->AddViewListener([&rebuilds](bool, bool) { ++rebuilds; });
  Trigger(kSaveAll);
  EXPECT_EQ(rebuilds, 0);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(doc->GetListState(kKunde), before);
  CDatabaseSet disk;
  disk.SetProgramDir(doc->Databases.GetProgramDir());
  ASSERT_EQ(disk.LoadDatabases(), CDatabaseSet::LoadOutcome::kLoaded);
  EXPECT_EQ(disk.Kunden.GetCount(), 4);
  EXPECT_EQ(disk.Umsaetze.GetCount(), doc->Databases.Umsaetze.GetCount());
  EXPECT_EQ(disk.Gruppen.GetCount(), 3);
}

// Each settings command runs its dialog, owned by the main window, on the
// list shown; cancelling changes nothing.
TEST_F(DocumentCommandsTest, DialogCommandsRunTheirDialogOverTheWindow) {
  MakeFrame();
  const struct {
    int id;
    const char* dialog;
  } dialogs[] = {{kSortieren, "CSortierDialog"},
                 {kSuchen, "CSuchDialog"},
                 {kExtrahieren, "CExtraktDialog"},
                 {kDatenfilter, "CDatenFilterDialog"},
                 {kBeobachtungszeitraum, "CBeobachtungszeitraumDialog"},
                 {kGeschaeftsjahr, "CGeschaeftsjahrDialog"},
                 {kSpaltenlayout, "CSpaltenLayoutDialog"},
                 {kInfo, "CInfoDialog"}};
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.dialog);
    QString opened;
    QWidget* owner = nullptr;
    QTimer::singleShot(0, qApp, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(modal, nullptr);
      opened = QString::fromLatin1(modal->metaObject()->className());
      owner = modal->parentWidget();
      modal->reject();
    });
    Trigger(d.id);
    EXPECT_EQ(opened, QString::fromLatin1(d.dialog));
    EXPECT_EQ(owner, frame.get());
    EXPECT_EQ(doc->ListKind, kKunde);
    EXPECT_EQ(doc->ListMode, CPelkDoc::kModeAll);
  }
}

TEST_F(DocumentCommandsTest, PrinterSetupRunsOnTheApplicationsPrinter) {
  MakeFrame();
  bool opened = false;
  QTimer::singleShot(0, qApp, [&opened] {
    auto* dialog = qobject_cast<CPrinterSetupDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    opened = &dialog->GetPrinter() == &GetAppPrinter();
    dialog->reject();
  });
  Trigger(kDruckereinrichtung);
  EXPECT_TRUE(opened);
  ReleaseAppPrinter();
}

}  // namespace

// Takes the addresses the desktop is asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.append(url); }
};

namespace {

TEST_F(DocumentCommandsTest, HelpOpensTheStartPageAndTheWebPageCommandItsAddress) {
  MakeFrame();
  Trigger(kHilfe);
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die Hilfeseite \"startseite.htm\" ist nicht installiert."));

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  Trigger(kInternetseite);
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://www.pelk.example/")));
}

TEST_F(DocumentCommandsTest, TheWebPageCommandSaysSoWhenTheDesktopCannotOpenTheAddress) {
  MakeFrame();
  RecordingOpener opener(false);
  Trigger(32874);
  EXPECT_EQ(opener.urls, QStringList{QStringLiteral("https://www.pelk.example/")});
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  const auto& box = platform.prompts.Boxes()[0];
  EXPECT_EQ(box.text,
            CStr("Die Internetseite \"https://www.pelk.example/\" kann nicht aufgerufen werden."));
  EXPECT_EQ(box.caption, CPelkApp::GetMainWindowTitle());
  EXPECT_EQ(box.icon, PromptIcon::Warning);
  EXPECT_EQ(box.buttons, PromptButtons::Ok);
}

// ---------------------------------------------------------------------------
// Export and import

// Answers the next program file dialog: checks what it offers and, with a
// path, chooses that file; without one, cancels.
struct FileDialogAnswer {
  QString path;
  QString title;
  QString folder;
  bool save = false;
};

FileDialogAnswer Choosing(const std::string& path) {
  FileDialogAnswer answer;
  answer.path = QString::fromStdString(path);
  return answer;
}

// Chooses the answer's file in the dialog as a user would: typed into the
// name field (selectFile leaves a field that has the focus alone), then the
// dialog's own button, answering its question about replacing a file with yes.
void Choose(QFileDialog* dialog, const QString& path) {
  const QFileInfo file(path);
  dialog->setDirectory(file.absolutePath());
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(file.fileName());
  QTimer::singleShot(0, qApp, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Yes)->click();
    }
  });
  static_cast<QDialog*>(dialog)->accept();
}

// Answers the program's file dialogs in turn as they open: records what each
// offers and chooses the answer's file, or cancels when it has none. Waits
// for each dialog (one that is not the dialog answered before) for up to
// three seconds; one that never opens fails the test.
void AnswerFileDialogs(std::vector<FileDialogAnswer>& answers, std::size_t index = 0,
                       QPointer<QFileDialog> previous = nullptr, int tries = 0) {
  if (index >= answers.size()) return;
  constexpr int kTries = 300;
  QTimer::singleShot(tries == 0 ? 0 : 10, qApp, [&answers, index, previous, tries] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog == previous) {
      if (tries < kTries) {
        AnswerFileDialogs(answers, index, previous, tries + 1);
      } else {
        ADD_FAILURE() << "file dialog " << index << " did not open";
      }
      return;
    }
    FileDialogAnswer& answer = answers[index];
    answer.title = dialog->windowTitle();
    answer.folder = dialog->directory().absolutePath();
    answer.save = dialog->acceptMode() == QFileDialog::AcceptSave;
    if (!answer.path.isEmpty()) Choose(dialog, answer.path);
    if (dialog->isVisible()) {
      if (!answer.path.isEmpty()) ADD_FAILURE() << "the file dialog did not take the file";
      dialog->reject();
    }
    AnswerFileDialogs(answers, index + 1, dialog);
  });
}

class TransferCommandsTest : public DocumentCommandsTest {
 protected:
  TransferCommandsTest() : elsewhere_("aussen") {
    MakeSaveable();
    EXPECT_TRUE(doc->Databases.SaveDatabases(kDbAll));
    backupFolder = QDir(QString::fromStdString(doc->Databases.GetProgramDir() + "backup/"))
                       .absolutePath();
  }

  std::string Outside(const std::string& name) const { return (elsewhere_.Path() / name).string(); }
  static std::vector<std::filesystem::path> SafetyFolders() {
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(SafetyCopies::GetTempRoot())) {
      if (entry.path().filename().string().rfind(SafetyCopies::kFolderPrefix, 0) == 0) {
        folders.push_back(entry.path());
      }
    }
    return folders;
  }
  // The program folder's databases replaced by empty ones, loaded, and the
  // product list shown.
  void EmptyTheDatabases() {
    WriteEmptyDatabases();
    doc->Databases.LoadDatabases();
    ShowWithCurrentRow(kProdukt, 0);
  }

  QString backupFolder;

 private:
  TempFolder elsewhere_;
};

TEST_F(TransferCommandsTest, ExportWritesTheContainerWhereTheUserChose) {
  MakeFrame();
  const std::string target = Outside("sicherung.bkm");
  std::vector<FileDialogAnswer> answers{Choosing(target)};
  AnswerFileDialogs(answers);
  Trigger(kExport);
  EXPECT_EQ(answers[0].title, QStringLiteral("Datenbanken exportieren ..."));
  EXPECT_EQ(answers[0].folder, backupFolder);
  EXPECT_TRUE(answers[0].save);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  std::size_t expected = 15 + 8 * 4;
  for (const char* name : kDatabaseFileNames) {
    expected += std::filesystem::file_size(ProgramPath(name));
  }
  const std::string container = ReadFile(target);
  EXPECT_EQ(container.size(), expected);
  EXPECT_EQ(container.substr(0, 15), std::string("pelk-extdbase8\n"));
}

TEST_F(TransferCommandsTest, ExportToADatabaseFileIsRefusedAndTheDialogOpensAgain) {
  MakeFrame();
  const std::string kunden = ProgramPath("pelkkun.dat").string();
  const std::string before = ReadFile(kunden);
  std::vector<FileDialogAnswer> answers{Choosing(kunden), {}};
  AnswerFileDialogs(answers);
  Trigger(kExport);
  EXPECT_EQ(answers[1].title, QStringLiteral("Datenbanken exportieren ..."));
  ASSERT_EQ(platform.prompts.Boxes().size(), 1u);
  EXPECT_EQ(platform.prompts.Boxes()[0].caption, CStr("Datenbanken exportieren ..."));
  EXPECT_EQ(platform.prompts.Boxes()[0].text,
            CStr("Die Datei \"") + CStr(kunden.c_str()) +
                CStr("\" ist eine der PELK-Datenbanken und kann nicht als Ziel des Exports "
                     "verwendet werden!\n\nBitte wählen Sie einen anderen Dateinamen."));
  EXPECT_EQ(ReadFile(kunden), before);
}

TEST_F(TransferCommandsTest, ImportReplacesTheDatabasesAndShowsTheCustomerListAfresh) {
  const std::string container = Outside("daten.bkm");
  ASSERT_TRUE(database_backup::ExportDatabases(doc->Databases, container));
  EmptyTheDatabases();
  MakeFrame();
  int rebuilds = 0;
  doc->AddViewListener([&rebuilds](bool, bool) { ++rebuilds; });
  std::vector<FileDialogAnswer> answers{Choosing(container)};
  AnswerFileDialogs(answers);
  Trigger(kImport);
  EXPECT_EQ(rebuilds, 1);  // once, however many notices the import raised
  EXPECT_EQ(answers[0].title, QStringLiteral("Datenbanken importieren ..."));
  EXPECT_EQ(answers[0].folder, backupFolder);
  EXPECT_FALSE(answers[0].save);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(doc->Databases.Kunden.GetCount(), 4);
  EXPECT_EQ(doc->ListKind, kKunde);
  EXPECT_EQ(doc->ListMode, CPelkDoc::kModeAll);
  EXPECT_EQ(doc->GetListState(kKunde), (ListState{4, -1, -1}));
  EXPECT_EQ(doc->GetListState(kProdukt), (ListState{}));
  EXPECT_TRUE(SafetyFolders().empty());  // the safety copies are gone after a success
}

TEST_F(TransferCommandsTest, CancellingTheImportChangesNothing) {
  MakeFrame();
  ShowWithCurrentRow(kProdukt, 1);
  const std::string before = ReadFile(ProgramPath("pelkkun.dat"));
  std::vector<FileDialogAnswer> answers{{}};
  AnswerFileDialogs(answers);
  Trigger(kImport);
  EXPECT_EQ(answers[0].title, QStringLiteral("Datenbanken importieren ..."));
  EXPECT_EQ(doc->ListKind, kProdukt);
  EXPECT_EQ(doc->GetListState(kProdukt), (ListState{3, 1, 1}));
  EXPECT_EQ(ReadFile(ProgramPath("pelkkun.dat")), before);
  EXPECT_TRUE(platform.prompts.Boxes().empty());
  EXPECT_EQ(SafetyFolders().size(), 1u);  // the copies stay where they were made
}

TEST_F(TransferCommandsTest, AFailedImportOffersToRestoreTheOriginalDatabases) {
  const std::string notContainer = Outside("liste.bkm");
  std::ofstream(notContainer, std::ios::binary) << "pelk-extdbase8 \n";
  MakeFrame();
  const std::string before = ReadFile(ProgramPath("pelkkun.dat"));
  std::vector<FileDialogAnswer> answers{Choosing(notContainer)};
  AnswerFileDialogs(answers);
  platform.prompts.Script(PromptAnswer::Yes);
  Trigger(kImport);
  const auto& boxes = platform.prompts.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, CStr("Die Datei \"") + CStr(notContainer.c_str()) +
                               CStr("\" ist keine externe PELK-Datenbank!"));
  EXPECT_EQ(boxes[1].caption, CStr("Datenbanken importieren ..."));
  EXPECT_EQ(boxes[1].buttons, PromptButtons::YesNo);
  EXPECT_EQ(ReadFile(ProgramPath("pelkkun.dat")), before);
  EXPECT_EQ(doc->Databases.Kunden.GetCount(), 4);
  EXPECT_EQ(doc->GetListState(kKunde), (ListState{4, -1, -1}));
}

}  // namespace

#include "DocumentCommandsTest.moc"
