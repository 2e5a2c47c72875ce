#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Prompts.h"
#include "text/CStr.h"

// The nutrition analysis's decisions that need none of its controls: what
// inserting the remark template does to the remark, with its question.
namespace ernaehrung_rules {

// "Textvorlage einfügen ...", the caption of the insert question.
CStr InsertCaption();
// The question whether the template overwrites the remark or is appended.
CStr InsertQuestion();
// Whether inserting asks first: only when the remark holds text.
bool AsksBeforeInsert(const CStr& remark);
// The remark after the template is inserted, by the answer to the question
// (none when it was not asked): without a question and after "Ja" the
// template replaces it, after "Nein" it is appended after an empty line;
// after "Abbrechen" the remark stays (none). The result has CR LF line
// breaks, as the files hold them.
std::optional<CStr> RemarkAfterInsert(const CStr& remark, const CStr& templateText,
                                      std::optional<PromptAnswer> answer);

// A lone LF becomes CR LF; CR LF stays.
std::string WithCrLf(std::string_view text);

}  // namespace ernaehrung_rules
