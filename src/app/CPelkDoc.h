#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "CommandEntries.h"
#include "database/set/CDatabaseSet.h"
#include "lists/CListDocument.h"
#include "records/CKunde.h"
#include "records/CUmsatz.h"

// The program's one document: all data and the state of every list. It is
// built once at start-up (loading everything while the start-up progress
// shows its steps) and destroyed once at the end, when it writes the three
// start options back. The databases are never written here: every change
// saves at once.
class BackgroundBackup;

class CPelkDoc : public CListDocument {
 public:
  // The start-up: the databases from the program directory, the invoice
  // layouts, each list's layout and criteria, the options, the automatic
  // backup, and the customer list. When the user chose to end the program
  // after a failed check of the databases, the start-up stops right there
  // (GetLoadOutcome() tells) and the document writes nothing at its end.
  CPelkDoc();
  // Writes "AutoBkup", "AutoMeld" and "AutoZiel" as 0 or 1 to section
  // "Setting" and the totals settings; then closes the reminder window.
  ~CPelkDoc() override;
  CPelkDoc(const CPelkDoc&) = delete;
  CPelkDoc& operator=(const CPelkDoc&) = delete;

  CDatabaseSet::LoadOutcome GetLoadOutcome() const { return loadOutcome_; }
  // The program is ending at once: the document writes nothing at its end.
  void DiscardAtExit() { writeAtExit_ = false; }

  // Opens the record card of the current row of the shown list (double click
  // or Enter in the list view): the customer card on the customer, birthday,
  // purchased-products and children lists, the appointment service card on
  // the appointment and vacation lists, the target planning on the target
  // plans, else the card of the list's own records.
  void OpenCurrentRecord();

  // The customer number of the current row of the shown list: the customer,
  // sales, birthday, purchase, children, appointment and vacation lists name
  // one; 0 for the other lists and without a current row.
  int CurrentKundenNr() const;

  // The daily backup ring of the database files: when a backup is due, its
  // files are opened now and the container is written on a worker thread.
  void AutoBackup();
  // Waits until the backup of the start is written; its failure reported.
  void WaitForBackup();

  // Target tracking, opened after start-up when AutoZiel is set (an entry of
  // the target planning).
  void OnZielverfolgung();
  // The reminder window, opened after start-up when AutoMeld is set (an
  // entry of the reminders).
  void OnMeldefunktionen();

  // ---- Commands of the record cards and data import, orders and invoices,
  // target planning, analyses and reminders. Each runs its entry of
  // `Entries` and does nothing while that entry is empty (its command then
  // stays disabled).
  // The customer card: a new customer (from the record given) or the one of
  // the current row or one picked.
  void OpenKundenKarte(bool isNew, CKunde kunde);
  void OnImportKunden();
  void OnKundenanalyse();
  void OnTerminservicekarte();
  void OpenProduktKarte(bool isNew);
  void OnImportProdukte();
  void OpenGruppenKarte(bool isNew);
  void OnTopKundenliste();
  // The sales card: a new sale, pre-filled from the template when there is
  // one, or the stored sale the template names, or the sale of the current
  // row or one picked.
  void OpenUmsatzKarte(bool isNew, const CUmsatz* vorlage);
  void OnBestellungen();
  // The demo stock dialog with the order number of the current product,
  // sale or purchase row preselected; its save's notice rebuilds the list.
  void OnDemowaren();
  // A customer invoice of the marked sales rows with invoice layout 1..8.
  void PrintInvoice(int layout);
  // Prints the first count rows (sales of one customer, the first row's) as
  // an invoice with layout 0..7 on the application's printer, after the
  // print dialog; true when the page was printed.
  bool PrintInvoice(int layout, const CDatabaseSet& set, const std::vector<CUmsatz>& rows,
                    int count);
  void OnRechnungslayout();
  void OnZielplanung();
  void OnPlanungsgrafik();
  void OnPerformanceIndikatoren();
  void OnProGrpAnalyse();
  void OnDatenbankStatistik();

  // The commands and dialogs of the feature libraries, given by the
  // application at start-up.
  CommandEntries Entries;
  // The modeless reminder window while it is open; it deletes itself when
  // closed, which clears this pointer, so it is never deleted twice.
  QPointer<QWidget> MeldDialog;

  // While the reminder window is open its command stays disabled.
  bool IsReminderWindowOpen() const override { return !MeldDialog.isNull(); }

 protected:
  // The wait cursor shows while a list is rebuilt.
  void WhileBusy(const std::function<void()>& work) override;

 private:
  void StartUp();
  // The order number of the current row of the product, sales or purchase
  // list; empty for other lists and without a current row.
  CStr CurrentBestellNr() const;

  CDatabaseSet::LoadOutcome loadOutcome_ = CDatabaseSet::LoadOutcome::kLoaded;
  bool writeAtExit_ = true;
  std::unique_ptr<BackgroundBackup> backup_;
};
