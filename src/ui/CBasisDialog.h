#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <initializer_list>
#include <vector>

#include "CDataExchange.h"
#include "RequiredChild.h"

class QLabel;
class QPushButton;

// The colour with delta added to each of red, green and blue, each channel
// kept within 0..255.
QColor ShiftColor(const QColor& colour, int delta);

// The base of the program's dialogs. It gives them one look (the dialog and
// most control backgrounds in the face colour darkened by 18 per channel;
// edits, lists, the heading icon and the statics named untinted keep the
// system colours), the data exchange between members and controls, and the
// help button opening the dialog's help page. Derived dialogs reach their
// controls through their generated forms.
class CBasisDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kIdOk = 1;
  static constexpr int kIdCancel = 2;

  explicit CBasisDialog(int templateId, QWidget* parent = nullptr);

  // Initialises the dialog and runs it modally; kIdOk or kIdCancel.
  int DoModal();
  // Initialises the dialog as DoModal does and shows it without waiting;
  // false when the dialog closed itself while initialising.
  bool ShowModeless();
  int GetTemplateId() const { return templateId_; }
  const QColor& GetTint() const { return tint_; }

  // The buttons and the heading icon every form names alike ("okButton",
  // "cancelButton", "helpButton", "headingIcon"); null where the form has
  // none.
  QPushButton* OkButton() const;
  QPushButton* CancelButton() const;
  QPushButton* HelpButton() const;
  QLabel* HeadingIcon() const;

  // Member data to the controls (false) or back (true); false when a value
  // was refused on saving.
  bool UpdateData(bool save);

 protected:
  // Fills the controls; derived dialogs call the base first. Returns true;
  // a dialog that returns false has closed itself and DoModal gives kIdCancel
  // without showing it.
  virtual bool OnInitDialog();
  // Moves data between members and controls in the direction of dx.
  virtual void DoDataExchange(CDataExchange& dx);
  // Saves the data and closes with kIdOk when nothing was refused.
  virtual void OnOK();
  virtual void OnCancel();
  // The shared empty handler: the OK handler of the dialogs that Enter
  // must not close.
  void NoOp() {}
  // Makes NoOp the dialog's OK handler: Enter then presses no button and
  // closes nothing; the dialog ends through Cancel only.
  void SetOkHandlerNoOp() { okIsNoOp_ = true; }

  // The statics (and read-only edits) that keep the system background.
  void SetUntinted(std::initializer_list<QWidget*> widgets);
  // The heading icon takes the tint like any other static (the record
  // cards' picture).
  void SetHeadingIconTinted() { tintHeadingIcon_ = true; }
  // The page of the help that the help button opens ("/kundenkarteikarte.htm").
  void SetHelpTopic(const QString& topic) { helpTopic_ = topic; }
  // Connects a button control to a member slot; a missing button stops the
  // program (RequiredChild.h).
  template <typename F>
  void OnClicked(QAbstractButton* button, F&& handler);

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // Sizes and places the dialog before it first shows: whole on the screen,
  // its content scrolling where it cannot fit, centred over its parent (the
  // main window for a dialog without one) unless it placed itself.
  virtual void PlaceOnScreen();
  // The part of the dialog whose content scrolls where the dialog cannot fit
  // the screen: the whole dialog unless a dialog names a part.
  virtual QWidget* ScrolledPart() { return this; }
  // The window the dialog opens over: its parent, else the visible main
  // window, else none.
  QWidget* PlacementAnchor() const;

 private:
  // The first showing's initialisation; false when OnInitDialog refused.
  bool Initialise();
  void ApplyTint();
  void ConnectHelpButton();
  void ShowHelp();

  int templateId_;
  QColor tint_;
  // The form's control of one of the names every form gives alike; null
  // where the form has none.
  template <typename W>
  W* SharedControl(const char* name) const {
    return findChild<W*>(QString::fromLatin1(name));
  }
  std::vector<QWidget*> UntintedWidgets() const;

  std::vector<QPointer<QWidget>> untinted_;
  QString helpTopic_;
  bool initialised_ = false;
  bool tintHeadingIcon_ = false;
  bool okIsNoOp_ = false;
};

template <typename F>
void CBasisDialog::OnClicked(QAbstractButton* button, F&& handler) {
  if (button == nullptr) MissingChild(this, "(a button given to OnClicked)");
  connect(button, &QAbstractButton::clicked, this, std::forward<F>(handler));
}
