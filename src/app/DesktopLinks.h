#pragma once

#include <QUrl>
#include <functional>

// Addresses opened through the desktop: the e-mail program's new message and
// the program's web page in the browser.
namespace desktop_links {

// Opens an address; false when nothing could open it.
using Opener = std::function<bool(const QUrl& url)>;

// Opens the address with the desktop's handler, or with the opener set.
bool Open(const QUrl& url);

// Replaces the desktop's opener (tests); an empty opener gives it back.
void SetOpener(Opener opener);

// Opens the program's web page; when the desktop cannot, says so and
// names the address. False then.
bool OpenWebPage();

}  // namespace desktop_links
