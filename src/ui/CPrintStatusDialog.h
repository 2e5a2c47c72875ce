#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The small modal window of a running print job: the document's name, the
// page being printed as "Seite n von m" and "Abbrechen". Cancelling (the
// button, Escape or closing the window) only marks the job; the job looks
// at the mark between its pages.
class CPrintStatusDialog : public QDialog {
  Q_OBJECT

 public:
  CPrintStatusDialog(const QString& docName, QWidget* parent = nullptr);

  void SetPage(int page, int pageCount);
  bool IsCancelled() const { return cancelled_; }

  void reject() override;

 private:
  QLabel* page_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool cancelled_ = false;
};
