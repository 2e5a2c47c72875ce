#include "CMailRecipients.h"

#include <QByteArray>
#include <QCursor>

#include "DesktopLinks.h"
#include "platform/Platform.h"
#include "platform/Prompts.h"
#include "ui/AppTitle.h"
#include "ui/CWaitCursor.h"

namespace {

const CStr kAddressPrefix("SMTP:");

}  // namespace

void CMailRecipients::Add(const CStr& name, const CStr& address) {
  if (!address.IsValidMailAddress()) return;
  addresses_.push_back(kAddressPrefix + address);
  names_.push_back(name);
}

// A valid address holds only printable ASCII; everything but letters,
// digits, "-._~" and the at sign is percent-encoded, so no address can end
// another or add a header to the message.
QUrl CMailRecipients::GetMailUrl() const {
  QByteArray encoded("mailto:");
  for (std::size_t i = 0; i < addresses_.size(); ++i) {
    if (i > 0) encoded += ',';
    const CStr address = addresses_[i].Mid(kAddressPrefix.GetLength());
    encoded += QByteArray::fromStdString(address.Bytes()).toPercentEncoding("@");
  }
  return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool CMailRecipients::SendMail() const {
  bool opened = false;
  {
    const CWaitCursor wait;
    opened = desktop_links::Open(GetMailUrl());
  }
  if (opened) return true;
  Platform::GetPrompts().Ask(
      CStr("Die Unterstützung für das Mailsystem kann nicht geladen werden."), GetAppTitle(),
      PromptIcon::Warning, PromptButtons::Ok);
  return false;
}
