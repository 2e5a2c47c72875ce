#include "ControlHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <array>
#include <utility>

#include "DdxHelpers.h"
#include "desktop/QtText.h"

namespace {

// The program's button icons by id, as freedesktop theme names. The same
// icon stands for the same action everywhere.
constexpr std::array<std::pair<int, const char*>, 11> kButtonIcons{{
    {233, "window-close"},      // close the dialog
    {234, "go-next"},           // column backwards
    {235, "view-hidden"},       // hide columns
    {236, "view-visible"},      // show columns
    {237, "go-previous"},       // column forwards
    {240, "document-print"},    // print
    {251, "help-contents"},     // help
    {272, "document-save-as"},  // save as text file
    {278, "edit-reset"},        // reset (hidden)
    {279, "view-refresh"},      // reset (shown)
    {287, "internet-services"}, // the program's web page
}};

}  // namespace

void FillCombo(QWidget* dialog, int id, std::span<const CStr> texts) {
  auto* combo = FindControl<QComboBox>(dialog, id);
  if (combo == nullptr) return;
  for (const CStr& text : texts) combo->addItem(ToQString(text));
}

void FillListBox(QWidget* dialog, int id, std::span<const CStr> texts) {
  auto* list = FindControl<QListWidget>(dialog, id);
  if (list == nullptr) return;
  for (const CStr& text : texts) list->addItem(ToQString(text));
}

CStr GetComboText(const QComboBox* combo, int index) {
  if (combo == nullptr) return CStr();
  if (index < 0) index = combo->currentIndex();
  if (index < 0 || index >= combo->count()) return CStr();
  return FromQString(combo->itemText(index));
}

QString ButtonIconName(int iconId) {
  for (const auto& [id, name] : kButtonIcons) {
    if (id == iconId) return QString::fromLatin1(name);
  }
  return QString();
}

void SetButtonIcon(QWidget* dialog, int id, int iconId) {
  auto* button = FindControl<QAbstractButton>(dialog, id);
  const QString name = ButtonIconName(iconId);
  if (button != nullptr && !name.isEmpty()) button->setIcon(QIcon::fromTheme(name));
}
