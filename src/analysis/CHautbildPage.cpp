#include "CHautbildPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "records/AnalysisTables.h"
#include "ui/DdxHelpers.h"

namespace {
constexpr int kColumns = 5;
}

CHautbildPage::CHautbildPage(QWidget* parent)
    : CCheckGroupPage(kTemplateId, QStringLiteral("Hautbildanalyse anzeigen ..."), SkinTable(),
                      kColumns, parent) {
  auto* group =
      new QGroupBox(QStringLiteral("Wunschhautbild, Veränderungen und Bemerkungen:"), this);
  auto* column = new QVBoxLayout(group);
  remarkEdit_ = new QPlainTextEdit(group);
  remarkEdit_->setObjectName(QStringLiteral("remarkEdit"));
  remarkEdit_->setMinimumHeight(60);
  column->addWidget(remarkEdit_);
  Grid()->addWidget(group, GroupRows(), 0, 1, kColumns);
}

void CHautbildPage::SetRemark(const CStr& remark) {
  remark_ = remark;
  if (!WasShown()) return;
  CDataExchange dx;
  DDX_TextTrim(dx, remarkEdit_, remark_, kMaxRemarkChars);
}

void CHautbildPage::DoDataExchange(CDataExchange& dx) {
  CCheckGroupPage::DoDataExchange(dx);
  DDX_TextTrim(dx, remarkEdit_, remark_, kMaxRemarkChars);
}
