#pragma once

#include <sqlite3.h>

#include <string>

#include "database/set/CDatabaseSet.h"

// The benchmarks' peer: the sales, customers and products of a database set
// copied into an in-memory SQLite database, and the sales list asked of it as
// a query. The tables carry the keys the joins use (customer number, order
// number without regard to case) and an index on the purchase date, which the
// data filter's date range selects by.
class SqlitePeer {
 public:
  // One row of the sales list's order: purchase date descending, customer
  // number, order number.
  struct OrderKey {
    double kaufDatum = 0;
    int kundenNr = 0;
    std::string bestellNr;
  };

  // What one run of the query returned.
  struct Result {
    int rows = 0;
    long long checksum = 0;  // sums what was read, so no column goes unread
  };

  // Copies the three databases; throws std::runtime_error when SQLite fails.
  explicit SqlitePeer(const CDatabaseSet& set);
  ~SqlitePeer();
  SqlitePeer(const SqlitePeer&) = delete;
  SqlitePeer& operator=(const SqlitePeer&) = delete;

  // The sales list under a customer status mask and the years fromYear ..
  // toYear of the purchase date, joined with its customers and products and
  // ordered like the list; every column of every row is read.
  Result QueryUmsatzListe(int kundenMask, int fromYear, int toYear);
  // The same query; calls sink(key) for each row in the order returned.
  template <typename Sink>
  void ForEachOrderKey(int kundenMask, int fromYear, int toYear, Sink sink);

 private:
  void Execute(const char* sql);
  void Load(const CDatabaseSet& set);
  // Binds the filter to the prepared query and resets it.
  void BindFilter(int kundenMask, int fromYear, int toYear);
  [[noreturn]] void Fail(const std::string& what) const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* query_ = nullptr;
};

template <typename Sink>
void SqlitePeer::ForEachOrderKey(int kundenMask, int fromYear, int toYear, Sink sink) {
  BindFilter(kundenMask, fromYear, toYear);
  int rc = 0;
  while ((rc = sqlite3_step(query_)) == SQLITE_ROW) {
    OrderKey key;
    key.kundenNr = sqlite3_column_int(query_, 0);
    key.bestellNr.assign(reinterpret_cast<const char*>(sqlite3_column_text(query_, 5)),
                         static_cast<std::size_t>(sqlite3_column_bytes(query_, 5)));
    key.kaufDatum = sqlite3_column_double(query_, 10);
    sink(key);
  }
  if (rc != SQLITE_DONE) Fail("query");
}
