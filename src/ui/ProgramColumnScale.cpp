#include "ProgramColumnScale.h"

#include <QApplication>

#include "desktop/QtTextMeasurer.h"

namespace {

std::optional<CColumnScale>& Stored() {
  static std::optional<CColumnScale> scale;
  return scale;
}

}  // namespace

const CColumnScale& ProgramColumnScale() {
  std::optional<CColumnScale>& scale = Stored();
  if (!scale) scale = CColumnScale::FromMeasurer(QtTextMeasurer(QApplication::font()));
  return *scale;
}

void SetProgramColumnScale(std::optional<CColumnScale> scale) { Stored() = scale; }
