#include "CZahlEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "LoadedValue.h"
#include "desktop/QtText.h"
#include "records/CStr.h"
#include "records/NumberText.h"

namespace {

constexpr QChar kSeparator = QLatin1Char(',');

bool IsSeparatorKey(QChar c) { return c == kSeparator || c == QLatin1Char('.'); }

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

// Whether a typed digit fits: behind the separator while decimals are
// missing, before it while integer places are free.
bool CZahlEdit::AcceptsCharacter(QChar c) const {
  if (!c.isDigit() || c.unicode() > '9') return false;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const QString rest = text().remove(start, end - start);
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

void CZahlEdit::OnSeparator() {
  const int p = SeparatorPos();
  if (p < 0) {
    QApplication::beep();
    return;
  }
  setSelection(p + 1, static_cast<int>(text().length()) - p - 1);
}

void CZahlEdit::ToggleSign() { setText(Formatted(-GetValue())); }

void CZahlEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier;
  if (IsNavigationKey(key)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  bool accepted = false;
  if (key == Qt::Key_Backspace && !(event->modifiers() & commandKeys)) {
    accepted = AcceptsBackspace();
  } else if (key == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
    accepted = AcceptsDelete();
  } else if (event->text().size() == 1 && !(event->modifiers() & commandKeys) &&
             event->text().at(0).isPrint()) {
    const QChar c = event->text().at(0);
    if (IsSeparatorKey(c)) {
      OnSeparator();
      return;
    }
    if (negativeAllowed_ && c == QLatin1Char('-')) {
      ToggleSign();
      return;
    }
    accepted = AcceptsCharacter(c);
  }
  if (!accepted) {
    QApplication::beep();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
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
