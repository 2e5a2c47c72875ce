#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/CDatum.h"
#include "records/CKunde.h"
#include "records/CKundeHealthData.h"

// The offline questionnaire: an HTML template of the consultant's with
// placeholders ("###PLZ###"), filled with the customer's personal data and
// the nutrition answers. The bytes are Windows-1252 throughout.

// Every placeholder in its order with the text that replaces it: the texts
// cut to their lengths and HTML-escaped; "checked", "selected " and the
// numbers as they are.
std::vector<std::pair<std::string, std::string>> QuestionnaireValues(const CKunde& kunde,
                                                                     const CKundeHealthData& health,
                                                                     const CDatum& today);

// The filled questionnaire: each placeholder must occur exactly once in the
// template (else nothing), and all are replaced in one pass over the template
// so that an inserted value is never searched again. The result has CR LF
// line ends (a lone LF becomes CR LF).
std::optional<std::string> FillQuestionnaire(std::string_view templateBytes, const CKunde& kunde,
                                             const CKundeHealthData& health, const CDatum& today);

// '&', '<', '>', '"' and '\'' as HTML character references.
std::string HtmlEscape(std::string_view text);
