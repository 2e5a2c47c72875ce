#include "DesktopLinks.h"

#include <QDesktopServices>
#include <utility>

#include "desktop/QtText.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "records/GlobalConstants.h"
#include "ui/AppTitle.h"
#include "ui/CWaitCursor.h"

namespace desktop_links {

namespace {

Opener& CustomOpener() {
  static Opener opener;
  return opener;
}

}  // namespace

bool Open(const QUrl& url) {
  if (CustomOpener()) return CustomOpener()(url);
  return QDesktopServices::openUrl(url);
}

void SetOpener(Opener opener) { CustomOpener() = std::move(opener); }

bool OpenWebPage() {
  const CStr& address = GlobalConstants::Get().WebPageAddress;
  bool opened = false;
  {
    const CWaitCursor wait;
    opened = Open(QUrl(ToQString(address)));
  }
  if (opened) return true;
  Platform::GetPrompts().Ask(CStr("Die Internetseite \"") + address +
                                 CStr("\" kann nicht aufgerufen werden."),
                             GetAppTitle(), PromptIcon::Warning,
                             PromptButtons::Ok);
  return false;
}

}  // namespace desktop_links
