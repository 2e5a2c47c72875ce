#include "SqlitePeer.h"

#include <stdexcept>

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE kunden (
  kundennr INTEGER PRIMARY KEY,
  status INTEGER NOT NULL,
  anrede INTEGER NOT NULL,
  vorname TEXT NOT NULL,
  nachname TEXT NOT NULL);
CREATE TABLE produkte (
  bestellnr TEXT PRIMARY KEY COLLATE NOCASE,
  bezeichnung TEXT NOT NULL,
  gruppennr INTEGER NOT NULL,
  gruppe TEXT NOT NULL);
CREATE TABLE umsaetze (
  kundennr INTEGER NOT NULL,
  bestellnr TEXT NOT NULL COLLATE NOCASE,
  termin REAL,
  kaufdatum REAL,
  einheiten REAL NOT NULL,
  preis REAL NOT NULL,
  dauer INTEGER NOT NULL,
  erhalten INTEGER NOT NULL,
  bemerkungen TEXT NOT NULL);
)";

constexpr const char* kIndexes = "CREATE INDEX umsaetze_kaufdatum ON umsaetze (kaufdatum);";

// The sales list: the sale with its customer's status and name and its
// product's name and group, the total computed; the list's default order.
constexpr const char* kUmsatzListe = R"(
SELECT u.kundennr, k.status, k.anrede, k.vorname, k.nachname,
       u.bestellnr, p.bezeichnung, p.gruppennr, p.gruppe,
       u.termin, u.kaufdatum, u.einheiten, u.preis, round(u.einheiten * u.preis, 2),
       u.dauer, u.erhalten, u.bemerkungen
FROM umsaetze u
JOIN kunden k ON k.kundennr = u.kundennr
LEFT JOIN produkte p ON p.bestellnr = u.bestellnr
WHERE u.kaufdatum >= ?1 AND u.kaufdatum <= ?2 AND (k.status & ?3) != 0
ORDER BY u.kaufdatum DESC, u.kundennr, u.bestellnr
)";

constexpr int kColumns = 17;

// A date as stored in the table: its value when valid, else NULL (never in a
// date range, like the program's missing dates). The values order like the
// dates for every day from 30 December 1899 on, which holds all the
// generated sales.
void BindDate(sqlite3_stmt* statement, int index, const CDatum& date) {
  if (date.IsValid()) {
    sqlite3_bind_double(statement, index, date.GetValue());
  } else {
    sqlite3_bind_null(statement, index);
  }
}

void BindText(sqlite3_stmt* statement, int index, const CStr& text) {
  sqlite3_bind_text(statement, index, text.Bytes().data(), text.GetLength(), SQLITE_STATIC);
}

}  // namespace

SqlitePeer::SqlitePeer(const CDatabaseSet& set) {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) Fail("open");
  Execute(kSchema);
  Load(set);
  Execute(kIndexes);
  Execute("ANALYZE;");
  if (sqlite3_prepare_v2(db_, kUmsatzListe, -1, &query_, nullptr) != SQLITE_OK) Fail("prepare");
}

SqlitePeer::~SqlitePeer() {
  sqlite3_finalize(query_);
  sqlite3_close(db_);
}

void SqlitePeer::Fail(const std::string& what) const {
  throw std::runtime_error("SQLite " + what + ": " + (db_ ? sqlite3_errmsg(db_) : "no database"));
}

void SqlitePeer::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message ? message : "";
    sqlite3_free(message);
    throw std::runtime_error("SQLite: " + text);
  }
}

