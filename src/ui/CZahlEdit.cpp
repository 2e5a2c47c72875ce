#include "CZahlEdit.h"

#include <QKeySequence>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "CRefusalSign.h"
#include "LoadedValue.h"
#include "desktop/QtText.h"
#include "text/CStr.h"
#include "text/NumberText.h"

namespace {

constexpr QChar kSeparator = QLatin1Char(',');
constexpr QChar kMinus = QLatin1Char('-');
const QString kBehindMinus = QStringLiteral("Ziffern und Komma nur hinter dem Minuszeichen");

constexpr QChar kPoint = QLatin1Char('.');

// The number pad's decimal key, whichever character the keyboard layout
// gives it.
bool IsKeypadDecimalKey(const QKeyEvent& event) {
  if (!(event.modifiers() & Qt::KeypadModifier)) return false;
  const QString text = event.text();
  return event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma || text == QString(kPoint) ||
         text == QString(kSeparator);
}

// The printable character a key types; the number pad's decimal key types
// the comma, as in a spreadsheet. Null for a key that types none.
QChar TypedCharacter(const QKeyEvent& event) {
  if (IsKeypadDecimalKey(event)) return kSeparator;
  const QString text = event.text();
  return text.size() == 1 && text.at(0).isPrint() ? text.at(0) : QChar();
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

double TextValue(const QString& text) { return TextToDouble(FromQString(text).Bytes()); }

// Keys that only move the caret or the selection.
bool IsNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      return true;
    default:
      return false;
  }
}

}  // namespace

CZahlEdit::CZahlEdit(QWidget* parent) : QLineEdit(parent) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setDragEnabled(false);
  // Text arrives only through typed keys, which the rules below check.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

CZahlEdit::CZahlEdit(int integerDigits, int decimals, bool negativeAllowed, QWidget* parent)
    : CZahlEdit(parent) {
  SetFormat(integerDigits, decimals, negativeAllowed);
}

void CZahlEdit::SetFormat(int integerDigits, int decimals, bool negativeAllowed) {
  integerDigits_ = integerDigits;
  decimals_ = decimals < 0 ? 0 : decimals;
  negativeAllowed_ = negativeAllowed;
  format_ = "%." + std::to_string(decimals_) + "f";
}

double CZahlEdit::GetValue() const { return TextValue(text()); }

QString CZahlEdit::Formatted(double value) const {
  if (value == 0) value = 0.0;  // no "-0,00"
  return ToQString(FormatNumber(value, format_.c_str()));
}

void CZahlEdit::Reformat() {
  double value = GetValue();
  if (!negativeAllowed_ && value < 0) value = -value;
  const QString formatted = Formatted(value);
  if (formatted != text()) setText(formatted);
}

void CZahlEdit::GetSel(int& start, int& end) const {
  if (hasSelectedText()) {
    start = selectionStart();
    end = selectionEnd();
  } else {
    start = end = cursorPosition();
  }
}

int CZahlEdit::SeparatorPos() const { return static_cast<int>(text().indexOf(kSeparator)); }

void CZahlEdit::SelectDecimals() {
  const int p = SeparatorPos();
  if (p < 0) return;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  if (start <= p && p < end) {
    setSelection(start, p - start);
  } else if (p < start) {
    const int length = static_cast<int>(text().length());
    setSelection(p + 1, length - p - 1);
  }
}

QString CZahlEdit::TextOutsideSelection() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return text().remove(start, end - start);
}

// Whether a typed digit fits: behind the separator while decimals are
// missing, before it while integer places are free, never before the minus.
bool CZahlEdit::AcceptsCharacter(QChar c) const {
  if (!c.isDigit() || c.unicode() > '9') return false;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const QString rest = TextOutsideSelection();
  if (start == 0 && rest.startsWith(kMinus)) return false;
  const int p = static_cast<int>(rest.indexOf(kSeparator));
  const int n = static_cast<int>(rest.length());
  if (p >= 0 && start > p) return n <= p + decimals_;
  return (p >= 0 ? p : n) < integerDigits_;
}

bool CZahlEdit::AcceptsBackspace() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return start != end || start != SeparatorPos() + 1;
}

bool CZahlEdit::AcceptsDelete() const {
  const int p = SeparatorPos();
  return hasSelectedText() || p < 0 || cursorPosition() != p;
}

