#pragma once

#include <QToolBar>
#include <array>

#include "lists/CListTotals.h"
#include "lists/CommandTable.h"

class CPelkDoc;
class QHBoxLayout;
class QLabel;

// The totals bar ("Statistikleiste") at the bottom of the main window: the
// count of marked rows, and the current page of the list's totals, a
// parameter with up to four labelled values, paged with two arrow buttons
// (nextButton up, previousButton down; or the Up and Down keys while the
// pager has the focus). It only shows what the document's totals model
// computed; it refreshes whenever the document tells its views to update,
// and after each page change.
//
// The frame puts it in its place below the list (CPelkFrame::SetTotalsBar);
// it cannot be moved or floated. Its visibility is the bar toggle's state
// (IsShown, SetShown).
class CTotalsBar : public QToolBar {
  Q_OBJECT

 public:
  static constexpr int kToggleCommand = CommandId::kTotalsBar;

  CTotalsBar(CPelkDoc& document, QWidget* parent = nullptr);

  // Copies the totals model's texts into the controls and shows, hides,
  // enables and disables them by its rules.
  void Refresh();
  // The next (step +1) or previous (-1) page of the current list.
  void ChangePage(int step);

  // The bar's own visibility flag (not whether the window is on screen).
  bool IsShown() const { return !isHidden(); }
  void SetShown(bool shown) { setVisible(shown); }


 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildControls();
  QLabel* AddLabel(QHBoxLayout* layout, const QString& name, const char* text);
  QLabel* AddValue(QHBoxLayout* layout, const QString& name, const char* sizingText);
  QWidget* AddPager(QHBoxLayout* layout);

  CPelkDoc& document_;
  QLabel* count_ = nullptr;
  QLabel* paramLabel_ = nullptr;
  QLabel* paramName_ = nullptr;
  QWidget* pager_ = nullptr;
  std::array<QLabel*, CListTotals::kValueCount> labels_{};
  std::array<QLabel*, CListTotals::kValueCount> values_{};
};
