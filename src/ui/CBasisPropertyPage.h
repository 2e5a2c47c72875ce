#pragma once

#include <QColor>
#include <QWidget>

#include "CDataExchange.h"

class QShowEvent;

// The base of the pages of the program's tabbed dialogs. A page is painted in
// the same tint as the dialogs; only edits keep the system colours (statics,
// lists and scroll bars take the tint). Controls are found by their object
// name "c" + control id, as in the dialogs.
class CBasisPropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit CBasisPropertyPage(int templateId, QWidget* parent = nullptr);

  int GetTemplateId() const { return templateId_; }
  const QColor& GetTint() const { return tint_; }

  template <typename W>
  W* Control(int id) const {
    return findChild<W*>(QStringLiteral("c%1").arg(id));
  }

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
