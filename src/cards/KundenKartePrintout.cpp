#include "KundenKartePrintout.h"

#include <array>
#include <functional>

#include "database/set/CDatabaseSet.h"
#include "platform/Platform.h"
#include "platform/Profile.h"
#include "records/AnalysisTables.h"
#include "records/GlobalConstants.h"
#include "records/RecordTemplates.h"
#include "ui/CWaitCursor.h"
#include "ui/PrintGeometry.h"

namespace kunden_karte_printout {

namespace {

using card_printout::CardBlock;

constexpr const char* kSection = "KunDlg";
constexpr const char* kMaskValue = "KunPrtMode";
constexpr const char* kBirthdayFormat = "%d.%m.%Y";

// Customer fields: the data block, the indicator block, the remarks.
constexpr int kFirstDataField = 1;
constexpr int kLastDataField = 34;
constexpr int kBirthdayField = 15;
constexpr int kPartnerBirthdayField = 21;
constexpr int kRemarksField = 35;
constexpr int kFirstIndicatorField = 36;
constexpr int kLastIndicatorField = 59;
// Child fields of the children block.
constexpr std::array<int, 5> kChildFields{10, 11, 12, 13, 16};
constexpr int kChildBirthdayField = 13;
// Purchase-row fields of the product table.
constexpr std::array<int, 6> kPurchaseFields{6, 7, 10, 12, 13, 14};
// Vacation fields of the vacation table; sorted by departure, latest first.
constexpr std::array<int, 4> kVacationFields{6, 7, 8, 9};
constexpr int kDepartureField = 6;
// Presented-group columns; sorted by group number.
constexpr std::array<int, 5> kGroupFields{1, 2, 3, 4, 5};
constexpr int kGroupNumberField = 4;

// The sections by their bit.
enum Section : int {
  kDataSection,
  kIndicatorsSection,
  kRemarksSection,
  kChildrenSection,
  kProductsSection,
  kSkinSection,
  kHealthSection,
  kGroupsSection,
  kVacationsSection,
};

struct ColumnHead {
  const char* title;
  int alignment;
};

constexpr std::array<ColumnHead, 6> kPurchaseColumns{{
    {"Best.Nr.", kAlignLeft},
    {"Artikelbezeichnung", kAlignLeft},
    {"Einh.", kAlignRight},
    {"Letzter Kauf", kAlignCenter},
    {"Aufbrauchdatum", kAlignCenter},
    {"Bemerkungen", kAlignLeft},
}};

constexpr std::array<ColumnHead, 5> kGroupColumns{{
    {"Letzter Termin", kAlignLeft},
    {"Terminstatus", kAlignLeft},
    {"Terminanzahl", kAlignCenter},
    {"Grp.Nr.", kAlignCenter},
    {"Produkgruppenbezeichnung", kAlignLeft},
}};

constexpr std::array<int, 4> kVacationAlignments{kAlignCenter, kAlignCenter, kAlignLeft,
                                                 kAlignLeft};

bool Has(int mask, Section section) { return (mask & (1 << section)) != 0; }

CStr Label(int type, int field) { return GlobalConstants::Get().FieldLabel(type, field) + ":"; }

// A block with one unlabelled row of text.
CPrintSection TextBlock(const CStr& heading, const CStr& text) {
  CPrintSection section(kAlignLeft, heading);
  section.AddRow(CStr(), text);
  return section;
}

CPrintSection CustomerBlock(const CStr& title, const CKunde& kunde) {
  CPrintSection section(kAlignLeft, title + " - Kundendaten");
  for (int field = kFirstDataField; field <= kLastDataField; ++field) {
    CStr text = kunde.GetFieldText(field);
    if (field == kBirthdayField) text = kunde.GetGeburtsdatum().FormatBirthday(kBirthdayFormat);
    if (field == kPartnerBirthdayField) {
      text = kunde.GetPartnerGeburtsdatum().FormatBirthday(kBirthdayFormat);
    }
    section.AddRow(Label(kKunde, field), text);
  }
  return section;
}

CPrintSection ChildBlock(const CStr& title, const CKinder& kind) {
  CPrintSection section(kAlignLeft, title + " - Kinderdaten");
  for (const int field : kChildFields) {
    section.AddRow(Label(kKinder, field),
                   field == kChildBirthdayField
                       ? kind.GetGeburtsdatum().FormatBirthday(kBirthdayFormat)
                       : kind.GetFieldText(field));
  }
  return section;
}

template <std::size_t N>
CPrintTable TableWithColumns(const CStr& heading, const std::array<ColumnHead, N>& columns) {
  CPrintTable table(static_cast<int>(N), heading);
  for (std::size_t c = 0; c < N; ++c) {
    table.SetColumn(static_cast<int>(c), CStr(columns[c].title), columns[c].alignment);
  }
  return table;
}

// One row per record: the texts of the fields, column by column.
template <typename T, std::size_t N>
void AddRows(CPrintTable& table, const std::vector<T>& rows, const std::array<int, N>& fields) {
  for (const T& row : rows) {
    for (std::size_t c = 0; c < N; ++c) {
      table.AddCell(static_cast<int>(c), row.GetFieldText(fields[c]));
    }
  }
}

CPrintTable PurchaseTable(const CDatabaseSet& db, const CStr& title,
                          const std::vector<CKaufListe>& kaeufe) {
  CPrintTable table = TableWithColumns(
      title + " - Verwendete Produkte (" + db.DatFilter.GetText(CDatabaseData::kDataFilter) + ")",
      kPurchaseColumns);
  AddRows(table, kaeufe, kPurchaseFields);
  return table;
}

// Item i's text and whether it is marked.
struct CheckEntry {
  CStr text;
  bool marked;
};

// The groups of the table with their items, item i as entry(i).
CPrintTableEx CheckTable(const CStr& heading, const GroupedTextTable& texts,
                         const std::function<CheckEntry(int)>& entry) {
  CPrintTableEx table(texts.GroupCount(), heading);
  for (int group = 0; group < texts.GroupCount(); ++group) {
    table.SetColumn(group, texts.captions[static_cast<std::size_t>(group)]);
    const int first = texts.FirstItem(group);
    for (int item = first; item < first + texts.RunLength(group); ++item) {
      const CheckEntry e = entry(item);
      table.AddCell(group, e.text, e.marked ? 1 : 0);
    }
  }
  return table;
}

// The item's own text, marked by the flag test.
std::function<CheckEntry(int)> FlagEntries(const GroupedTextTable& texts,
                                           std::function<bool(int)> flag) {
  return [items = texts.items, flag = std::move(flag)](int item) {
    return CheckEntry{items[static_cast<std::size_t>(item)], flag(item)};
  };
}

void AddSkinBlocks(std::vector<CardBlock>& blocks, const CStr& title, const CKundeSkinData& skin) {
  blocks.emplace_back(
      CheckTable(title + " - Informationen zur Schminkberatung", MakeupTable(),
                 FlagEntries(MakeupTable(), [&skin](int i) { return skin.GetMakeupFlag(i); })));
  blocks.emplace_back(
      CheckTable(title + " - Informationen zum Hautbild", SkinTable(),
                 FlagEntries(SkinTable(), [&skin](int i) { return skin.GetHautbildFlag(i); })));
  blocks.emplace_back(TextBlock(title + " - Bemerkungen und Wuschhautbild", skin.GetNotiz()));
}

CPrintSection BodyBlock(const CStr& title, const CKundeHealthData& health) {
  CPrintSection section(kAlignLeft, title + " - Angaben zu Körpermaß");
  section.AddRow(CStr("Grösse [cm]:"), CStr::CStr_FromInt(health.GetGroesse(), "%d"));
  section.AddRow(CStr("Gewicht [kg]:"), CStr::CStr_FromInt(health.GetGewicht(), "%d"));
  section.AddRow(CStr("Body Mass Index:"), CStr::CStr_FromInt(health.GetBMI(), "%d"));
  return section;
}

void AddHealthBlocks(std::vector<CardBlock>& blocks, const CStr& title,
                     const CKundeHealthData& health) {
  blocks.emplace_back(
      TextBlock(title + " - Erstanalyse, Veränderungen und Bemerkungen", health.GetNotiz()));
  blocks.emplace_back(BodyBlock(title, health));
  blocks.emplace_back(CheckTable(
      title + " - Informationen zur Lebenssituation", NutritionTable(),
      FlagEntries(NutritionTable(), [&health](int i) { return health.GetAussageFlag(i); })));
  blocks.emplace_back(CheckTable(title + " - Informationen zum Ernährungsverhalten", FoodTable(),
                                 [&health](int item) {
                                   const int counter = health.GetZaehler(item);
                                   return CheckEntry{FoodItemText(item, counter), counter != 0};
                                 }));
}

CPrintTable PresentedGroupsTable(const CDatabaseSet& db, const CStr& title, int kundenNr) {
  std::vector<CTerminCardRow> rows = db.GetPresentedGruppen(kundenNr, CDatabaseData::kDataFilter);
  if (rows.size() >= 2) {
    QuickSortRecords(rows, 0, static_cast<int>(rows.size()) - 1,
                     CSortKeys(kGroupNumberField, 0, 0, 1, 1, 1));
  }
  CPrintTable table = TableWithColumns(
      title + " - " + db.GetGruppenSummaryCaption(CDatabaseData::kDataFilter), kGroupColumns);
  AddRows(table, rows, kGroupFields);
  return table;
}

CPrintTable VacationTable(const CDatabaseSet& db, const CStr& title, int kundenNr) {
  std::vector<CUrlaub> rows = db.GetUrlaubeOfKunde(kundenNr);
  if (rows.size() >= 2) {
    QuickSortRecords(rows, 0, static_cast<int>(rows.size()) - 1,
                     CSortKeys(kDepartureField, 0, 0, -1, 1, 1));
  }
  CPrintTable table(
      static_cast<int>(kVacationFields.size()),
      title + " - Kundenurlaubsliste (" + db.DatFilter.GetText(CDatabaseData::kDataFilter) + ")");
  for (std::size_t c = 0; c < kVacationFields.size(); ++c) {
    table.SetColumn(static_cast<int>(c),
                    GlobalConstants::Get().FieldLabel(kUrlaub, kVacationFields[c]),
                    kVacationAlignments[c]);
  }
  AddRows(table, rows, kVacationFields);
  return table;
}

}  // namespace

int LoadMask() { return Platform::GetProfile().GetInt(kSection, kMaskValue, -1) & kAllSections; }

void StoreMask(int mask) { Platform::GetProfile().WriteInt(kSection, kMaskValue, mask); }

CStr Title(const CKunde& kunde) { return CStr("Kundenkarteikarte Nr. ") + kunde.GetFieldText(1); }

std::vector<CardBlock> MakeBlocks(const CDatabaseSet& db, const CardContent& card, int mask) {
  const CStr title = Title(card.kunde);
  std::vector<CardBlock> blocks;
  if (Has(mask, kDataSection)) blocks.emplace_back(CustomerBlock(title, card.kunde));
  if (Has(mask, kIndicatorsSection)) {
    blocks.emplace_back(card_printout::FieldBlock(
        card.kunde, kAlignRight, title + " - Umsatzzahlen und Performance Indikatoren",
        kFirstIndicatorField, kLastIndicatorField));
  }
  if (Has(mask, kRemarksSection)) {
    blocks.emplace_back(
        TextBlock(title + " - " + GlobalConstants::Get().FieldLabel(kKunde, kRemarksField),
                  card.kunde.GetBemerkungen()));
  }
  if (Has(mask, kChildrenSection)) {
    for (const CKinder& kind : card.kinder) blocks.emplace_back(ChildBlock(title, kind));
  }
  if (Has(mask, kProductsSection)) blocks.emplace_back(PurchaseTable(db, title, card.kaeufe));
  if (Has(mask, kSkinSection)) AddSkinBlocks(blocks, title, card.kunde.GetSkinData());
  if (Has(mask, kHealthSection)) AddHealthBlocks(blocks, title, card.kunde.GetHealthData());
  if (Has(mask, kGroupsSection))
    blocks.emplace_back(PresentedGroupsTable(db, title, card.kunde.GetKundenNr()));
  if (Has(mask, kVacationsSection))
    blocks.emplace_back(VacationTable(db, title, card.kunde.GetKundenNr()));
  return blocks;
}

bool Print(const CDatabaseSet& db, const CardContent& card, int mask, QWidget* parent) {
  if ((mask & kAllSections) == 0) return false;
  std::vector<CardBlock> blocks;
  {
    CWaitCursor wait;
    blocks = MakeBlocks(db, card, mask);
  }
  // The key figures name their periods in every page header.
  const CStr heading = Has(mask, kIndicatorsSection) ? db.GetPeriodText() : CStr();
  return card_printout::Print(Title(card.kunde), heading, std::move(blocks), parent);
}

}  // namespace kunden_karte_printout
