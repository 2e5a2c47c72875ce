#pragma once

#include <QUrl>
#include <vector>

#include "text/CStr.h"

// The recipients of one new e-mail: display names and addresses, entry i of
// both belonging to one recipient. An address is kept as "SMTP:" followed by
// the e-mail address.
//
// The new message opens in the user's e-mail program through the desktop,
// as a mailto: address that names every recipient (desktop_links::Open).
class CMailRecipients {
 public:
  // Adds the recipient when the address is a valid e-mail address; others
  // are left out silently.
  void Add(const CStr& name, const CStr& address);

  // Opens the e-mail program's new message for all recipients (also for
  // none). False after the message that the mail system cannot be reached.
  bool SendMail() const;

  int GetCount() const { return static_cast<int>(addresses_.size()); }
  const std::vector<CStr>& GetNames() const { return names_; }
  const std::vector<CStr>& GetAddresses() const { return addresses_; }

  // "mailto:" and the addresses, percent-encoded and separated by commas.
  QUrl GetMailUrl() const;

 private:
  std::vector<CStr> names_;
  std::vector<CStr> addresses_;
};
