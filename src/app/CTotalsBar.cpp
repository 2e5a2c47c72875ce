#include "CTotalsBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "CPelkDoc.h"
#include "desktop/QtText.h"

namespace {

// Hidden controls keep their place, so the others do not jump when a page
// shows fewer values.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

// The widest parameter name of all pages.
int ParamNameWidth(const QFontMetrics& metrics) {
  int width = 0;
  for (const auto& pages : CListTotals::TotalsBarParams()) {
    for (const CStr& name : pages)
      width = std::max(width, metrics.horizontalAdvance(ToQString(name)));
  }
  return width;
}

// The texts the fields are sized for: amounts, the increase, the count.
constexpr const char* kAmountSizing = "888888888.88 ";
constexpr const char* kPercentSizing = "888888.88 ";
constexpr const char* kCountSizing = "888888  (Mark.) ";

}  // namespace

CTotalsBar::CTotalsBar(CPelkDoc& document, QWidget* parent)
    : QToolBar(parent), document_(document) {
  setObjectName(QStringLiteral("totalsBar"));
  setWindowTitle(QStringLiteral("Statistikleiste"));
  setToolTip(QStringLiteral("Statistikleiste"));
  setMovable(false);
  setFloatable(false);
  setAllowedAreas(Qt::BottomToolBarArea);
  addWidget(BuildControls());
  QPointer<CTotalsBar> bar(this);
  document_.AddViewListener([bar](bool, bool) {
    if (bar) bar->Refresh();
  });
  Refresh();
}

QWidget* CTotalsBar::BuildControls() {
  auto* controls = new QWidget(this);
  auto* layout = new QHBoxLayout(controls);
  layout->setContentsMargins(4, 1, 4, 1);
  layout->setSpacing(4);
  auto* countCaption = new QLabel(QStringLiteral("Anzahl:"), controls);
  countCaption->setObjectName(QStringLiteral("countCaptionLabel"));
  layout->addWidget(countCaption);
  count_ = AddValue(layout, QStringLiteral("countLabel"), kCountSizing);
  count_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  layout->addSpacing(8);
  paramLabel_ = AddLabel(layout, QStringLiteral("paramCaptionLabel"), "Param.:");
  paramName_ = AddLabel(layout, QStringLiteral("paramNameLabel"), "");
  paramName_->setMinimumWidth(ParamNameWidth(paramName_->fontMetrics()));
  pager_ = AddPager(layout);
  static constexpr std::array<const char*, CListTotals::kValueCount> kInitialLabels = {
      "BZR1:", "BZR2:", "Differenz:", "Steigerung [%]:"};
  for (int slot = 0; slot < CListTotals::kValueCount; ++slot) {
    layout->addSpacing(8);
    labels_[slot] = AddLabel(layout, QStringLiteral("valueCaptionLabel%1").arg(slot),
                             kInitialLabels[slot]);
    const bool increase = slot == CListTotals::kValueCount - 1;
    values_[slot] = AddValue(layout, QStringLiteral("valueLabel%1").arg(slot),
                             increase ? kPercentSizing : kAmountSizing);
  }
  layout->addStretch(1);
  return controls;
}

QLabel* CTotalsBar::AddLabel(QHBoxLayout* layout, const QString& name, const char* text) {
  auto* label = new QLabel(ToQString(CStr(text)), layout->parentWidget());
  label->setObjectName(name);
  KeepPlaceWhenHidden(label);
  layout->addWidget(label);
  return label;
}

// A sunken field as wide as its sizing text, right-aligned like a figure.
QLabel* CTotalsBar::AddValue(QHBoxLayout* layout, const QString& name, const char* sizingText) {
  QLabel* value = AddLabel(layout, name, "");
  value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int margins = 2 * value->frameWidth() + 4;
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QString::fromLatin1(sizingText)) +
                         margins);
  return value;
}

// Two small arrow buttons on top of each other: up for the next page, down
// for the previous one.
QWidget* CTotalsBar::AddPager(QHBoxLayout* layout) {
  auto* pager = new QWidget(layout->parentWidget());
  pager->setObjectName(QStringLiteral("pagerWidget"));
  pager->setFocusPolicy(Qt::StrongFocus);
  pager->installEventFilter(this);
  KeepPlaceWhenHidden(pager);
  auto* arrows = new QVBoxLayout(pager);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  const auto makeArrow = [&](Qt::ArrowType type, const char* name, int step) {
    auto* button = new QToolButton(pager);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(type);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(16, 10);
    connect(button, &QToolButton::clicked, this, [this, step] { ChangePage(step); });
    arrows->addWidget(button);
  };
  makeArrow(Qt::UpArrow, "nextButton", +1);
  makeArrow(Qt::DownArrow, "previousButton", -1);
  layout->addWidget(pager);
  return pager;
}

bool CTotalsBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pager_ && event->type() == QEvent::KeyPress && pager_->isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      ChangePage(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

void CTotalsBar::ChangePage(int step) {
  document_.Totals.ChangePage(step);
  Refresh();
}

void CTotalsBar::Refresh() {
  const CListTotals& totals = document_.Totals;
  count_->setText(ToQString(totals.GetCountText()));
  const bool param = totals.IsParamShown();
  paramLabel_->setVisible(param);
  paramName_->setVisible(param);
  paramName_->setText(ToQString(totals.GetParamName()));
  pager_->setVisible(param);
  pager_->setEnabled(totals.CanChangePage());
  for (int slot = 0; slot < CListTotals::kValueCount; ++slot) {
    const bool shown = totals.IsValueShown(slot);
    labels_[slot]->setVisible(shown);
    labels_[slot]->setText(ToQString(totals.GetLabel(slot)));
    values_[slot]->setVisible(shown);
    values_[slot]->setText(ToQString(totals.GetValue(slot)));
  }
}
