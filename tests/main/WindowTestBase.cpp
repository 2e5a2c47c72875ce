#include "WindowTestBase.h"

#include "app/CPelkDoc.h"
#include "app/DocumentCommands.h"
#include "database/set/CDatabaseSet.h"
#include "database/slots/DatabaseFlags.h"
#include "records/CDateWindow.h"
#include "records/CDatum.h"
#include "records/CUrlaub.h"
#include "records/CZielPlan.h"
#include "records/RecordType.h"

namespace {

// A few records with long texts and figures, as the cards and lists show them.
void AddRecords(CDatabaseSet& db) {
  CGruppe gruppe;
  gruppe.SetGruppenNr(2);
  gruppe.SetName(CStr("Körperpflege"));
  gruppe.SetStatus(1);
  db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
  gruppe.SetGruppenNr(1);
  gruppe.SetName(CStr("Gesichtspflege und Reinigung für empfindliche Haut"));
  db.InsertRecord(db.Gruppen, gruppe, false, kDbGruppen);
  CProdukt produkt;
  produkt.SetBestellNr(CStr("100200"));
  produkt.SetBezeichnung(CStr("Reinigungsmilch für trockene und empfindliche Haut, 200 ml"));
  produkt.SetStatus(1);
  produkt.SetGruppenNr(1);
  produkt.SetGruppenName(gruppe.GetName());
  produkt.SetVerkaufspreis(1234.5);
  db.InsertRecord(db.Produkte, produkt, false, kDbProdukte);
  for (int i = 0; i < 3; ++i) {
    CKunde kunde;
    kunde.SetKundenNr(10000 + i);
    kunde.SetStatus(1);
    kunde.SetAnrede(0);
    kunde.SetVorname(CStr("Maria-Magdalena Theresia"));
    kunde.SetNachname(CStr("Oberhuber-Schwarzenberger"));
    kunde.SetStrasse(CStr("Obere Hauptstraße 123/4/56"));
    kunde.SetOrt(CStr("Sankt Johann im Pongau"));
    kunde.SetPlz(CStr("60311"));
    // The widest numbers in use: a five-digit area code, a business
    // number with an extension.
    kunde.SetTelefon1(CStr("07242 8295660"));
    kunde.SetTelefon2(CStr("0171 7757639"));
    kunde.SetTelefon3(CStr("02252 109331-34"));
    db.InsertRecord(db.Kunden, kunde, false, kDbKunden);
  }
  CUrlaub urlaub;
  urlaub.SetKundenNr(10000);
  urlaub.SetAbreise(CDatum(2026, 7, 26));
  urlaub.SetRueckkunft(CDatum(2026, 7, 29));
  db.InsertRecord(db.Urlaube, urlaub, false, kDbUrlaube);
  CUmsatz umsatz;
  umsatz.SetKundenNr(10000);
  umsatz.SetStatus(1);
  umsatz.SetBestellNr(produkt.GetBestellNr());
  umsatz.SetArtikelBezeichnung(produkt.GetBezeichnung());
  umsatz.SetGruppenNr(1);
  umsatz.SetKaufDatum(CDatum(2026, 1, 10));
  umsatz.SetEinheiten(2);
  umsatz.SetVerkaufsPreis(1234.5);
  umsatz.SetGesamtBetrag(2469);
  db.InsertRecord(db.Umsaetze, umsatz, false, kDbUmsaetze);
  // A plan of this year, running now.
  for (int month = 1; month <= 12; ++month) {
    CZielPlan plan;
    plan.SetName(CStr("Jahresplan mit einem langen Namen"));
    plan.SetZeitraum(CDateWindow(CDatum(2026, 1, 1), CDatum(2026, 12, 31, 23, 59, 59)));
    plan.SetStatus(CZielPlan::kCurrent);
    plan.SetMonat(CDatum(2026, month, 1));
    plan.SetUmsatzZiel(12000.0);
    plan.SetUmsatz(CZielPlan::kPlan, 1000.0);
    db.InsertRecord(db.ZielPlaene, plan, false, kDbZielPlaene);
  }
  // Written, which derives the links and the figures of the periods.
  ASSERT_TRUE(db.SaveDatabases(kDbAll));
}

}  // namespace

WindowTestBase::WindowTestBase() : oldDir_(std::filesystem::current_path()) {
  std::filesystem::current_path(programDir_.Path());
}

WindowTestBase::~WindowTestBase() { std::filesystem::current_path(oldDir_); }

void WindowTestBase::StartWithRecords(FullApp& app) {
  WriteEmptyDatabases();
  ASSERT_TRUE(app.InitInstance());
  CPelkDoc* doc = app.GetDocument();
  ASSERT_NO_FATAL_FAILURE(AddRecords(doc->Databases));
  document_commands::OnShowList(*doc, kKunde);
}
