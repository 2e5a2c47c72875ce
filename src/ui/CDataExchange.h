#pragma once

class QWidget;

// The direction of one data exchange between a dialog's members and its
// controls, and whether a value was refused.
struct CDataExchange {
  bool save = false;               // true: controls to members; false: members to controls
  bool failed = false;             // a value was refused; the dialog stays open
  QWidget* failedControl = nullptr;  // the control that gets the focus after a refusal

  void Fail(QWidget* control) {
    if (!failed) failedControl = control;
    failed = true;
  }
};
