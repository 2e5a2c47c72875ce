#pragma once

#include <functional>
#include <utility>

#include "records/CGruppe.h"
#include "records/CKunde.h"
#include "records/CKundeHealthData.h"
#include "records/CKundeSkinData.h"
#include "records/CProdukt.h"
#include "text/CStr.h"
#include "records/CUmsatz.h"

class CPelkDoc;
class QWidget;

// The commands and dialogs that the feature libraries (record cards and
// import, orders and invoices, target planning, analyses and reminders)
// provide: one function object per command, and one per dialog that one
// feature opens for another. Each feature library exports one registration
// function that fills its entries; the program's main function calls them at
// start-up and hands the filled table to the application, which gives it to
// the document. The document's members of the same names run them.
//
// A command whose entry is empty stays disabled; a command that the
// application handles itself has no entry here.
struct CommandEntries {
  template <typename... Args>
  using Entry = std::function<void(CPelkDoc& doc, Args...)>;

  // Record cards and data import. A card opens on a new record (the customer
  // and the sale from the record given) or on the current row or one picked.
  Entry<bool /*isNew*/, const CKunde& /*kunde*/> OpenKundenKarte;
  Entry<> OnImportKunden;
  Entry<> OnTerminservicekarte;
  Entry<bool /*isNew*/> OpenProduktKarte;
  Entry<> OnImportProdukte;
  Entry<bool /*isNew*/> OpenGruppenKarte;
  Entry<bool /*isNew*/, const CUmsatz* /*vorlage*/> OpenUmsatzKarte;
  // Orders and invoices.
  Entry<> OnBestellungen;
  // The demo stock dialog over the products of the status mask (negative:
  // the data filter's) with the order number preselected; true when it saved
  // the stock. The document's command and the product card open it.
  std::function<bool(CPelkDoc& doc, int statusMask, const CStr& bestellNr)> DemowarenDialog;
  Entry<> OnRechnungslayout;
  // Target planning.
  Entry<> OnZielplanung;
  Entry<> OnZielverfolgung;
  Entry<> OnPlanungsgrafik;
  // Analyses and reminders.
  Entry<> OnKundenanalyse;
  Entry<> OnTopKundenliste;
  // The top customer list of a product or a group, opened from its card over
  // the parent; the record comes back as the list left it (reloaded after a
  // customer card opened from the list).
  std::function<void(CPelkDoc& doc, QWidget* parent, CProdukt& produkt)> TopKundenProdukt;
  std::function<void(CPelkDoc& doc, QWidget* parent, CGruppe& gruppe)> TopKundenGruppe;
  Entry<> OnPerformanceIndikatoren;
  Entry<> OnProGrpAnalyse;
  Entry<> OnDatenbankStatistik;
  Entry<> OnMeldefunktionen;
  // The customer analysis window from the customer card, over the card; the
  // customer it analysed last.
  std::function<CKunde(CPelkDoc& doc, QWidget* parent, const CKunde& kunde)> RunKundenAnalyse;

  // The record cards that another feature's window opens on one record;
  // each runs modally. The customer card gives back its current customer.
  std::function<CKunde(CPelkDoc& doc, const CKunde& kunde)> RunKundenKarte;
  std::function<void(CPelkDoc& doc, const CProdukt& produkt)> RunProduktKarte;
  std::function<void(CPelkDoc& doc, const CGruppe& gruppe)> RunGruppenKarte;
  std::function<void(CPelkDoc& doc, const CUmsatz& umsatz)> RunUmsatzKarte;
  std::function<void(CPelkDoc& doc, QWidget* parent, int kundenNr)> RunTerminServiceKarte;

  // Dialogs of the analyses that the customer card opens on its working copy.
  // Each runs modally over the parent for the customer (its stored record
  // gives the caption and the questionnaire's personal data). On "Ok" it
  // writes the result into the data given and returns true; otherwise the
  // data stay as they were and it returns false.
  template <typename Data>
  using AnalysisEntry = std::function<bool(QWidget* parent, const CKunde& kunde, Data& data)>;
  AnalysisEntry<CKundeSkinData> OpenSkinAnalysis;
  AnalysisEntry<CKundeHealthData> OpenNutritionAnalysis;

  // Whether an entry runs the command: false for a command whose entry is
  // empty, true for a command that has no entry.
  bool Provides(int commandId) const;
  // Whether the command runs through an entry of this table.
  static bool HasEntry(int commandId);

  // Runs the entry on the document; nothing when it is empty.
  template <typename Function, typename... Args>
  static void Run(const Function& entry, CPelkDoc& doc, Args&&... args) {
    if (entry) entry(doc, std::forward<Args>(args)...);
  }
};
