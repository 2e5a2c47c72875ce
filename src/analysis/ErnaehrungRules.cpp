#include "ErnaehrungRules.h"

namespace ernaehrung_rules {

namespace {

CStr CrLfText(const CStr& text) { return CStr::FromBytes(WithCrLf(text.Bytes())); }

}  // namespace

CStr InsertCaption() { return CStr("Textvorlage einfügen ..."); }

CStr InsertQuestion() {
  return CStr(
      "Möchten Sie die Textvorlage in das Bemerkungsfeld einfügen und den bestehenden\nText "
      "überschreiben?\n\nWählen Sie \"Ja\" um den bestehenden Text mit der Textvorlage zu "
      "überschreiben.\nWählen Sie \"Nein\" um die Textvorlage an den bestehenden Text "
      "anzuhängen.\nWählen Sie \"Abbrechen\" um den Vorgang abzubrechen.");
}

bool AsksBeforeInsert(const CStr& remark) { return !remark.IsEmpty(); }

std::optional<CStr> RemarkAfterInsert(const CStr& remark, const CStr& templateText,
                                      std::optional<PromptAnswer> answer) {
  if (!answer || answer == PromptAnswer::Yes) return CrLfText(templateText);
  if (answer == PromptAnswer::No) return CrLfText(remark + CStr("\n\n") + templateText);
  return std::nullopt;
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace ernaehrung_rules
