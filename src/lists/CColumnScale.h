#pragma once

class TextMeasurer;

// The scale between the column widths the lists are laid out with and the
// widths they are shown with. The widths of every list (the default layouts,
// the columns of the dialogs' lists, stored widths and layout files) are in
// reference pixels: pixels of the 8-point dialog font on a 96-dpi screen
// (ReferenceFontMeasurer). On screen each is multiplied by one factor, so
// that a column holds what it was laid out for in the font that shows it:
// the largest ratio between the current font and the reference font over
// the kinds of text the columns hold (words, digits, dates, amounts and
// percentages with their units, signed figures). Widths are stored in
// reference pixels, so a stored width keeps its meaning whatever font shows
// it.
class CColumnScale {
 public:
  // Factor 1: widths are shown as they are laid out.
  CColumnScale() = default;
  // A factor that is not a positive finite number is taken as 1.
  explicit CColumnScale(double factor);

  // The room the layouts leave beside a column's widest figure, at the
  // least, in reference pixels: a signed amount of five digits with its unit
  // ("+12345,67 [€]", 66) has a column of 71.
  static constexpr int kReferenceCellRoom = 5;

  // The factor of the font the measurer measures: the largest ratio of its
  // width to the reference font's over the representative texts, so that
  // none of them is wider in it than scaled from the reference font; and
  // where a list's cell on screen takes cellRoom pixels beside its text (its
  // text margins and grid line), also the largest ratio of a representative
  // text with that room to it with the reference room, so that a column laid
  // out for its widest figure shows it whole, room and all.
  static CColumnScale FromMeasurer(const TextMeasurer& dialogFont, int cellRoom = 0);

  double GetFactor() const { return factor_; }
  // The shown width of a width in reference pixels, rounded.
  int ToScreen(int referenceWidth) const;
  // The reference width of a shown width, rounded. For a factor of 1 or more
  // ToReference(ToScreen(w)) gives w back, so a stored width that the user
  // did not change is stored again unchanged.
  int ToReference(int screenWidth) const;
  // The smallest reference width that is shown at least screenWidth wide.
  int ReferenceAtLeast(int screenWidth) const;

 private:
  double factor_ = 1.0;
};
