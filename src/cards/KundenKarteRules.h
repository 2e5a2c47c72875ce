#pragma once

#include <array>
#include <vector>

#include "records/CKaufListe.h"
#include "records/CKinder.h"
#include "records/CKunde.h"
#include "records/CUmsatz.h"
#include "text/CCompletionCandidates.h"
#include "text/CStr.h"

class CDatabaseSet;
class CKundeArray;
class CUmsatzArray;

// The customer card's decisions that need none of its controls: which new
// cards the chooser offers, the record a new card starts from, the texts of
// the takeover questions, the customer the card shows after another window
// worked on the customers, its links and lists, what its lists' double
// clicks open and how a child is saved, and the earlier values its edits
// complete from.
namespace kunden_karte_rules {

// The card's title: a new card's, or the shown customer's.
CStr CardCaption(const CKunde& working, bool isNew);

// The choices of the new-customer chooser as bits: 1 an empty customer,
// 2 the partner (when the shown customer has no partner customer), 4 the
// marked child (when that child is no customer yet).
inline constexpr int kOfferEmpty = 1;
inline constexpr int kOfferPartner = 2;
inline constexpr int kOfferChild = 4;
int NewCardChoices(const CKunde& working, const std::vector<CKinder>& kinder, int markedRow);

// Whether a new card in the mode (card_new) starts with the chooser: only
// an empty new card does; a copy starts from the working customer at once,
// as the empty choice, and links nothing after its save.
bool ShowsNewCardChooser(int mode);

// The choices of the chooser (its answer).
inline constexpr int kChoiceEmpty = 0;
inline constexpr int kChoicePartner = 1;
inline constexpr int kChoiceChild = 2;
inline constexpr int kChoiceCount = 3;
// Whether the chooser lets the choice be chosen: the empty customer always,
// the others when their bit of the offers is set.
bool IsChoiceOffered(int offers, int choice);

// The record a new card starts from: a copy of the working customer, else by
// the choice an empty customer, the working customer's partner or the marked
// child (an empty customer when the row is none of the children).
CKunde NewRecord(const CKundeArray& kunden, bool copy, int choice, const CKunde& working,
                 const std::vector<CKinder>& kinder, int markedRow);

// Whether the working customer's number belongs to another stored customer
// than the one the card shows.
bool IsDuplicateNumber(const CKundeArray& kunden, const CKunde& working, const CKunde& shown);

// What the customer card's own controls depend on besides the working
// customer and the one the card shows.
struct CustomerCardState {
  bool isNew = false;              // the card shows a customer not yet stored
  bool childrenFull = false;       // the children database takes no more
  bool childMarked = false;        // a row of the children list is marked
  bool analysisOffered = false;    // the program offers the customer analysis
  bool skinOffered = false;        // ... the skin analysis
  bool nutritionOffered = false;   // ... the nutrition analysis
  bool partnerBirthdayOn = false;  // the partner's birthday picker's check is set
};
// The customer card's own controls: the warning of a taken number; on a
// stored customer who may be saved the appointments, the analysis (when
// offered), the periods, adding a child and editing the marked one; the two
// analyses when offered; the mail for a valid address; the partner's own
// fields while no partner customer is linked, the partner's birthday among
// them only while its check is set; deleting a marked child on a stored card.
struct CustomerControls {
  bool valid = false;  // the working customer may be saved
  bool warning = false;
  bool appointments = false;
  bool analysis = false;
  bool periods = false;
  bool skin = false;
  bool nutrition = false;
  bool sendMail = false;
  bool ownPartnerData = false;
  bool addChild = false;
  bool editChild = false;
  bool deleteChild = false;
  bool partnerBirthday = false;
};
CustomerControls ControlsFor(const CKundeArray& kunden, const CKunde& working, const CKunde& shown,
                             const CustomerCardState& state);

// The questions after a new customer was saved for the partner or a child.
CStr PartnerTakeOverText(const CKunde& created);
CStr ChildTakeOverText(const CKinder& child, int kundenNr);
// When the user agreed: the shown customer (stored as shown, edited as
// working) takes the new customer as its partner, or the child takes it as
// its own customer, saved at once. The databases changed (DatabaseFlags;
// none when the record is no longer stored).
int LinkNewPartner(CDatabaseSet& db, const CKunde& shown, const CKunde& working, const CKunde& created);
int LinkNewChild(CDatabaseSet& db, const CKinder& child, const CKunde& created);

// The question when the working customer takes a stored customer as partner,
// and the working customer after the answer (the partner's data when agreed,
// else the partner number it had before).
CStr PartnerLinkText(const CKunde& partner);
CKunde AnsweredPartnerLink(const CKunde& working, int previousNr, const CKunde& partner, bool agreed);
// Whether the partner list's choice asks that question, and of which partner:
// a customer number (not "Keine", 0) asks it, naming the stored customer of
// that number, under the caption "Kundendaten übernehmen ..."; "Ok" agrees.
struct PartnerLinkQuestion {
  bool asks = false;
  CKunde partner;
  CStr text;
  CStr caption;
};
PartnerLinkQuestion PartnerLinkQuestionOf(const CKundeArray& kunden, int partnerNr);

// The children dialog: the question when the child takes a stored customer's
// data, and the child after the answer (the customer's data when agreed,
// else the customer number it had before).
CStr ChildLinkText(const CKunde& kunde);
CKinder AnsweredChildLink(const CKinder& child, int previousNr, const CKunde& kunde, bool agreed);
// The children dialog's controls: the child's own fields while it is no
// customer, the birthday among them only while its picker's check is set
// (birthdayOn), the OK button for a valid child.
struct ChildControls {
  bool ownData = false;
  bool ok = false;
  bool birthday = false;
};
ChildControls ChildControlsFor(const CKinder& child, bool birthdayOn = false);
// The child's age on the day today and its sign of the zodiac, from the
// birthday the dialog shows or takes.
void DeriveFromBirthday(CKinder& child, const CDatum& birthday, const CDatum& today);

// The title of the children list: "Keine Kinder:", "Ein Kind:", "<n> Kinder:".
CStr ChildrenCaption(int count);

// "1 Umsatzdatenlink", "2 Umsatzdatenlinks".
CStr LinkText(int count, const char* noun);

// The sales and appointments of the customer, which keep the card from being
// deleted.
struct CustomerLinks {
  int sales = 0;
  int appointments = 0;
  int Total() const { return sales + appointments; }
};
CustomerLinks CountLinks(const CDatabaseSet& db, int kundenNr);
// Which of the customer's analyses hold data (their buttons show it).
struct HeldAnalyses {
  bool skin = false;
  bool nutrition = false;
};
HeldAnalyses AnalysesOf(const CKunde& kunde);
// The title of the purchases list, with the data filter's text.
CStr PurchasesCaption(const CDatabaseSet& db);

// The customer numbers the partner list leaves out: the working customer's
// own and those of its children that are customers.
std::vector<int> PartnerExcluded(const CKunde& working, const std::vector<CKinder>& kinder);
// The customer numbers the children dialog offers as the child's own
// customer: every customer but the parent and its partner that is no other
// child's own customer, besides the child's own one.
std::vector<int> ChildCustomerNumbers(const CDatabaseSet& db, const CKinder& child);

// The sale a double click on the purchases list opens: the customer's first
// sale of the marked row's product; a new sale of the customer on a right
// double click or without a marked row.
struct PurchaseSale {
  bool isNew = false;
  CUmsatz sale;
};
PurchaseSale SaleOfPurchaseRow(const CUmsatzArray& umsaetze, const CKunde& working,
                               const std::vector<CKaufListe>& kaeufe, int row, bool rightButton);
// Why a double click on the children list edits no child: a new card is to
// be saved first, or no child is marked; empty when it edits the marked one.
// A new card opens no sale from its purchases either (kSaveNewCardFirst).
inline constexpr const char* kSaveNewCardFirst = "Bitte zuerst die neue Karteikarte speichern";
CStr ChildEditRefusal(bool isNew, bool childMarked);
// Saves the child the children dialog gave: inserted as a new child (stored
// null) or in place of the stored one when it changed. The databases changed
// (DatabaseFlags; none for an unchanged child).
int SaveChild(CDatabaseSet& db, const CKinder* stored, const CKinder& child);

// The customer the card reloads on after the customer analysis: the one
// analysed last while she is stored, else the working customer while he is
// stored, else none (an empty customer).
CKunde AfterAnalysis(const CKundeArray& kunden, const CKunde& last, const CKunde& working);

// The completing edits of the card that gather their own candidates, in the
// order GatherCandidates gives them: first names (of customers, partners and
// children), last names (with birth and partner names and the children's),
// streets, postcodes, towns, jobs and contacts.
enum CompletingEdit { kFirstNames, kLastNames, kStreets, kPostcodes, kTowns, kJobs, kContacts, kCompletingEdits };
// The candidates of every completing edit, from all customers and children;
// each edit's are gathered on a thread of its own (the records are only
// read), as at tens of thousands of customers they took most of the card's
// opening.
std::array<CCompletionCandidates, kCompletingEdits> GatherCandidates(const CDatabaseSet& db);
// The first and the last names alone, as GatherCandidates gives them (the
// children dialog's name edits).
void AddFirstNames(CCompletionCandidates& to, const CDatabaseSet& db);
void AddLastNames(CCompletionCandidates& to, const CDatabaseSet& db);

}  // namespace kunden_karte_rules
