#include "ReminderColumns.h"

#include "ui/CSortListCtrl.h"

namespace reminder_columns {
namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The first three columns of the kinds listing customers by their own record.
std::vector<Column> NameColumns(std::vector<Column> more) {
  std::vector<Column> columns{
      {"Knd.Nr.", 49, kLeft, 1}, {"Vorname", 75, kLeft, 4}, {"Nachname *", 85, kLeft, 5}};
  columns.insert(columns.end(), more.begin(), more.end());
  return columns;
}

const Column kStatus{"Kundenstatus", 117, kLeft, 2};

std::array<KindColumns, kReminderKindCount> MakeKinds() {
  const Column birthday{"Geburtsdatum", 100, kCentre, 6};
  const Column age{"Alter", 40, kCentre, 7};
  return {{
      {NameColumns({birthday, age, kStatus}), {6, 7, 5}, 2},
      {NameColumns({birthday, age, kStatus, {"Bemerkungen", 180, kLeft, 9}}), {6, 7, 5}, 2},
      {{{"Knd.Nr.Kunde", 81, kLeft, 1},
        {"Knd.Nr.Kind", 71, kLeft, 10},
        {"Vorname", 75, kLeft, 11},
        {"Nachname *", 85, kLeft, 12},
        {"Geburtsdatum", 100, kCentre, 13},
        {"Alter", 40, kCentre, 14},
        kStatus},
       {13, 14, 12},
       3},
      {NameColumns({{"Abreisedatum", 98, kCentre, 6},
                    {"Rückkunftdatum", 98, kCentre, 7},
                    {"Reiseziel", 140, kLeft, 8},
                    kStatus}),
       {6, 5, 4},
       2},
      {NameColumns({{"Kunde seit", 84, kCentre, 26}, kStatus}), {26, 5, 4}, 2},
      {NameColumns({{"Hochzeitdatum", 105, kCentre, 22}, kStatus}), {22, 5, 4}, 2},
      {NameColumns({{"Aufbr.Datum", 93, kCentre, 13},
                    kStatus,
                    {"Best.Nr.", 55, kLeft, 6},
                    {"Artikelbezeichnung", 260, kLeft, 7}}),
       {13, 5, 4},
       2},
      {NameColumns({{"Nächster Kontakttermin", 145, kCentre, 25}, kStatus}), {25, 5, 4}, 2},
      {NameColumns({{"Geplantes Termindatum", 146, kCentre, 7}, kStatus}), {7, 5, 4}, 2},
      {NameColumns({{"Letztes Termindatum", 132, kCentre, 27}, kStatus}), {27, 5, 4}, 2},
  }};
}

}  // namespace

const KindColumns& Of(int kind) {
  static const std::array<KindColumns, kReminderKindCount> kinds = MakeKinds();
  const int k = kind >= 0 && kind < kReminderKindCount ? kind : 0;
  return kinds[static_cast<std::size_t>(k)];
}

void Insert(CSortListCtrl& list, int kind) {
  const KindColumns& def = Of(kind);
  std::vector<int> fields;
  for (const Column& column : def.columns) {
    list.InsertColumn(list.GetColumnCount(), CStr(column.title), column.alignment, column.width);
    fields.push_back(column.field);
  }
  list.SetColumnFields(fields);
  list.GetSortKeys().Set(def.sortFields[0], def.sortFields[1], def.sortFields[2], 1, 1, 1);
  list.SetTypeAheadColumn(def.typeAheadColumn);
}

}  // namespace reminder_columns
