#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RecordBuilders.h"
#include "analysis/Questionnaire.h"
#include "records/CDatum.h"
#include "records/CKunde.h"
#include "records/CKundeHealthData.h"

namespace {

// The placeholder names a questionnaire template holds, written out here
// independently of the program's list.
std::vector<std::string> PlaceholderNames() {
  std::vector<std::string> names = {"VNAMEKU", "NNAMEKU", "ADDR",   "PLZ",    "ORT",     "TELEFON",
                                    "EMAIL",   "ALTER",   "HERRKU", "FRAUKU", "GROESSE", "GEWICHT",
                                    "Q0.1_X",  "Q0.2_X",  "Q0.4_X", "Q0.5_X", "Q0.6_X",  "Q0.7_J",
                                    "Q0.7_N",  "Q0.8_J",  "Q0.8_N"};
  const std::array<int, 10> counts = {9, 8, 8, 10, 8, 10, 9, 10, 10, 10};
  for (int s = 1; s <= 10; ++s) {
    for (int j = 1; j <= counts[s - 1]; ++j) {
      const std::string q = "Q" + std::to_string(s) + "." + std::to_string(j);
      names.push_back(q + "_J");
      names.push_back(q + "_N");
    }
    names.push_back("SUMME" + std::to_string(s));
  }
  for (int i = 1; i <= 79; ++i) names.push_back("E" + std::to_string(i));
  return names;
}

// A form with one field per placeholder: <p id="NAME">###NAME###</p>.
std::string MakeTemplate(const std::string& lineEnd = "\n",
                         const std::vector<std::string>& names = PlaceholderNames()) {
  std::string text = "<html><body><form>" + lineEnd;
  for (const std::string& name : names) {
    text += "<p id=\"" + name + "\">###" + name + "###</p>" + lineEnd;
  }
  return text + "</form></body></html>" + lineEnd;
}

// The text of field NAME in a filled form.
std::string Field(const std::string& filled, const std::string& name) {
  const std::string open = "<p id=\"" + name + "\">";
  const std::size_t start = filled.find(open);
  if (start == std::string::npos) return "<missing>";
  const std::size_t from = start + open.size();
  return filled.substr(from, filled.find("</p>", from) - from);
}

const CDatum kToday(2026, 12, 12, 0, 0, 0);

// Anna Müller with her address, phone, e-mail and birthday.
CKunde AnnaMueller() {
  CKunde kunde = test_records::Kunde({.anrede = 0, .vorname = "Anna", .nachname = "Müller"});
  kunde.SetStrasse("Lindenweg 3");
  kunde.SetPlz("1010");
  kunde.SetOrt("Wien");
  kunde.SetTelefon1("01 234");
  kunde.SetEmail("anna@example.org");
  kunde.SetGeburtsdatum(CDatum(1980, 12, 13, 0, 0, 0));
  return kunde;
}

std::string Fill(const CKunde& kunde, const CKundeHealthData& health,
                 const std::string& form = MakeTemplate()) {
  const std::optional<std::string> filled = FillQuestionnaire(form, kunde, health, kToday);
  EXPECT_TRUE(filled.has_value());
  return filled.value_or(std::string());
}

}  // namespace

TEST(Questionnaire, EveryPlaceholderIsFilledAtItsPlace) {
  ASSERT_EQ(PlaceholderNames().size(), 294U);
  CKundeHealthData health;
  health.SetGroesse(172);
  health.SetGewicht(64);
  health.SetZaehler(0, 5);
  health.SetZaehler(78, 12);
  const std::string filled = Fill(AnnaMueller(), health);
  EXPECT_EQ(filled.find("###"), std::string::npos);
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"VNAMEKU", "Anna"},
      {"NNAMEKU", "M\xFCller"},
      {"ADDR", "Lindenweg 3"},
      {"PLZ", "1010"},
      {"ORT", "Wien"},
      {"TELEFON", "01 234"},
      {"EMAIL", "anna@example.org"},
      {"ALTER", "45"},
      {"HERRKU", ""},
      {"FRAUKU", "checked"},
      {"GROESSE", "172"},
      {"GEWICHT", "64"},
      {"Q0.1_X", ""},
      {"Q0.7_J", ""},
      {"Q0.7_N", "checked"},
      {"Q1.1_J", ""},
      {"Q1.1_N", "selected "},
      {"SUMME1", "9"},
      {"SUMME2", "0"},
      {"E1", "5"},
      {"E2", "0"},
      {"E79", "12"},
  };
  for (const Case& c : cases) EXPECT_EQ(Field(filled, c.name), c.value) << c.name;
}

TEST(Questionnaire, APlaceholderMissingOrTwiceFillsNothing) {
  std::vector<std::string> names = PlaceholderNames();
  std::vector<std::string> withoutQ04;
  for (const std::string& name : names) {
    if (name != "Q0.4_X") withoutQ04.push_back(name);
  }
  std::vector<std::string> plzTwice = names;
  plzTwice.push_back("PLZ");
  for (const auto& form : {MakeTemplate("\n", withoutQ04), MakeTemplate("\n", plzTwice),
                           std::string("no placeholders at all")}) {
    EXPECT_FALSE(FillQuestionnaire(form, AnnaMueller(), CKundeHealthData(), kToday).has_value());
  }
}

