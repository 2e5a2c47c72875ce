#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string>

#include "CDataExchange.h"

// An edit for a number with at most a set count of integer digits (a minus
// sign counts as one) and exactly a set count of decimals, shown with the
// decimal comma. What is typed is what the text shows and what is stored:
// digits are taken only where they fit; the comma (also the number pad's
// decimal key, whatever the keyboard layout gives it) jumps into the
// decimals, or is put in at the caret when the text has none and the digits
// behind the caret fit the decimals; where negatives are allowed '-' starts a
// new negative number when no digit of the integer part stays outside the
// selection, else it toggles the sign. Ctrl+A selects the whole text. Every
// other key, pasting and the context menu are refused and change nothing: a
// refused key beeps and shows under the edit what it takes ("nur ganze
// Zahlen", "höchstens zwei Nachkommastellen"). The point is refused too, with
// "Dezimaltrennzeichen ist das Komma": a German "1.500" is a thousand and
// five hundred, so it gives 1500, never 1,50. A text whose last digit was
// deleted loses its separator, so an emptied edit starts empty. On leaving, the text is brought back into
// the fixed form ("12,50"); text that is no number becomes 0.
//
// In a .ui file the edit is a QLineEdit promoted to CZahlEdit (header
// "ui/CZahlEdit.h"); the owner then calls SetFormat.
class CZahlEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CZahlEdit(QWidget* parent = nullptr);
  CZahlEdit(int integerDigits, int decimals, bool negativeAllowed, QWidget* parent = nullptr);

  void SetFormat(int integerDigits, int decimals, bool negativeAllowed);
  int GetIntegerDigits() const { return integerDigits_; }
  int GetDecimals() const { return decimals_; }
  bool IsNegativeAllowed() const { return negativeAllowed_; }

  // The number the text holds (comma or point); 0 for an empty text.
  double GetValue() const;
  // Rewrites the text in the fixed form (a negative value turned positive
  // where negatives are not allowed).
  void Reformat();
  // Keeps a selection from covering the separator: a selection over it is
  // cut back to the integer part, a caret or selection in the decimals
  // selects all decimals.
  void SelectDecimals();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The selection as start and end (equal without a selection).
  void GetSel(int& start, int& end) const;
  int SeparatorPos() const;
  // The text without the selected part.
  QString TextOutsideSelection() const;
  bool AcceptsCharacter(QChar c) const;
  bool AcceptsBackspace() const;
  bool AcceptsDelete() const;
  // What the edit takes, named for the key it refuses.
  QString RefusalText(const QKeyEvent* event) const;
  QString DigitRefusalText() const;
  bool IsBeforeMinus() const;
  QString PlacesText() const;
  QString DecimalsText() const;
  // Takes a typed separator or '-'; false when the key is refused.
  bool OnSeparator();
  bool OnMinus();
  bool ToggleSign();
  // After a deletion: a text without digits keeps no separator.
  void DropLoneSeparator();
  // Replaces the text and places the caret, as one step of the edit's undo.
  void SetEditedText(const QString& text, int caret);
  QString Formatted(double value) const;

  int integerDigits_ = 9;
  int decimals_ = 2;
  bool negativeAllowed_ = false;
  std::string format_ = "%.2f";
};

// A double bound to a numeric edit: loading writes the value and brings it
// into the edit's form, saving reads the text (0 when empty). Until the user
// changes the text, saving gives back the loaded value, also one the edit
// cannot show (more decimals, a sign or more digits than it takes;
// LoadedValue.h). Nothing happens without an edit; no range is checked.
void DDX_Double(CDataExchange& dx, CZahlEdit* edit, double& value);
// The same for an int; saving a changed text cuts the decimals off toward
// zero (a number beyond the type's range becomes its nearest end).
void DDX_Int(CDataExchange& dx, CZahlEdit* edit, int& value);
// The same for a 16-bit number.
void DDX_Short(CDataExchange& dx, CZahlEdit* edit, std::int16_t& value);
