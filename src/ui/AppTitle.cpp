#include "AppTitle.h"

#include <string>

namespace {

// The document template's text; the window title is its first line.
constexpr const char* kTemplateText = "PELK - Kontura";

}  // namespace

CStr GetAppTitle() {
  const std::string text(kTemplateText);
  return CStr(text.substr(0, text.find('\n')).c_str());
}