// With a separator outside the selection the decimals are selected for
// overwriting; without one it is put in at the caret, when only as many
// digits as there are decimals stand behind the caret and the caret is not
// before the minus.
bool CZahlEdit::OnSeparator() {
  if (decimals_ == 0) return false;
  const QString rest = TextOutsideSelection();
  if (rest.contains(kSeparator)) {
    const int p = SeparatorPos();
    setSelection(p + 1, static_cast<int>(text().length()) - p - 1);
    return true;
  }
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const QString behind = rest.mid(start);
  const bool digitsOnly = std::all_of(behind.begin(), behind.end(), IsDigit);
  if (!digitsOnly || behind.length() > decimals_) return false;
  SetEditedText(rest.left(start) + kSeparator + behind, start + 1);
  return true;
}

// A selection that leaves no digit of the integer part outside starts a new
// negative number in its place; otherwise the sign of the text toggles.
bool CZahlEdit::OnMinus() {
  if (!negativeAllowed_) return false;
  if (!hasSelectedText()) return ToggleSign();
  QString rest = TextOutsideSelection();
  const qsizetype p = rest.indexOf(kSeparator);
  const QString integerPart = p < 0 ? rest : rest.left(p);
  if (std::any_of(integerPart.begin(), integerPart.end(), IsDigit)) return ToggleSign();
  if (rest.startsWith(kMinus)) rest.remove(0, 1);
  SetEditedText(kMinus + rest, 1);
  return true;
}

// The minus goes or comes in front; the caret and the selection stay on the
// same characters. A minus that would need one place more than the integer
// part has is refused.
bool CZahlEdit::ToggleSign() {
  const QString current = text();
  const bool negative = current.startsWith(kMinus);
  const qsizetype p = current.indexOf(kSeparator);
  const qsizetype integerLength = p < 0 ? current.length() : p;
  if (!negative && integerLength + 1 > integerDigits_) return false;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const int shift = negative ? -1 : 1;
  setText(negative ? current.mid(1) : kMinus + current);
  const int newStart = std::max(0, start + shift);
  const int newEnd = std::max(0, end + shift);
  if (newEnd > newStart) {
    setSelection(newStart, newEnd - newStart);
  } else {
    setCursorPosition(newStart);
  }
  return true;
}

void CZahlEdit::DropLoneSeparator() {
  const QString current = text();
  const int p = SeparatorPos();
  if (p < 0 || std::any_of(current.begin(), current.end(), IsDigit)) return;
  const int caret = cursorPosition();
  SetEditedText(QString(current).remove(p, 1), caret > p ? caret - 1 : caret);
}

void CZahlEdit::SetEditedText(const QString& newText, int caret) {
  setText(newText);
  setCursorPosition(caret);
}

void CZahlEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier;
  if (IsNavigationKey(key)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  event->accept();
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    return;
  }
  bool accepted = false;
  bool deletes = false;
  if (key == Qt::Key_Backspace && !(event->modifiers() & commandKeys)) {
    accepted = deletes = AcceptsBackspace();
  } else if (key == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    accepted = deletes = AcceptsDelete();
  } else if (const QChar c = TypedCharacter(*event); !c.isNull() && !(event->modifiers() & commandKeys)) {
    if (c == kSeparator || c == kMinus) {
      if (!(c == kSeparator ? OnSeparator() : OnMinus())) CRefusalSign::Show(this, RefusalText(event));
      return;
    }
    accepted = AcceptsCharacter(c);
  }
  if (!accepted) {
    CRefusalSign::Show(this, RefusalText(event));
    return;
  }
  QLineEdit::keyPressEvent(event);
  if (deletes) DropLoneSeparator();
}

QString CZahlEdit::RefusalText(const QKeyEvent* event) const {
  const int key = event->key();
  if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && event->modifiers() == Qt::NoModifier) {
    return QStringLiteral("Das Komma bleibt stehen");
  }
  if (event->matches(QKeySequence::Paste)) return QStringLiteral("Einfügen nicht möglich, bitte tippen");
  const QChar c = TypedCharacter(*event);
  if (decimals_ == 0 && (c == kSeparator || c == kPoint)) return QStringLiteral("nur ganze Zahlen");
  if (c == kPoint) return QStringLiteral("Dezimaltrennzeichen ist das Komma");
  if (c == kSeparator) return IsBeforeMinus() ? kBehindMinus : DecimalsText();
  if (c == kMinus && !negativeAllowed_) return QStringLiteral("keine negativen Zahlen");
  if (c == kMinus) return PlacesText();
  if (IsDigit(c)) return DigitRefusalText();
  return decimals_ == 0 ? QStringLiteral("nur ganze Zahlen") : QStringLiteral("nur Zahlen");
}