namespace {

// A prepared insert that runs once per record.
class Inserter {
 public:
  Inserter(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("SQLite prepare: ") + sqlite3_errmsg(db));
    }
  }
  ~Inserter() { sqlite3_finalize(statement_); }
  Inserter(const Inserter&) = delete;
  Inserter& operator=(const Inserter&) = delete;

  sqlite3_stmt* Get() const { return statement_; }
  void Run(sqlite3* db) {
    if (sqlite3_step(statement_) != SQLITE_DONE) {
      throw std::runtime_error(std::string("SQLite insert: ") + sqlite3_errmsg(db));
    }
    sqlite3_reset(statement_);
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

void SqlitePeer::Load(const CDatabaseSet& set) {
  Execute("BEGIN;");
  Inserter kunde(db_, "INSERT INTO kunden VALUES (?1, ?2, ?3, ?4, ?5)");
  for (int i = 0; i < set.Kunden.GetCount(); ++i) {
    const CKunde& k = set.Kunden.At(i);
    sqlite3_stmt* s = kunde.Get();
    sqlite3_bind_int(s, 1, k.GetKundenNr());
    sqlite3_bind_int(s, 2, k.GetStatus());
    sqlite3_bind_int(s, 3, k.GetAnrede());
    BindText(s, 4, k.GetVorname());
    BindText(s, 5, k.GetNachname());
    kunde.Run(db_);
  }
  Inserter produkt(db_, "INSERT INTO produkte VALUES (?1, ?2, ?3, ?4)");
  for (int i = 0; i < set.Produkte.GetCount(); ++i) {
    const CProdukt& p = set.Produkte.At(i);
    sqlite3_stmt* s = produkt.Get();
    BindText(s, 1, p.GetBestellNr());
    BindText(s, 2, p.GetBezeichnung());
    sqlite3_bind_int(s, 3, p.GetGruppenNr());
    BindText(s, 4, p.GetGruppenName());
    produkt.Run(db_);
  }
  Inserter umsatz(db_, "INSERT INTO umsaetze VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  for (int i = 0; i < set.Umsaetze.GetCount(); ++i) {
    const CUmsatz& u = set.Umsaetze.At(i);
    sqlite3_stmt* s = umsatz.Get();
    sqlite3_bind_int(s, 1, u.GetKundenNr());
    BindText(s, 2, u.GetBestellNr());
    BindDate(s, 3, u.GetTerminDatum());
    BindDate(s, 4, u.GetKaufDatum());
    sqlite3_bind_double(s, 5, u.GetEinheiten());
    sqlite3_bind_double(s, 6, u.GetVerkaufsPreis());
    sqlite3_bind_int(s, 7, u.GetVerbrauchsDauer());
    sqlite3_bind_int(s, 8, u.GetBetragErhalten() ? 1 : 0);
    BindText(s, 9, u.GetBemerkungen());
    umsatz.Run(db_);
  }
  Execute("COMMIT;");
}

void SqlitePeer::BindFilter(int kundenMask, int fromYear, int toYear) {
  sqlite3_reset(query_);
  BindDate(query_, 1, CDatum(fromYear, 1, 1));
  BindDate(query_, 2, CDatum(toYear, 12, 31, 23, 59, 59));
  sqlite3_bind_int(query_, 3, kundenMask);
}

SqlitePeer::Result SqlitePeer::QueryUmsatzListe(int kundenMask, int fromYear, int toYear) {
  BindFilter(kundenMask, fromYear, toYear);
  Result result;
  int rc = 0;
  while ((rc = sqlite3_step(query_)) == SQLITE_ROW) {
    ++result.rows;
    for (int c = 0; c < kColumns; ++c) {
      switch (sqlite3_column_type(query_, c)) {
        case SQLITE_INTEGER: result.checksum += sqlite3_column_int64(query_, c); break;
        case SQLITE_FLOAT:
          result.checksum += static_cast<long long>(sqlite3_column_double(query_, c));
          break;
        case SQLITE_TEXT: {
          const unsigned char* text = sqlite3_column_text(query_, c);
          const int bytes = sqlite3_column_bytes(query_, c);
          result.checksum += bytes + (bytes > 0 ? text[0] : 0);
          break;
        }
        default: break;
      }
    }
  }
  if (rc != SQLITE_DONE) Fail("query");
  return result;
}
