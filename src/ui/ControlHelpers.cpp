#include "ControlHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "desktop/QtText.h"

namespace {

// The program's icons by id, as freedesktop theme names; the same icon
// stands for the same action everywhere, also in the menus and toolbars.
// The new-card icons 260 to 263 also picture a new card.
constexpr std::pair<int, const char*> kButtonIcons[] = {
    {169, "dialog-warning"},       // duplicate number warning
    {230, "view-statistics"},      // customer analysis
    {231, "edit-find-user"},       // search a customer
    {233, "window-close"},         // close the dialog
    {234, "go-next"},              // column backwards
    {235, "view-hidden"},          // hide columns
    {236, "view-visible"},         // show columns
    {237, "go-previous"},          // column forwards
    {238, "edit-delete"},          // delete the card
    {239, "package-x-generic"},    // demo stock
    {240, "document-print"},       // print
    {241, "system-search"},        // extract records
    {242, "view-filter"},          // change the data filter
    {246, "folder"},               // the product group card
    {247, "face-smile"},           // skin analysis (empty)
    {248, "face-smile-big"},       // skin analysis (with data)
    {249, "x-office-document"},    // nutrition analysis (empty)
    {250, "document-edit"},        // nutrition analysis (with data)
    {251, "help-contents"},        // help
    {256, "edit-copy"},            // copy the card
    {257, "x-office-contact"},     // customer card
    {258, "mail-message-new"},     // new e-mail
    {260, "folder-new"},           // new product group
    {261, "contact-new"},          // new customer
    {262, "document-new"},         // new product
    {263, "list-add"},             // new sale
    {264, "go-next"},              // next card
    {267, "office-chart-bar"},     // planning charts
    {268, "go-previous"},          // previous card
    {271, "document-save"},        // save the card
    {272, "document-save-as"},     // save as text file
    {274, "view-sort-ascending"},  // sort the cards
    {278, "edit-reset"},           // reset (hidden)
    {279, "view-refresh"},         // reset (shown)
    {280, "edit-find"},            // search records
    {281, "view-calendar"},        // appointment card (none)
    {282, "appointment-recurring"},// appointment card (with appointments)
    {283, "view-sort-descending"}, // top customer list
    {286, "edit-undo"},            // restore the stored record
    {287, "internet-services"},    // the program's web page
    {288, "chronometer"},          // observation periods
};


constexpr int kStaticIconSize = 32;

}  // namespace

void FillCombo(QComboBox* combo, std::span<const CStr> texts) {
  if (combo == nullptr) return;
  for (const CStr& text : texts) combo->addItem(ToQString(text));
}

void FillListBox(QListWidget* list, std::span<const CStr> texts) {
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

void SetButtonIcon(QAbstractButton* button, int iconId) {
  const QString name = ButtonIconName(iconId);
  if (button != nullptr && !name.isEmpty()) button->setIcon(QIcon::fromTheme(name));
}

void SetStaticIcon(QLabel* label, int iconId) {
  const QString name = ButtonIconName(iconId);
  if (label != nullptr && !name.isEmpty()) {
    label->setPixmap(QIcon::fromTheme(name).pixmap(kStaticIconSize));
  }
}

int EditWidthFor(const QLineEdit* edit, const QString& text) {
  // Beside the text an edit keeps a margin of two pixels on each side.
  constexpr int kEditTextMargin = 2;
  const QMargins textMargins = edit->textMargins();
  const QMargins contents = edit->contentsMargins();
  const int width = static_cast<int>(std::ceil(QFontMetricsF(edit->font()).horizontalAdvance(text))) +
                    2 * kEditTextMargin + textMargins.left() + textMargins.right() +
                    contents.left() + contents.right();
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  return edit->style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, edit->sizeHint().height()), edit)
      .width();
}

void HoldTextWhole(QLineEdit* edit, const QString& widest) {
  edit->setMinimumWidth(std::max(edit->minimumWidth(), EditWidthFor(edit, widest)));
}
