#include "CCheckGroupPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "desktop/QtText.h"

namespace {

constexpr int kGroupMarginY = 4;

}  // namespace

CCheckGroupPage::CCheckGroupPage(int templateId, const QString& tabCaption,
                                 const GroupedTextTable& table, int columns, QWidget* parent)
    : CBasisPropertyPage(templateId, parent),
      tabCaption_(tabCaption),
      checks_(static_cast<std::size_t>(table.ItemCount()), 0),
      boxes_(static_cast<std::size_t>(table.ItemCount()), nullptr),
      grid_(new QGridLayout(this)) {
  grid_->setSpacing(6);
  AddGroups(table, columns);
}

void CCheckGroupPage::AddGroups(const GroupedTextTable& table, int columns) {
  for (int g = 0; g < table.GroupCount(); ++g) {
    auto* group = new QGroupBox(ToQString(table.captions[static_cast<std::size_t>(g)]), this);
    auto* column = new QVBoxLayout(group);
    column->setSpacing(2);
    // Narrow top and bottom margins: three rows of groups fit a laptop screen.
    const QMargins margins = column->contentsMargins();
    column->setContentsMargins(margins.left(), kGroupMarginY, margins.right(), kGroupMarginY);
    const int first = table.FirstItem(g);
    for (int i = first; i < first + table.RunLength(g); ++i) {
      auto* box = new QCheckBox(ToQString(table.items[static_cast<std::size_t>(i)]), group);
      box->setObjectName(QStringLiteral("itemCheck%1").arg(i));
      column->addWidget(box);
      boxes_.at(static_cast<std::size_t>(i)) = box;
    }
    column->addStretch(1);
    grid_->addWidget(group, g / columns, g % columns);
  }
  groupRows_ = (table.GroupCount() + columns - 1) / columns;
}

void CCheckGroupPage::SetCheck(int i, bool on) {
  checks_.at(static_cast<std::size_t>(i)) = on ? 1 : 0;
  if (!shown_) return;
  if (QCheckBox* box = GetCheckBox(i)) box->setChecked(on);
}

void CCheckGroupPage::Collect() {
  if (shown_) UpdateData(true);
}

void CCheckGroupPage::OnInitDialog() {
  shown_ = true;
  CBasisPropertyPage::OnInitDialog();
}

void CCheckGroupPage::DoDataExchange(CDataExchange& dx) {
  for (int i = 0; i < GetCheckCount(); ++i) {
    QCheckBox* box = GetCheckBox(i);
    if (box == nullptr) continue;
    int& state = checks_[static_cast<std::size_t>(i)];
    if (dx.save) {
      state = box->isChecked() ? 1 : 0;
    } else {
      box->setChecked(state != 0);
    }
  }
}
