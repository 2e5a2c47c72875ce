#pragma once

#include <QString>
#include <memory>

#include "platform/Progress.h"
#include "ui/CBasisDialog.h"

namespace Ui {
class SplashDialog;
}

// The start-up dialog: the program's picture, a status line and a progress
// bar of 14 steps, shown modeless while the document loads. Enter and Escape
// do not close it; the application destroys it when the start is over.
class CSplashDialog : public CBasisDialog, public Progress {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 211;
  static constexpr int kStepCount = 14;

  explicit CSplashDialog(QWidget* parent = nullptr);
  ~CSplashDialog() override;

  // Shows the dialog in the middle of the screen with the bar at 0.
  void ShowModeless();
  // Shows the text and advances the bar by one step.
  void Step(const CStr& text) override;
  // Advances the bar by one step, the text unchanged.
  void Advance();

  int GetPosition() const;
  QString GetText() const;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void Repaint();

  std::unique_ptr<Ui::SplashDialog> ui_;
};
