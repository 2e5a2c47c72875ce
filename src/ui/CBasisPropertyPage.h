#pragma once

#include <QColor>
#include <QWidget>

#include "CDataExchange.h"

class QShowEvent;

// The base of the pages of the program's tabbed dialogs. A page is painted in
// the same tint as the dialogs; only edits keep the system colours (statics,
// lists and scroll bars take the tint).
class CBasisPropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit CBasisPropertyPage(int templateId, QWidget* parent = nullptr);

  int GetTemplateId() const { return templateId_; }
  const QColor& GetTint() const { return tint_; }

  // Member data to the controls (false) or back (true); false when a value
  // was refused on saving.
  bool UpdateData(bool save);

 protected:
  // Fills the controls when the page is first shown; the default loads the data.
  virtual void OnInitDialog();
  virtual void DoDataExchange(CDataExchange& dx);

  void showEvent(QShowEvent* event) override;

 private:
  void ApplyTint();

  int templateId_;
  QColor tint_;
  bool initialised_ = false;
};
