#include "ProgramColumnScale.h"

#include <QApplication>
#include <QStyle>

#include "desktop/QtTextMeasurer.h"

namespace {

std::optional<CColumnScale>& Stored() {
  static std::optional<CColumnScale> scale;
  return scale;
}

// The room a list's cell takes beside its text: the item view's text margin
// on both sides and the grid line.
int ListCellRoom() {
  const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
  return 2 * margin + 1;
}

}  // namespace

const CColumnScale& ProgramColumnScale() {
  std::optional<CColumnScale>& scale = Stored();
  if (!scale) {
    scale = CColumnScale::FromMeasurer(QtTextMeasurer(QApplication::font()), ListCellRoom());
  }
  return *scale;
}

void SetProgramColumnScale(std::optional<CColumnScale> scale) { Stored() = scale; }
