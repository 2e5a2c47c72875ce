#pragma once

#include "CCheckGroupPage.h"
#include "text/CStr.h"

class QPlainTextEdit;

// The skin picture page of the skin analysis: one check box per skin finding,
// grouped by caption, and the remark edit.
class CHautbildPage : public CCheckGroupPage {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 193;
  static constexpr int kMaxRemarkChars = 10000000;

  explicit CHautbildPage(QWidget* parent = nullptr);

  const CStr& GetRemark() const { return remark_; }
  void SetRemark(const CStr& remark);

 protected:
  void DoDataExchange(CDataExchange& dx) override;

 private:
  QPlainTextEdit* remarkEdit_ = nullptr;
  CStr remark_;
};
