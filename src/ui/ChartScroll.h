#pragma once

// Horizontal scrolling of the bar chart dialogs: what the scroll bar asks
// for and where the first visible column goes.
namespace chart_scroll {

enum Code {
  kLineLeft,
  kLineRight,
  kPageLeft,
  kPageRight,
  kThumbPosition,
  kThumbTrack,
  kLeft,
  kRight,
  kEndScroll
};

// The first visible column after the scroll code, within 0..last: a line
// moves by one, a page by three, a drag to the thumb; the end of a drag
// changes nothing.
int Target(int code, int first, int last, int thumb);

// The scroll code of a QAbstractSlider action; -1 for none.
int CodeOfAction(int action);

}  // namespace chart_scroll
