#include "records/GlobalConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "text/CStr.h"
#include "records/FieldTexts.h"
#include "records/RecordType.h"

namespace {

const GlobalConstants& Constants() { return GlobalConstants::Get(); }

bool EndsWith(const CStr& text, const CStr& tail) {
  const std::string& bytes = text.Bytes();
  const std::string& end = tail.Bytes();
  return bytes.size() >= end.size() && bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

constexpr std::array<int, kRecordTypeCount> kFieldCounts = {60, 34, 18, 10, 28, 15, 17, 15, 10, 47};

}  // namespace

TEST(GlobalConstants, EdgeCasesOfTheFixedTables) {
  const GlobalConstants& c = Constants();
  EXPECT_EQ(c.CurrencySuffix.Bytes(), "[\x80]");
  EXPECT_EQ(c.FieldLabels[1 * 60 + 7].Bytes(), "Verkaufspreis [\x80]");
  EXPECT_EQ(c.FieldLabels[0 * 60 + 0], CStr("(Kein)"));
  EXPECT_TRUE(c.FieldLabels[3 * 60 + 12].IsEmpty());
  EXPECT_TRUE(c.FieldHeaders[3 * 60 + 12].IsEmpty());
  for (int type : {kGebListe, kKaufListe}) {
    EXPECT_TRUE(c.DatabaseFileNames[type].IsEmpty()) << type;
    EXPECT_TRUE(c.DatabaseMagics[type].IsEmpty()) << type;
  }
  EXPECT_EQ(c.MonthNames[0].Bytes(), "J\xE4nner");
}

TEST(GlobalConstants, TabOfRecordTypeInvertsTheTabOrder) {
  const std::array<int, kRecordTypeCount> expected = {0, 6, 8, 2, 7, 3, 1, 4, 5, 9};
  for (int type = 0; type < kRecordTypeCount; ++type) {
    EXPECT_EQ(Constants().TabOfRecordType(type), expected[type]) << type;
    EXPECT_EQ(Constants().ListTabOrder[expected[type]], type) << type;
  }
  EXPECT_EQ(Constants().TabOfRecordType(kRecordTypeCount), -1);
}

TEST(FieldTexts, EveryTypeFillsExactlyItsFieldSlots) {
  const GlobalConstants& c = Constants();
  for (int type = 0; type < kRecordTypeCount; ++type) {
    SCOPED_TRACE(type);
    EXPECT_EQ(c.ListFieldCounts[type], kFieldCounts[type]);
    EXPECT_EQ(c.FieldLabel(type, 0), CStr("(Kein)"));
    EXPECT_EQ(c.FieldHeader(type, 0), CStr("\nZeile"));
    for (int field = 0; field < kFieldSlots; ++field) {
      const CStr& label = c.FieldLabel(type, field);
      const CStr& header = c.FieldHeader(type, field);
      if (field < kFieldCounts[type]) {
        EXPECT_FALSE(label.IsEmpty()) << field;
        EXPECT_EQ(std::count(header.Bytes().begin(), header.Bytes().end(), '\n'), 1) << field;
        EXPECT_EQ(label.Find('\n'), -1) << field;
      } else {
        EXPECT_TRUE(label.IsEmpty()) << field;
        EXPECT_TRUE(header.IsEmpty()) << field;
      }
    }
  }
}

TEST(FieldTexts, FieldsOutsideTheTableGiveEmptyTexts) {
  const GlobalConstants& c = Constants();
  EXPECT_TRUE(c.FieldLabel(-1, 1).IsEmpty());
  EXPECT_TRUE(c.FieldLabel(kRecordTypeCount, 1).IsEmpty());
  EXPECT_TRUE(c.FieldHeader(0, kFieldSlots).IsEmpty());
  EXPECT_TRUE(c.FieldHeader(0, -1).IsEmpty());
}

TEST(FieldTexts, LabelsAndTitlesOfSelectedFields) {
  struct Case {
    int type;
    int field;
    const char* label;
    const char* title;
  };
  const Case cases[] = {
      {kKunde, 1, "Kundennummer", "Kunden-\nnummer"},
      {kKunde, 7, "Strasse/Adresse", "Strasse\nAdresse"},
      {kKunde, 9, "Wohnort", "\nWohnort"},
      {kKunde, 28, "Jüngster fixierter Termin", "Jüngster fix-\nierter Termin"},
      {kKunde, 36, "Umsatz BZR1 [€]", "Umsatz\nBZR1 [€]"},
      {kKunde, 39, "Steigerung Umsatz [%]", "Steigerung\nUmsatz [%]"},
      {kKunde, 54, "Differenz Mittl. Terminumsatz [€]", "Diff. Mittl. Ter-\nminums. [€]"},
      {kKunde, 59, "Steigerung Nachbestellanteil [%]", "Steig. Nachbe-\nstellanteil [%]"},
      {kProdukt, 1, "Bestellnummer", "Bestell-\nnummer"},
      {kProdukt, 5, "Produktgruppenummer", "Produkt-\ngruppennr."},
      {kProdukt, 7, "Verkaufspreis [€]", "Verkaufs-\npreis [€]"},
      {kProdukt, 9, "Punktewert", "Punkte-\nwert"},
      {kProdukt, 10, "Mehrwertsteuersatz [%]", "Mwst.\n[%]"},
      {kProdukt, 13, "Wert Demowarenbestand [€]", "Wert Demowa-\nrenbestand [€]"},
      {kProdukt, 33, "Steigerung Kundenanzahl [%]", "Steig. Kun-\ndenanz. [%]"},
      {kUmsatz, 1, "Kundennummer", "Kunden-\nnummer"},
      {kUmsatz, 8, "Produktgruppennummer", "Produkt-\ngruppennr."},
      {kUmsatz, 13, "Verkaufspreis pro Einheit [€]", "Verkaufspreis\npro Einh. [€]"},
      {kUmsatz, 15, "Geschätzte Verbrauchsdauer [Tage]", "Geschätzte Ver-\nbrauchsd. [Tage]"},
      {kUmsatz, 17, "Bemerkungen", "\nBemerkungen"},
      {kGebListe, 1, "Kundennummer", "Kunden-\nnummer"},
      {kGebListe, 3, "Anrede", "\nAnrede"},
      {kGebListe, 7, "Alter [Jahre]", "Alter\n[Jahre]"},
      {kGebListe, 9, "Bemerkungen", "\nBemerkungen"},
      {kGruppe, 1, "Produktgruppennummer", "Produkt-\ngruppennr."},
      {kGruppe, 8, "Umsatz BZR1 [€]", "Umsatz\nBZR1 [€]"},
      {kGruppe, 22, "Differenz Nachbestellanteil [%]", "Diff. Nachbe-\nstellanteil [%]"},
      {kGruppe, 27, "Steigerung Kundenanzahl [%]", "Steig. Kun-\ndenanz. [%]"},
      {kKaufListe, 1, "Kundennummer", "Kunden-\nnummer"},
      {kKaufListe, 8, "Produktgruppenummer", "Produkt-\ngruppennr."},
      {kKaufListe, 11, "Umsatz [€]", "Umsatz\n[€]"},
      {kKaufListe, 13, "Voraussichtliches Aufbrauchdatum", "Voraussichtliches\nAufbrauchdatum"},
      {kKaufListe, 14, "Bemerkungen", "\nBemerkungen"},
      {kKinder, 1, "Kundennummer", "Kunden-\nnummer"},
      {kKinder, 10, "Kundennummer Kind", "Kundennr.\nKind"},
      {kKinder, 14, "Alter [Jahre]", "Alter\n[Jahre]"},
      {kKinder, 16, "Bemerkungen", "\nBemerkungen"},
      {kTermin, 1, "Kundennummer", "Kunden-\nnummer"},
      {kTermin, 9, "Terminumsatz [€]", "Terminum-\nsatz [€]"},
      {kTermin, 11, "Vorgestellte Produktgruppenbezeichn.",
       "Vorgestellte Produkt-\ngruppenbezeichnungen"},
      {kTermin, 14, "Bemerkungen", "\nBemerkungen"},
      {kUrlaub, 1, "Kundennummer", "Kunden-\nnummer"},
      {kUrlaub, 7, "Rückkunftdatum", "Rückkunft-\ndatum"},
      {kUrlaub, 9, "Bemerkungen", "\nBemerkungen"},
      {kZielPlan, 1, "Zielname", "Ziel-\nname"},
      {kZielPlan, 6, "Umsatzziel [€]", "Umsatz-\nziel [€]"},
      {kZielPlan, 8, "Neukundenziel", "Neukun-\ndenziel"},
      {kZielPlan, 18, "Differenz Summe Umsatz [€]", "Diff. Summe\nUmsatz [€]"},
      {kZielPlan, 19, "Erreichte Summe Umsatz [%]", "Erreichte Sum-\nme Umsatz [%]"},
      {kZielPlan, 43, "Erreichte Summe Geschäftspartner [%]",
       "Erreichte Summe\nGeschäftspartner [%]"},
      {kZielPlan, 46, "Bemerkungen zum Zielplan", "Bemerkungen\nzum Zielplan"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Constants().FieldLabel(c.type, c.field).ToUtf8(), c.label) << c.type << "/" << c.field;
    EXPECT_EQ(Constants().FieldHeader(c.type, c.field).ToUtf8(), c.title) << c.type << "/" << c.field;
  }
}

TEST(FieldTexts, MoneyFieldsEndInTheGivenSuffixInLabelAndTitleAlike) {
  FieldTextTable labels;
  FieldTextTable headers;
  labels.fill(CStr("left over"));
  headers.fill(CStr("left over"));
  const CStr suffix("[öS]");
  FillFieldTexts(labels, headers, suffix);

  EXPECT_EQ(labels[kProdukt * 60 + 7].ToUtf8(), "Verkaufspreis [öS]");
  EXPECT_EQ(headers[kKaufListe * 60 + 11].ToUtf8(), "Umsatz\n[öS]");
  EXPECT_EQ(labels[kProdukt * 60 + 9].ToUtf8(), "Punktewert");
  EXPECT_TRUE(labels[kGebListe * 60 + 10].IsEmpty());
  EXPECT_TRUE(headers[kZielPlan * 60 + 59].IsEmpty());
  int moneyFields = 0;
  for (int slot = 0; slot < kRecordTypeCount * kFieldSlots; ++slot) {
    EXPECT_EQ(EndsWith(labels[slot], suffix), EndsWith(headers[slot], suffix)) << slot;
    EXPECT_EQ(labels[slot].Find('\x80'), -1) << slot;  // no euro sign outside the suffix
    EXPECT_EQ(headers[slot].Find('\x80'), -1) << slot;
    moneyFields += EndsWith(labels[slot], suffix) ? 1 : 0;
  }
  EXPECT_EQ(moneyFields, 38);  // the fields given in euro across all ten types
}
