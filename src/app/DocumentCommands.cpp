#include "DocumentCommands.h"

#include <array>

#include "CBeobachtungszeitraumDialog.h"
#include "CDatenFilterDialog.h"
#include "CExtraktDialog.h"
#include "CGeschaeftsjahrDialog.h"
#include "CInfoDialog.h"
#include "CPelkDoc.h"
#include "CPelkFrame.h"
#include "CSortierDialog.h"
#include "CSpaltenLayoutDialog.h"
#include "CSuchDialog.h"
#include "lists/CListRebuildBatch.h"
#include "lists/CommandTable.h"
#include "DatabaseTransferCommands.h"
#include "DesktopLinks.h"
#include "ListMail.h"
#include "ListPrintout.h"
#include "ListTextExport.h"
#include "PrinterSetup.h"
#include "database/slots/DatabaseFlags.h"
#include "ui/AppPrinter.h"
#include "ui/CWaitCursor.h"
#include "ui/HelpPages.h"

namespace document_commands {
namespace {

constexpr std::array<ListCommand, 9> kListCommands = {{
    {CommandId::kKundenliste, kKunde},
    {CommandId::kGeburtstagsliste, kGebListe},
    {CommandId::kKaufliste, kKaufListe},
    {CommandId::kTerminliste, kTermin},
    {CommandId::kUrlaubsliste, kUrlaub},
    {CommandId::kProduktliste, kProdukt},
    {CommandId::kGruppenliste, kGruppe},
    {CommandId::kUmsatzliste, kUmsatz},
    {CommandId::kZielplanliste, kZielPlan},
}};

}  // namespace

std::span<const ListCommand> ListCommands() { return kListCommands; }

void OnSaveAll(CPelkDoc& doc) {
  const CWaitCursor wait;
  // Saving changes nothing the lists show; they keep their rows and marks.
  const CListRebuildBatch keep(doc, CListRebuildBatch::AtEnd::kKeep);
  doc.Databases.SaveDatabases(kDbAll);
}

void OnShowList(CPelkDoc& doc, int kind) { doc.ShowList(kind, CPelkDoc::kModeAll, false); }

void OnKinderliste(CPelkDoc& doc, int commandId) {
  doc.Databases.DatFilter.SetKinderModus(commandId - CommandId::kKinderOhneNr);
  doc.ShowList(kKinder, CPelkDoc::kModeAll, false);
}

void ToggleOption(bool& option) { option = !option; }

void OnInternetseite() { desktop_links::OpenWebPage(); }

}  // namespace document_commands

namespace {

void RegisterFileCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  QWidget* owner = &frame;
  frame.SetCommandHandler(CommandId::kSaveAll, [d] { document_commands::OnSaveAll(*d); });
  frame.SetCommandHandler(CommandId::kExport,
                          [d, owner] { database_transfer::OnExportDatabases(*d, owner); });
  frame.SetCommandHandler(CommandId::kImport,
                          [d, owner] { database_transfer::OnImportDatabases(*d, owner); });
  frame.SetCommandHandler(CommandId::kDruckereinrichtung,
                          [owner] { RunPrinterSetup(owner, GetAppPrinter()); });
}

// The shown list printed, previewed, saved as text, copied and used to address e-mail.
void RegisterListOutputCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  CPelkFrame* f = &frame;
  frame.SetCommandHandler(CommandId::kDrucken, [d, f] { PrintList(*d, f->GetView(), false); });
  frame.SetCommandHandler(CommandId::kSeitenansicht, [d, f] { PrintList(*d, f->GetView(), true); });
  frame.SetCommandHandler(CommandId::kTextdatei, [d, f] { SaveListAsText(*d, f); });
  frame.SetCommandHandler(CommandId::kKopieren, [d] { CopyMarkedRows(*d); });
  frame.SetCommandHandler(CommandId::kNachricht, [d] { MailToMarkedRows(*d); });
}

// The commands that run a dialog on the document's shown list or its data.
void RegisterDialogCommands(CPelkFrame& frame, CPelkDoc& doc) {
  using Run = bool (*)(CPelkDoc&, QWidget*);
  const struct {
    int id;
    Run run;
  } dialogs[] = {
      {CommandId::kSortieren, &CSortierDialog::Run},
      {CommandId::kSuchen, &CSuchDialog::Run},
      {CommandId::kExtrahieren, &CExtraktDialog::Run},
      {CommandId::kDatenfilter, &CDatenFilterDialog::Run},
      {CommandId::kBeobachtungszeitraum, &CBeobachtungszeitraumDialog::Run},
      {CommandId::kGeschaeftsjahr, &CGeschaeftsjahrDialog::Run},
      {CommandId::kSpaltenlayout, &CSpaltenLayoutDialog::Run},
  };
  CPelkDoc* d = &doc;
  QWidget* owner = &frame;
  for (const auto& dialog : dialogs) {
    const Run run = dialog.run;
    frame.SetCommandHandler(dialog.id, [d, owner, run] { run(*d, owner); });
  }
}

void RegisterListCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  for (const document_commands::ListCommand& command : document_commands::ListCommands()) {
    const int kind = command.kind;
    frame.SetCommandHandler(command.id, [d, kind] { document_commands::OnShowList(*d, kind); });
  }
  for (const int id : {CommandId::kKinderOhneNr, CommandId::kKinderMitNr, CommandId::kAlleKinder}) {
    frame.SetCommandHandler(id, [d, id] { document_commands::OnKinderliste(*d, id); });
  }
}

void RegisterOptionCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  frame.SetCommandHandler(CommandId::kAutoBkup,
                          [d] { document_commands::ToggleOption(d->AutoBkup); });
  frame.SetCommandHandler(CommandId::kAutoMeld,
                          [d] { document_commands::ToggleOption(d->AutoMeld); });
  frame.SetCommandHandler(CommandId::kAutoZiel,
                          [d] { document_commands::ToggleOption(d->AutoZiel); });
}

void RegisterInformationCommands(CPelkFrame& frame) {
  QWidget* owner = &frame;
  frame.SetCommandHandler(CommandId::kHilfe, [owner] {
    OpenHelpTopic(owner, QString::fromLatin1(document_commands::kHelpIndexTopic));
  });
  frame.SetCommandHandler(CommandId::kInternetseite, [] { document_commands::OnInternetseite(); });
  frame.SetCommandHandler(CommandId::kInfo, [owner] {
    CInfoDialog dialog(owner);
    dialog.DoModal();
  });
}

// The commands of the record cards, orders and invoices, target planning,
// analyses and reminders: the document runs each through its entry, and the
// frame keeps a command disabled while its entry is empty.
void RegisterSubsystemCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  const struct {
    int id;
    void (CPelkDoc::*handler)();
  } plain[] = {
      {CommandId::kMeldefunktionen, &CPelkDoc::OnMeldefunktionen},
      {CommandId::kKundenImport, &CPelkDoc::OnImportKunden},
      {CommandId::kKundenanalyse, &CPelkDoc::OnKundenanalyse},
      {CommandId::kTerminservicekarte, &CPelkDoc::OnTerminservicekarte},
      {CommandId::kProduktImport, &CPelkDoc::OnImportProdukte},
      {CommandId::kTopKundenliste, &CPelkDoc::OnTopKundenliste},
      {CommandId::kBestellungen, &CPelkDoc::OnBestellungen},
      {CommandId::kDemowaren, &CPelkDoc::OnDemowaren},
      {CommandId::kZielplanung, &CPelkDoc::OnZielplanung},
      {CommandId::kZielverfolgung, &CPelkDoc::OnZielverfolgung},
      {CommandId::kPlanungsgrafik, &CPelkDoc::OnPlanungsgrafik},
      {CommandId::kRechnungslayout, &CPelkDoc::OnRechnungslayout},
      {CommandId::kPerformanceIndikatoren, &CPelkDoc::OnPerformanceIndikatoren},
      {CommandId::kProGrpAnalyse, &CPelkDoc::OnProGrpAnalyse},
      {CommandId::kDatenbankStatistik, &CPelkDoc::OnDatenbankStatistik},
  };
  for (const auto& command : plain) {
    const auto handler = command.handler;
    frame.SetCommandHandler(command.id, [d, handler] { (d->*handler)(); });
  }
  frame.SetCommandHandler(CommandId::kNeuerKunde, [d] { d->OpenKundenKarte(true, CKunde()); });
  frame.SetCommandHandler(CommandId::kKundenkartei, [d] { d->OpenKundenKarte(false, CKunde()); });
  frame.SetCommandHandler(CommandId::kNeuesProdukt, [d] { d->OpenProduktKarte(true); });
  frame.SetCommandHandler(CommandId::kProduktkartei, [d] { d->OpenProduktKarte(false); });
  frame.SetCommandHandler(CommandId::kNeueGruppe, [d] { d->OpenGruppenKarte(true); });
  frame.SetCommandHandler(CommandId::kGruppenkartei, [d] { d->OpenGruppenKarte(false); });
  frame.SetCommandHandler(CommandId::kNeuerUmsatz, [d] { d->OpenUmsatzKarte(true, nullptr); });
  // The new sale starts from a copy of the current sales row.
  frame.SetCommandHandler(CommandId::kUmsatzFortsetzen, [d] {
    const CUmsatz vorlage = d->CopyRow<CUmsatz>(d->Lists[kUmsatz].CurRow);
    d->OpenUmsatzKarte(true, &vorlage);
  });
  frame.SetCommandHandler(CommandId::kUmsatzkartei, [d] { d->OpenUmsatzKarte(false, nullptr); });
  for (int layout = 1; layout <= CommandId::kRechnungCount; ++layout) {
    frame.SetCommandHandler(CommandId::kRechnung1 + layout - 1,
                            [d, layout] { d->PrintInvoice(layout); });
  }
}

}  // namespace

void RegisterDocumentCommands(CPelkFrame& frame, CPelkDoc& doc) {
  RegisterFileCommands(frame, doc);
  RegisterListOutputCommands(frame, doc);
  RegisterDialogCommands(frame, doc);
  RegisterListCommands(frame, doc);
  RegisterOptionCommands(frame, doc);
  RegisterInformationCommands(frame);
  RegisterSubsystemCommands(frame, doc);
}
