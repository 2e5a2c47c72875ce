#include "CListRegister.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWheelEvent>

#include "desktop/QtText.h"
#include "records/GlobalConstants.h"
#include "records/RecordType.h"
#include "database/slots/RecordKinds.h"

namespace {

class RegisterTabs : public QTabBar {
 public:
  explicit RegisterTabs(QWidget* parent) : QTabBar(parent) {}

 protected:
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

}  // namespace

CListRegister::CListRegister(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("listRegister"));
  tabs_ = new RegisterTabs(this);
  tabs_->setObjectName(QStringLiteral("listTabs"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setExpanding(false);
  tabs_->setUsesScrollButtons(true);
  const GlobalConstants& constants = GlobalConstants::Get();
  for (int tab = 0; tab < kRecordTypeCount; ++tab) {
    tabs_->addTab(ToQString(constants.ListNames[static_cast<std::size_t>(KindOfTab(tab))]));
  }
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 0);
  layout->addWidget(tabs_);
  layout->addStretch(1);
  connect(tabs_, &QTabBar::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) emit KindClicked(KindOfTab(tab));
  });
}

void CListRegister::SelectKind(int kind) {
  const int tab = TabOfKind(kind);
  if (tab < 0) return;
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(tab);
}

int CListRegister::GetSelectedKind() const { return KindOfTab(tabs_->currentIndex()); }

int CListRegister::KindOfTab(int tab) {
  if (tab < 0 || tab >= kRecordTypeCount) return -1;
  return GlobalConstants::Get().ListTabOrder[static_cast<std::size_t>(tab)];
}

int CListRegister::TabOfKind(int kind) {
  if (!record_kinds::IsKind(kind)) return -1;
  return GlobalConstants::Get().TabOfRecordType(kind);
}