// A digit is refused before the minus, behind full decimals or in a full
// integer part.
QString CZahlEdit::DigitRefusalText() const {
  if (IsBeforeMinus()) return kBehindMinus;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const qsizetype p = TextOutsideSelection().indexOf(kSeparator);
  return p >= 0 && start > p ? DecimalsText() : PlacesText();
}

bool CZahlEdit::IsBeforeMinus() const {
  int start = 0;
  int end = 0;
  GetSel(start, end);
  return start == 0 && TextOutsideSelection().startsWith(kMinus);
}

QString CZahlEdit::PlacesText() const {
  const QString places = QStringLiteral("höchstens %1 Stellen").arg(integerDigits_);
  if (decimals_ == 0) return places;
  return places + (negativeAllowed_ ? QStringLiteral(" vor dem Komma, mit Minuszeichen")
                                    : QStringLiteral(" vor dem Komma"));
}

QString CZahlEdit::DecimalsText() const {
  static const char* const kWords[] = {"", "eine", "zwei", "drei", "vier"};
  const QString count = decimals_ < 5 ? QString::fromLatin1(kWords[decimals_])
                                      : QString::number(decimals_);
  return QStringLiteral("höchstens %1 Nachkommastelle%2").arg(count, decimals_ == 1 ? "" : "n");
}

void CZahlEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  SelectDecimals();
}

void CZahlEdit::focusOutEvent(QFocusEvent* event) {
  Reformat();
  QLineEdit::focusOutEvent(event);
}

void CZahlEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  SelectDecimals();
}

void CZahlEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  SelectDecimals();
}

void CZahlEdit::mouseMoveEvent(QMouseEvent* event) {
  QLineEdit::mouseMoveEvent(event);
  if (event->buttons() & Qt::LeftButton) SelectDecimals();
}

// No word selection: a double click does nothing.
void CZahlEdit::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

namespace {

// The edit's number cut toward zero; beyond the type's range (or no number)
// it stays within it.
template <typename T>
T TruncatedValue(const CZahlEdit& edit) {
  const double number = std::trunc(edit.GetValue());
  constexpr double kLow = std::numeric_limits<T>::min();
  constexpr double kHigh = std::numeric_limits<T>::max();
  return std::isnan(number) ? T{0} : static_cast<T>(std::clamp(number, kLow, kHigh));
}

// Shows the value's text in the edit's form and remembers the value.
template <typename T>
void LoadNumber(CZahlEdit& edit, T value, const CStr& text) {
  edit.setText(ToQString(text));
  edit.Reformat();
  RememberLoad(&edit, QVariant::fromValue(value), edit.text());
}

// The loaded value while the edit shows what it showed after loading.
template <typename T>
bool GetUnchanged(const CZahlEdit& edit, T& value) {
  if (!IsUnchanged(&edit, edit.text())) return false;
  value = LoadedValue(&edit).value<T>();
  return true;
}

template <typename T>
void ExchangeWholeNumber(CDataExchange& dx, CZahlEdit* edit, T& value) {
  if (edit == nullptr) return;
  if (!dx.save) {
    LoadNumber(*edit, value, CStr::CStr_FromInt(value, "%d"));
  } else if (!GetUnchanged(*edit, value)) {
    value = TruncatedValue<T>(*edit);
  }
}

}  // namespace

void DDX_Double(CDataExchange& dx, CZahlEdit* edit, double& value) {
  if (edit == nullptr) return;
  if (!dx.save) {
    LoadNumber(*edit, value, FormatNumber(value, "%f"));
  } else if (!GetUnchanged(*edit, value)) {
    value = edit->GetValue();
  }
}

void DDX_Int(CDataExchange& dx, CZahlEdit* edit, int& value) { ExchangeWholeNumber(dx, edit, value); }

void DDX_Short(CDataExchange& dx, CZahlEdit* edit, std::int16_t& value) {
  ExchangeWholeNumber(dx, edit, value);
}
