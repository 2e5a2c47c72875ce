#include "Questionnaire.h"

#include <algorithm>
#include <array>

#include "ErnaehrungRules.h"
#include "records/AnalysisTables.h"

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

const char* const kChecked = "checked";
const char* const kSelected = "selected ";
// The statements of sections 1 to 10 begin after the 8 of section 0.
constexpr int kFirstSectionStatement = 8;

std::string Cut(const CStr& text, int length) { return HtmlEscape(text.Left(length).Bytes()); }

std::string Placeholder(const std::string& name) { return "###" + name + "###"; }

std::string Number(int value) { return std::to_string(value); }

std::string NumberCut(int value, int length) { return Number(value).substr(0, length); }

std::string CheckedIf(bool on) { return on ? kChecked : ""; }

void AddPersonal(Values& values, const CKunde& kunde, const CDatum& today) {
  const bool secret = kunde.GetGeheimnummern() != 0;
  const CDatum& birthday = kunde.GetGeburtsdatum();
  values.emplace_back("VNAMEKU", Cut(kunde.GetVorname(), 50));
  values.emplace_back("NNAMEKU", Cut(kunde.GetNachname(), 50));
  values.emplace_back("ADDR", Cut(kunde.GetStrasse(), 100));
  values.emplace_back("PLZ", Cut(kunde.GetPlz(), 10));
  values.emplace_back("ORT", Cut(kunde.GetOrt(), 50));
  values.emplace_back("TELEFON", Cut(secret ? CStr("Geheimnummer") : kunde.GetTelefon1(), 30));
  values.emplace_back("EMAIL", secret ? std::string() : Cut(kunde.GetEmail(), 70));
  values.emplace_back("ALTER", birthday.IsValid() ? NumberCut(birthday.GetAge(today), 3) : "");
  values.emplace_back("HERRKU", CheckedIf(kunde.GetAnrede() == 1));
  values.emplace_back("FRAUKU", CheckedIf(kunde.GetAnrede() == 0));
}

void AddBody(Values& values, const CKundeHealthData& health) {
  values.emplace_back("GROESSE", health.GetGroesse() > 0 ? NumberCut(health.GetGroesse(), 3) : "");
  values.emplace_back("GEWICHT", health.GetGewicht() > 0 ? NumberCut(health.GetGewicht(), 3) : "");
}

void AddYesNo(Values& values, const std::string& name, bool on, const char* marker) {
  values.emplace_back(name + "_J", on ? marker : "");
  values.emplace_back(name + "_N", on ? "" : marker);
}

// Section 0: single check boxes, statements 0.3 and 0.4 sharing one, and two
// yes/no pairs.
void AddSectionZero(Values& values, const CKundeHealthData& health) {
  const auto flag = [&health](int i) { return health.GetAussageFlag(i); };
  values.emplace_back("Q0.1_X", CheckedIf(flag(0)));
  values.emplace_back("Q0.2_X", CheckedIf(flag(1)));
  values.emplace_back("Q0.4_X", CheckedIf(flag(2) || flag(3)));
  values.emplace_back("Q0.5_X", CheckedIf(flag(4)));
  values.emplace_back("Q0.6_X", CheckedIf(flag(5)));
  AddYesNo(values, "Q0.7", flag(6), kChecked);
  AddYesNo(values, "Q0.8", flag(7), kChecked);
}

// Sections 1 to 10: a yes/no selection per statement, then the section's sum:
// for section 1 (phrased positively) the statements not ticked, else those
// ticked.
void AddSections(Values& values, const CKundeHealthData& health) {
  const GroupedTextTable table = NutritionTable();
  int flag = kFirstSectionStatement;
  for (int s = 1; s < table.GroupCount(); ++s) {
    int ticked = 0;
    for (int j = 1; j <= table.RunLength(s); ++j, ++flag) {
      const bool on = health.GetAussageFlag(flag);
      ticked += on ? 1 : 0;
      AddYesNo(values, "Q" + Number(s) + "." + Number(j), on, kSelected);
    }
    values.emplace_back("SUMME" + Number(s), Number(s == 1 ? table.RunLength(s) - ticked : ticked));
  }
}

void AddFoods(Values& values, const CKundeHealthData& health) {
  for (int i = 1; i <= kFoodItemCount; ++i) {
    values.emplace_back("E" + Number(i), Number(health.GetZaehler(i - 1)));
  }
}

std::size_t CountOccurrences(std::string_view text, std::string_view what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos;
       at = text.find(what, at + what.size())) {
    ++count;
  }
  return count;
}

struct Replacement {
  std::size_t at;
  std::size_t length;
  const std::string* value;
};

}  // namespace

std::string HtmlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::vector<std::pair<std::string, std::string>> QuestionnaireValues(const CKunde& kunde,
                                                                     const CKundeHealthData& health,
                                                                     const CDatum& today) {
  Values values;
  AddPersonal(values, kunde, today);
  AddBody(values, health);
  AddSectionZero(values, health);
  AddSections(values, health);
  AddFoods(values, health);
  for (auto& [name, value] : values) name = Placeholder(name);
  return values;
}

std::optional<std::string> FillQuestionnaire(std::string_view templateBytes, const CKunde& kunde,
                                             const CKundeHealthData& health, const CDatum& today) {
  const Values values = QuestionnaireValues(kunde, health, today);
  std::vector<Replacement> replacements;
  replacements.reserve(values.size());
  bool success = true;
  for (const auto& [name, value] : values) {
    if (CountOccurrences(templateBytes, name) != 1) {
      success = false;
      continue;
    }
    replacements.push_back({templateBytes.find(name), name.size(), &value});
  }
  if (!success) return std::nullopt;
  std::sort(replacements.begin(), replacements.end(),
            [](const Replacement& a, const Replacement& b) { return a.at < b.at; });
  std::string filled;
  filled.reserve(templateBytes.size() + templateBytes.size() / 8);
  std::size_t done = 0;
  for (const Replacement& r : replacements) {
    if (r.at < done) return std::nullopt;  // two placeholders sharing their hash signs
    filled.append(templateBytes.substr(done, r.at - done));
    filled += *r.value;
    done = r.at + r.length;
  }
  filled.append(templateBytes.substr(done));
  return ernaehrung_rules::WithCrLf(filled);
}
