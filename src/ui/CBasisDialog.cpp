#include "CBasisDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QPalette>
#include <algorithm>

#include "HelpPages.h"
#include "ScreenFit.h"

QColor ShiftColor(const QColor& colour, int delta) {
  const auto channel = [delta](int value) { return std::clamp(value + delta, 0, 255); };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

CBasisDialog::CBasisDialog(int templateId, QWidget* parent)
    : QDialog(parent),
      templateId_(templateId),
      tint_(ShiftColor(QApplication::palette().color(QPalette::Button), -18)) {
  setObjectName(QStringLiteral("d%1").arg(templateId));
}

int CBasisDialog::DoModal() {
  if (!Initialise()) return kIdCancel;
  return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

bool CBasisDialog::ShowModeless() {
  if (!Initialise()) return false;
  show();
  return true;
}

bool CBasisDialog::Initialise() {
  if (initialised_) return true;
  initialised_ = true;
  // A dialog that could not initialise has closed itself already.
  if (!OnInitDialog()) return false;
  ApplyTint();
  ConnectHelpButton();
  PlaceOnScreen();
  return true;
}

QWidget* CBasisDialog::PlacementAnchor() const {
  if (QWidget* parent = parentWidget()) return parent->window();
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) return widget;
  }
  return nullptr;
}

void CBasisDialog::PlaceOnScreen() {
  screen_fit::FitWindow(this, PlacementAnchor(), ScrolledPart());
}

bool CBasisDialog::UpdateData(bool save) {
  CDataExchange dx;
  dx.save = save;
  DoDataExchange(dx);
  if (dx.failed && dx.failedControl != nullptr) dx.failedControl->setFocus();
  return !dx.failed;
}

bool CBasisDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void CBasisDialog::DoDataExchange(CDataExchange&) {}

void CBasisDialog::OnOK() {
  if (UpdateData(true)) done(QDialog::Accepted);
}

void CBasisDialog::OnCancel() { done(QDialog::Rejected); }

QPushButton* CBasisDialog::OkButton() const { return SharedControl<QPushButton>("okButton"); }

QPushButton* CBasisDialog::CancelButton() const {
  return SharedControl<QPushButton>("cancelButton");
}

QPushButton* CBasisDialog::HelpButton() const { return SharedControl<QPushButton>("helpButton"); }

QLabel* CBasisDialog::HeadingIcon() const { return SharedControl<QLabel>("headingIcon"); }

void CBasisDialog::SetUntinted(std::initializer_list<QWidget*> widgets) {
  untinted_.assign(widgets.begin(), widgets.end());
}

std::vector<QWidget*> CBasisDialog::UntintedWidgets() const {
  std::vector<QWidget*> keep;
  for (const auto& widget : untinted_) {
    if (widget != nullptr) keep.push_back(widget);
  }
  if (!tintHeadingIcon_) {
    if (auto* icon = HeadingIcon()) keep.push_back(icon);
  }
  return keep;
}

// The dialog's own background and every control that draws on it take the
// tint; edits and lists draw on their base colour and keep it. The heading
// icon, the untinted statics and the read-only edits named untinted keep the
// system colours; other read-only or disabled edits take the tint, as statics do.
void CBasisDialog::ApplyTint() {
  const QPalette system = QApplication::palette();
  QPalette tinted = palette();
  tinted.setColor(QPalette::Window, tint_);
  tinted.setColor(QPalette::Button, tint_);
  setPalette(tinted);
  setAutoFillBackground(true);

  const std::vector<QWidget*> keep = UntintedWidgets();
  for (QWidget* widget : keep) {
    QPalette own = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
      own.setColor(role, system.color(role));
    }
    widget->setPalette(own);
    widget->setAutoFillBackground(true);
  }
  for (auto* edit : findChildren<QLineEdit*>()) {
    const bool listed = std::find(keep.begin(), keep.end(), edit) != keep.end();
    if (listed || (!edit->isReadOnly() && edit->isEnabled())) continue;
    QPalette readOnly = edit->palette();
    readOnly.setColor(QPalette::Base, tint_);
    edit->setPalette(readOnly);
  }
}

void CBasisDialog::ConnectHelpButton() {
  if (helpTopic_.isEmpty()) return;
  if (auto* help = HelpButton()) OnClicked(help, [this] { ShowHelp(); });
}

void CBasisDialog::ShowHelp() { OpenHelpTopic(this, helpTopic_); }

void CBasisDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      OnCancel();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (okIsNoOp_) {
        NoOp();
        return;
      }
      // Enter presses the default button, else the OK button; a disabled
      // one is not pressed. A dialog without either takes Enter as OK.
      QPushButton* target = nullptr;
      for (auto* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) target = button;
      }
      if (target == nullptr) target = OkButton();
      if (target == nullptr) {
        OnOK();
      } else if (target->isEnabled()) {
        target->click();
      }
      return;
    }
    case Qt::Key_F1:
      if (!helpTopic_.isEmpty()) ShowHelp();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

void CBasisDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  OnCancel();
}
