#include "ChartScroll.h"

#include <QAbstractSlider>
#include <algorithm>

namespace chart_scroll {

namespace {
constexpr int kPageColumns = 3;
}  // namespace

int Target(int code, int first, int last, int thumb) {
  switch (code) {
    case kLineLeft: first -= 1; break;
    case kLineRight: first += 1; break;
    case kPageLeft: first -= kPageColumns; break;
    case kPageRight: first += kPageColumns; break;
    case kThumbTrack: first = thumb; break;
    case kLeft: first = 0; break;
    case kRight: first = last; break;
    default: break;
  }
  return std::clamp(first, 0, std::max(last, 0));
}

int CodeOfAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return kLineRight;
    case QAbstractSlider::SliderSingleStepSub: return kLineLeft;
    case QAbstractSlider::SliderPageStepAdd: return kPageRight;
    case QAbstractSlider::SliderPageStepSub: return kPageLeft;
    case QAbstractSlider::SliderToMinimum: return kLeft;
    case QAbstractSlider::SliderToMaximum: return kRight;
    case QAbstractSlider::SliderMove: return kThumbTrack;
    default: return -1;
  }
}

}  // namespace chart_scroll
