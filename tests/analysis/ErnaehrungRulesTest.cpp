#include "analysis/ErnaehrungRules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace rules = ernaehrung_rules;

// Only a remark with text asks; without a question and on "Ja" the template
// replaces the remark, on "Nein" it follows after an empty line, on
// "Abbrechen" nothing changes. Line breaks come out as CR LF, those already
// CR LF stay.
TEST(ErnaehrungRules, InsertingTheTemplateOverwritesOrAppends) {
  const CStr templateText("Vorlage\nZeile 2");
  struct Case {
    const char* what;
    const char* remark;
    std::optional<PromptAnswer> answer;
    const char* result;  // null: the remark stays
  };
  const Case cases[] = {
      {"empty remark, no question", "", std::nullopt, "Vorlage\r\nZeile 2"},
      {"Ja replaces", "Alt", PromptAnswer::Yes, "Vorlage\r\nZeile 2"},
      {"Nein appends after an empty line", "Alt\r\nMehr", PromptAnswer::No,
       "Alt\r\nMehr\r\n\r\nVorlage\r\nZeile 2"},
      {"Abbrechen leaves the remark", "Alt", PromptAnswer::Cancel, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::AsksBeforeInsert(CStr(c.remark)), c.answer.has_value()) << c.what;
    const std::optional<CStr> inserted =
        rules::RemarkAfterInsert(CStr(c.remark), templateText, c.answer);
    ASSERT_EQ(inserted.has_value(), c.result != nullptr) << c.what;
    if (inserted) {
      EXPECT_EQ(*inserted, CStr(c.result)) << c.what;
    }
  }
  EXPECT_EQ(rules::InsertCaption(), CStr("Textvorlage einfügen ..."));
  EXPECT_EQ(rules::InsertQuestion(),
            CStr("Möchten Sie die Textvorlage in das Bemerkungsfeld einfügen und den "
                 "bestehenden\nText überschreiben?\n\nWählen Sie \"Ja\" um den bestehenden Text "
                 "mit der Textvorlage zu überschreiben.\nWählen Sie \"Nein\" um die Textvorlage "
                 "an den bestehenden Text anzuhängen.\nWählen Sie \"Abbrechen\" um den Vorgang "
                 "abzubrechen."));
}

TEST(ErnaehrungRules, ALoneLineFeedBecomesCrLf) {
  struct Case {
    const char* text;
    const char* crLf;
  };
  const Case cases[] = {{"", ""},           {"\n", "\r\n"},         {"a\nb", "a\r\nb"},
                        {"a\r\nb", "a\r\nb"}, {"\n\n", "\r\n\r\n"}, {"a\r", "a\r"},
                        {"\r\r\n", "\r\r\n"}};
  for (const Case& c : cases) EXPECT_EQ(rules::WithCrLf(c.text), c.crLf) << c.text;
}

}  // namespace
