#include "CProGrpPieCtrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "ProGrpRingDrawing.h"
#include "desktop/QtText.h"
#include "ui/CInfoPopup.h"
#include "ui/CPainterSurface.h"
#include "ui/CWaitCursor.h"
#include "ui/PrintHelpers.h"

namespace {

constexpr int kLabelPoints = 8;

const std::vector<CProGrpAnalyseRow>& NoRows() {
  static const std::vector<CProGrpAnalyseRow> empty;
  return empty;
}

}  // namespace

CProGrpPieCtrl::CProGrpPieCtrl(QWidget* parent, int period) : QWidget(parent) {
  SetPeriod(period);
  setCursor(Qt::ArrowCursor);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CProGrpPieCtrl::~CProGrpPieCtrl() { delete popup_; }

void CProGrpPieCtrl::SetRows(const std::vector<CProGrpAnalyseRow>* rows) {
  rows_ = rows;
  update();
}

void CProGrpPieCtrl::SetHighlight(int gruppenNr) {
  highlight_ = gruppenNr < 0 ? -1 : gruppenNr;
  update();
}

void CProGrpPieCtrl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setClipRect(rect());
  const QColor window = palette().color(QPalette::Base);
  painter.fillRect(rect(), window);
  QFont labels = font();
  labels.setPointSize(kLabelPoints);
  painter.setFont(labels);
  CPainterSurface surface(painter);
  const pro_grp_ring::RingStyle style{pro_grp_ring::kScreenRadii, false, CPrintFont{},
                                      {window.red(), window.green(), window.blue()}};
  pro_grp_ring::DrawRing(surface, rows_ != nullptr ? *rows_ : NoRows(), period_, GetCentre(),
                         style, highlight_);
}

void CProGrpPieCtrl::PrintChart(CPrintSurface& surface, const PrintRect& body) const {
  const CWaitCursor wait;
  const CSurfaceStateGuard guard(surface);
  const int quarter = body.Width() / 4;
  const PrintPoint centre{period_ == 0 ? body.left + quarter : body.right - quarter,
                          (body.top + body.bottom) / 2};
  CPrintFont title;
  const int h = CreatePrintFont(surface, title, 100, "Arial Fett");
  surface.SelectFont(title);
  surface.SetTextColor(kBlack);
  surface.SetTextAlign(kAlignCenter);
  surface.TextOut(centre.x, centre.y + pro_grp_ring::kPaperRadii.label + 4 * h,
                  CStr("Diagramm für Beobachtungszeitraum BZR") +
                      CStr::CStr_FromInt(period_ + 1, "%d"));
  pro_grp_ring::RingStyle style{pro_grp_ring::kPaperRadii, true, CPrintFont{}, kWhite};
  CreatePrintFont(surface, style.labelFont, 90, "Arial");
  pro_grp_ring::DrawRing(surface, rows_ != nullptr ? *rows_ : NoRows(), period_, centre, style,
                         -1);
}

// A left click first clears the highlight, then reports every group whose
// slice lies under the pointer; the right button does nothing.
void CProGrpPieCtrl::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  emit GroupClicked(-1);
  const PrintPoint centre = GetCentre();
  const int dx = event->position().toPoint().x() - centre.x;
  const int dy = event->position().toPoint().y() - centre.y;
  if (!pro_grp_ring::OnRing(dx, dy) || rows_ == nullptr) return;
  for (int gruppenNr : pro_grp_ring::GroupsAt(*rows_, period_, pro_grp_ring::AngleAt(dx, dy))) {
    emit GroupClicked(gruppenNr);
  }
}

void CProGrpPieCtrl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void CProGrpPieCtrl::mouseMoveEvent(QMouseEvent* event) {
  OnHover(event->position().toPoint());
  event->accept();
}

void CProGrpPieCtrl::leaveEvent(QEvent* event) {
  ShowHover(CStr());
  QWidget::leaveEvent(event);
}

void CProGrpPieCtrl::OnHover(const QPoint& point) {
  const PrintPoint centre = GetCentre();
  ShowHover(rows_ == nullptr ? CStr()
                             : pro_grp_ring::HoverText(*rows_, period_, point.x() - centre.x,
                                                       point.y() - centre.y));
}

// A new text removes the old window; a text gets a window when there is
// none, shown after the delay.
void CProGrpPieCtrl::ShowHover(const CStr& text) {
  if (text != *lastHover_) {
    delete popup_;
    *lastHover_ = text;
  }
  if (!text.IsEmpty() && popup_ == nullptr) {
    popup_ = new CInfoPopup(this, ToQString(text), kHoverDelayMs);
  }
}
