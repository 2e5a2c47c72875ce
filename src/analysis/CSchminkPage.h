#pragma once

#include "CCheckGroupPage.h"

// The make-up consultation page of the skin analysis: one check box per
// make-up finding, grouped by caption.
class CSchminkPage : public CCheckGroupPage {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 192;

  explicit CSchminkPage(QWidget* parent = nullptr);
};
