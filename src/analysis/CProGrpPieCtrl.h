#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "CProGrpAnalyseRow.h"
#include "text/CStr.h"
#include "ui/CInfoPopup.h"
#include "ui/PrintGeometry.h"


class CPrintSurface;

// The ring chart of one observation period in the product group analysis:
// the groups' shares as slices clockwise from the top, the small groups
// merged into a grey "Rest", the highlighted group hatched. Hovering over a
// slice shows its figures; a click reports the groups of the slice. The
// same drawing prints on paper.
class CProGrpPieCtrl : public QWidget {
  Q_OBJECT

 public:
  // The hover popup's delay.
  static constexpr int kHoverDelayMs = 200;

  explicit CProGrpPieCtrl(QWidget* parent = nullptr, int period = 0);
  ~CProGrpPieCtrl() override;

  // The period shown: 0 BZR1, 1 BZR2; set once by the owner.
  void SetPeriod(int period) { period_ = period == 0 ? 0 : 1; }
  int GetPeriod() const { return period_; }
  // The owner's rows (kept by the owner, set at every computation), or none.
  void SetRows(const std::vector<CProGrpAnalyseRow>* rows);
  // The highlighted group; -1 for none. Redraws the chart.
  void SetHighlight(int gruppenNr);
  int GetHighlight() const { return highlight_; }
  // Where the last hover text is remembered; the owner shares one between
  // its charts. Without one, the chart keeps its own.
  void SetHoverMemory(CStr* lastText) { lastHover_ = lastText != nullptr ? lastText : &ownHover_; }
  // The hover window shown or waiting to show; null when none.
  CInfoPopup* GetHoverPopup() const { return popup_; }
  // The centre of the ring in the widget.
  PrintPoint GetCentre() const { return {width() / 2, height() / 2}; }

  // Draws the chart of this period on a page in hundredths of a millimetre
  // (y up) within the body rectangle, under its title, without highlight.
  void PrintChart(CPrintSurface& surface, const PrintRect& body) const;

 signals:
  // A click: first -1, then the number of every group under the pointer.
  void GroupClicked(int gruppenNr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void OnHover(const QPoint& point);
  void ShowHover(const CStr& text);

  int period_ = 0;
  const std::vector<CProGrpAnalyseRow>* rows_ = nullptr;
  int highlight_ = -1;
  CStr ownHover_;
  CStr* lastHover_ = &ownHover_;
  QPointer<CInfoPopup> popup_;
};