TEST(Questionnaire, PersonalDataCases) {
  struct Case {
    const char* what;
    void (*change)(CKunde&);
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {"secret numbers hide the phone", [](CKunde& k) { k.SetGeheimnummern(1); }, "TELEFON",
       "Geheimnummer"},
      {"secret numbers hide the e-mail", [](CKunde& k) { k.SetGeheimnummern(1); }, "EMAIL", ""},
      {"no birthday, no age", [](CKunde& k) { k.SetGeburtsdatum(CDatum()); }, "ALTER", ""},
      {"salutation none: no Herr", [](CKunde& k) { k.SetAnrede(2); }, "HERRKU", ""},
      {"salutation none: no Frau", [](CKunde& k) { k.SetAnrede(2); }, "FRAUKU", ""},
      {"Herr", [](CKunde& k) { k.SetAnrede(1); }, "HERRKU", "checked"},
      {"first name cut to 50",
       [](CKunde& k) { k.SetVorname(CStr::FromBytes(std::string(50, 'a') + "b")); }, "VNAMEKU",
       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
      {"markup characters escaped", [](CKunde& k) { k.SetNachname("Ma\"x <b> & 'y'"); }, "NNAMEKU",
       "Ma&quot;x &lt;b&gt; &amp; &#39;y&#39;"},
      {"a placeholder in a value stays text", [](CKunde& k) { k.SetVorname("###PLZ###"); },
       "VNAMEKU", "###PLZ###"},
      {"a placeholder in a value does not move", [](CKunde& k) { k.SetVorname("###PLZ###"); },
       "PLZ", "1010"},
      {"Windows-1252 bytes", [](CKunde& k) { k.SetOrt("Gänserndorf"); }, "ORT", "G\xE4nserndorf"},
      {"postcode cut to 10", [](CKunde& k) { k.SetPlz("12345678901234"); }, "PLZ", "1234567890"},
  };
  for (const Case& c : cases) {
    CKunde kunde = AnnaMueller();
    c.change(kunde);
    EXPECT_EQ(Field(Fill(kunde, CKundeHealthData()), c.field), c.value) << c.what;
  }
}

TEST(Questionnaire, AnswersAndCounters) {
  struct Case {
    const char* what;
    std::vector<int> flags;
    const char* field;
    const char* value;
  };
  const Case cases[] = {
      {"statement 0.3 alone ticks 0.4", {2}, "Q0.4_X", "checked"},
      {"statement 0.4", {3}, "Q0.4_X", "checked"},
      {"neither 0.3 nor 0.4", {0}, "Q0.4_X", ""},
      {"0.8 yes", {7}, "Q0.8_J", "checked"},
      {"0.8 yes, no cleared", {7}, "Q0.8_N", ""},
      {"section 1 counts the unticked", {8, 16}, "SUMME1", "7"},
      {"section 2 counts the ticked", {17, 24}, "SUMME2", "2"},
      {"first statement of section 2", {17}, "Q2.1_J", "selected "},
      {"last statement of section 10", {99}, "Q10.10_J", "selected "},
      {"last statement of section 10, no cleared", {99}, "Q10.10_N", ""},
      {"section 10 sum", {90, 99}, "SUMME10", "2"},
  };
  for (const Case& c : cases) {
    CKundeHealthData health;
    for (int flag : c.flags) health.SetAussageFlag(flag, true);
    EXPECT_EQ(Field(Fill(AnnaMueller(), health), c.field), c.value) << c.what;
  }
  CKundeHealthData none;
  const std::string filled = Fill(AnnaMueller(), none);
  EXPECT_EQ(Field(filled, "GROESSE"), "");
  EXPECT_EQ(Field(filled, "GEWICHT"), "");
  CKundeHealthData counters;
  counters.SetZaehler(0, 5);
  counters.SetZaehler(1, 200);
  const std::string counted = Fill(AnnaMueller(), counters);
  EXPECT_EQ(Field(counted, "E1"), "5");
  EXPECT_EQ(Field(counted, "E2"), "200");
}

TEST(Questionnaire, LineEndsBecomeCrLf) {
  const std::string fromLf = Fill(AnnaMueller(), CKundeHealthData(), MakeTemplate("\n"));
  const std::string fromCrLf = Fill(AnnaMueller(), CKundeHealthData(), MakeTemplate("\r\n"));
  EXPECT_EQ(fromLf, fromCrLf);
  EXPECT_NE(fromLf.find("</p>\r\n"), std::string::npos);
  EXPECT_EQ(fromLf.find("\r\r"), std::string::npos);
  for (std::size_t i = fromLf.find('\n'); i != std::string::npos; i = fromLf.find('\n', i + 1)) {
    ASSERT_EQ(fromLf[i - 1], '\r') << i;
  }
}
