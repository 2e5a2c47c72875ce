#include "DocumentCommands.h"

#include <QDesktopServices>
#include <QUrl>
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
#include "ListMail.h"
#include "ListPrintout.h"
#include "ListTextExport.h"
#include "PrinterSetup.h"
#include "database/DatabaseFlags.h"
#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "ui/AppPrinter.h"
#include "ui/CWaitCursor.h"
#include "ui/HelpPages.h"

namespace document_commands {
namespace {

constexpr std::array<ListCommand, 9> kListCommands = {{
    {32802, kKunde},
    {32808, kGebListe},
    {32809, kKaufListe},
    {32811, kTermin},
    {32812, kUrlaub},
    {32822, kProdukt},
    {32826, kGruppe},
    {32833, kUmsatz},
    {32850, kZielPlan},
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

void OnInternetseite() {
  QDesktopServices::openUrl(QUrl(ToQString(GlobalConstants::Get().WebPageAddress)));
}

}  // namespace document_commands

namespace {

void RegisterFileCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  QWidget* owner = &frame;
  frame.SetCommandHandler(32781, [d] { document_commands::OnSaveAll(*d); });
  frame.SetCommandHandler(32782, [d, owner] { database_transfer::OnExportDatabases(*d, owner); });
  frame.SetCommandHandler(32783, [d, owner] { database_transfer::OnImportDatabases(*d, owner); });
  frame.SetCommandHandler(57606, [owner] { RunPrinterSetup(owner, GetAppPrinter()); });
}

// The shown list printed, previewed, saved as text, copied and used to address e-mail.
void RegisterListOutputCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  CPelkFrame* f = &frame;
  frame.SetCommandHandler(57607, [d, f] { PrintList(*d, f->GetView(), false); });
  frame.SetCommandHandler(57609, [d, f] { PrintList(*d, f->GetView(), true); });
  frame.SetCommandHandler(32780, [d, f] { SaveListAsText(*d, f); });
  frame.SetCommandHandler(32790, [d] { CopyMarkedRows(*d); });
  frame.SetCommandHandler(32785, [d] { MailToMarkedRows(*d); });
}

// The commands that run a dialog on the document's shown list or its data.
void RegisterDialogCommands(CPelkFrame& frame, CPelkDoc& doc) {
  using Run = bool (*)(CPelkDoc&, QWidget*);
  const struct {
    int id;
    Run run;
  } dialogs[] = {
      {32791, &CSortierDialog::Run},
      {32792, &CSuchDialog::Run},
      {32793, &CExtraktDialog::Run},
      {32794, &CDatenFilterDialog::Run},
      {32795, &CBeobachtungszeitraumDialog::Run},
      {32865, &CGeschaeftsjahrDialog::Run},
      {32866, &CSpaltenLayoutDialog::Run},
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
  frame.SetCommandHandler(32862, [d] { document_commands::ToggleOption(d->AutoBkup); });
  frame.SetCommandHandler(32863, [d] { document_commands::ToggleOption(d->AutoMeld); });
  frame.SetCommandHandler(32864, [d] { document_commands::ToggleOption(d->AutoZiel); });
}

void RegisterInformationCommands(CPelkFrame& frame) {
  QWidget* owner = &frame;
  frame.SetCommandHandler(32873, [owner] {
    OpenHelpTopic(owner, QString::fromLatin1(document_commands::kHelpIndexTopic));
  });
  frame.SetCommandHandler(32874, [] { document_commands::OnInternetseite(); });
  frame.SetCommandHandler(57664, [owner] {
    CInfoDialog dialog(owner);
    dialog.DoModal();
  });
}

// The commands of the record cards, orders and invoices, target planning and
// analyses: their handlers are in place, and the state function keeps each
// command disabled until its subsystem is part of the program.
void RegisterSubsystemCommands(CPelkFrame& frame, CPelkDoc& doc) {
  CPelkDoc* d = &doc;
  const struct {
    int id;
    void (CPelkDoc::*handler)();
  } plain[] = {
      {32796, &CPelkDoc::OnMeldefunktionen},      {32803, &CPelkDoc::OnKundenImport},
      {32804, &CPelkDoc::OnKundenanalyse},        {32810, &CPelkDoc::OnTerminservicekarte},
      {32823, &CPelkDoc::OnProduktImport},        {32827, &CPelkDoc::OnTopKundenliste},
      {32834, &CPelkDoc::OnBestellungen},         {32835, &CPelkDoc::OnDemowaren},
      {32851, &CPelkDoc::OnZielplanung},          {32852, &CPelkDoc::OnZielverfolgung},
      {32853, &CPelkDoc::OnPlanungsgrafik},       {32867, &CPelkDoc::OnRechnungslayout},
      {32870, &CPelkDoc::OnPerformanceIndikatoren}, {32871, &CPelkDoc::OnProGrpAnalyse},
      {32872, &CPelkDoc::OnDatenbankStatistik},
  };
  for (const auto& command : plain) {
    const auto handler = command.handler;
    frame.SetCommandHandler(command.id, [d, handler] { (d->*handler)(); });
  }
  frame.SetCommandHandler(32800, [d] { d->OpenKundenKarte(true, CKunde()); });
  frame.SetCommandHandler(32801, [d] { d->OpenKundenKarte(false, CKunde()); });
  frame.SetCommandHandler(32820, [d] { d->OpenProduktKarte(true); });
  frame.SetCommandHandler(32821, [d] { d->OpenProduktKarte(false); });
  frame.SetCommandHandler(32824, [d] { d->OpenGruppenKarte(true); });
  frame.SetCommandHandler(32825, [d] { d->OpenGruppenKarte(false); });
  frame.SetCommandHandler(32830, [d] { d->OpenUmsatzKarte(true, nullptr); });
  // The new sale starts from a copy of the current sales row.
  frame.SetCommandHandler(32831, [d] {
    const CUmsatz vorlage = d->CopyRow<CUmsatz>(d->Lists[kUmsatz].CurRow);
    d->OpenUmsatzKarte(true, &vorlage);
  });
  frame.SetCommandHandler(32832, [d] { d->OpenUmsatzKarte(false, nullptr); });
  constexpr int kInvoiceLayouts = 8;
  for (int layout = 1; layout <= kInvoiceLayouts; ++layout) {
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
