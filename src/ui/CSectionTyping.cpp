#include "CSectionTyping.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

#include "CRefusalSign.h"

namespace {

// The letters of a format section that shows a number.
bool IsNumberSection(const QString& letters) {
  static const QStringList numbers = {QStringLiteral("d"),  QStringLiteral("dd"),
                                      QStringLiteral("M"),  QStringLiteral("MM"),
                                      QStringLiteral("yy"), QStringLiteral("yyyy"),
                                      QStringLiteral("h"),  QStringLiteral("hh"),
                                      QStringLiteral("H"),  QStringLiteral("HH"),
                                      QStringLiteral("m"),  QStringLiteral("mm"),
                                      QStringLiteral("s"),  QStringLiteral("ss")};
  return numbers.contains(letters);
}

bool HasOnlyNumberSections(const QString& format) {
  static const QRegularExpression sections(QStringLiteral("[A-Za-z]+"));
  for (const QRegularExpressionMatch& match : sections.globalMatch(format)) {
    if (!IsNumberSection(match.captured())) return false;
  }
  return true;
}

// The characters between the sections of the format ("." or ":").
QString Separators(const QString& format) {
  QString separators;
  for (QChar c : format) {
    if (!c.isLetter() && !separators.contains(c)) separators += c;
  }
  return separators;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

void CSectionTyping::Install(QDateTimeEdit* edit) {
  if (edit == nullptr || edit->findChild<CSectionTyping*>(QString(), Qt::FindDirectChildrenOnly)) {
    return;
  }
  auto* line = edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  if (line == nullptr || !HasOnlyNumberSections(edit->displayFormat())) return;
  new CSectionTyping(edit, line);
}

CSectionTyping::CSectionTyping(QDateTimeEdit* edit, QLineEdit* line)
    : QObject(edit), edit_(edit), line_(line) {
  edit_->installEventFilter(this);
  line_->installEventFilter(this);
}

bool CSectionTyping::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    return OnKey(static_cast<QKeyEvent*>(event));
  }
  const bool focusIn = watched == edit_ && event->type() == QEvent::FocusIn;
  const bool click = watched == line_ && event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (!focusIn && !click) return false;
  Handle(watched, event);
  if (click || !line_->hasSelectedText()) SelectSection(edit_->currentSectionIndex());
  ResetTyping();
  return true;
}

bool CSectionTyping::OnKey(QKeyEvent* event) {
  const QString text = event->text();
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && text.size() == 1 && IsDigit(text.at(0))) {
    OnDigit(event);
    return true;
  }
  if (plain && text.size() == 1 && Separators(edit_->displayFormat()).contains(text.at(0))) {
    OnSeparator();
    return true;
  }
  if (plain && text.size() == 1 && text.at(0).isPrint()) {
    CRefusalSign::Show(edit_, QStringLiteral("nur Ziffern"));
    return true;
  }
  ResetTyping();
  return false;
}

// The first digit replaces the whole section; the picker's own handling
// takes the digit. A section that is full moves on; the last one is selected
// again, so that the next digits replace it. A first digit no second one can
// follow stays in its section, the caret behind it: a digit typed next would
// continue the section and is refused.
void CSectionTyping::OnDigit(QKeyEvent* event) {
  const int before = edit_->currentSectionIndex();
  if (typingSection_ != before) SelectSection(before);
  const bool continuesClosed = closedEarly_ && typingSection_ == before;
  if (continuesClosed || RefusesDigit(event->text())) {
    CRefusalSign::Show(edit_, InvalidText(before));
    return;
  }
  const QDateTime shown = edit_->dateTime();
  const QStringList sections = SectionTexts();
  const QString typed = (typingSection_ == before ? sections.value(before) : QString()) + event->text();
  Handle(edit_, event);
  event->accept();
  if (ChangedOtherSection(sections, before) || SectionText(before).toInt() != typed.toInt()) {
    Refuse(shown, before, InvalidText(before));
    return;
  }
  int current = edit_->currentSectionIndex();
  if (typed.length() < SectionDigits(before) && (current != before || IsSectionFull(before))) {
    StayBehind(before);
    return;
  }
  if (current == before && IsSectionFull(current)) {
    if (current + 1 < edit_->sectionCount()) ++current;
    SelectSection(current);
  }
  movedOn_ = current != before;
  typingSection_ = movedOn_ || line_->hasSelectedText() ? -1 : current;
}

// Right after digits moved on by themselves the separator is the one that
// stands behind them: it has been passed already.
void CSectionTyping::OnSeparator() {
  const bool passed = movedOn_;
  ResetTyping();
  if (passed) return;
  const int next = edit_->currentSectionIndex() + 1;
  if (next < edit_->sectionCount()) SelectSection(next);
}

bool CSectionTyping::RefusesDigit(const QString& digit) const {
  QString candidate = line_->text();
  const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  const int length = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().length()) : 0;
  candidate.replace(start, length, digit);
  int caret = start + 1;
  // The picker's own check, reached through its public base.
  const QAbstractSpinBox* picker = edit_;
  return picker->validate(candidate, caret) == QValidator::Invalid;
}

bool CSectionTyping::ChangedOtherSection(const QStringList& before, int typed) const {
  const QStringList after = SectionTexts();
  for (int i = 0; i < after.size() && i < before.size(); ++i) {
    if (i != typed && after[i] != before[i]) return true;
  }
  return false;
}

QString CSectionTyping::SectionText(int index) const {
  return edit_->sectionText(edit_->sectionAt(index));
}

QStringList CSectionTyping::SectionTexts() const {
  QStringList texts;
  for (int i = 0; i < edit_->sectionCount(); ++i) texts << SectionText(i);
  return texts;
}

// A digit that changed another section, or whose section shows another
// number than the digits typed into it (31 in November's day), is taken back: the picker shows
// again what it showed before the key, the section typed into selected, so
// that the next digits replace it.
void CSectionTyping::Refuse(const QDateTime& shown, int section, const QString& text) {
  edit_->setDateTime(shown);
  SelectSection(section);
  ResetTyping();
  CRefusalSign::Show(edit_, text);
}

// Back into the section the picker has left by itself, the caret behind its
// digits, where the next digit would go on.
void CSectionTyping::StayBehind(int index) {
  static const QRegularExpression digitRuns(QStringLiteral("[0-9]+"));
  int run = 0;
  for (const QRegularExpressionMatch& match : digitRuns.globalMatch(line_->text())) {
    if (run++ == index) line_->setCursorPosition(static_cast<int>(match.capturedEnd()));
  }
  typingSection_ = index;
  closedEarly_ = true;
  movedOn_ = false;
}

void CSectionTyping::ResetTyping() {
  typingSection_ = -1;
  closedEarly_ = false;
  movedOn_ = false;
}

QString CSectionTyping::InvalidText(int section) const {
  switch (edit_->sectionAt(section)) {
    case QDateTimeEdit::HourSection:
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
      return QStringLiteral("keine gültige Uhrzeit");
    default:
      return QStringLiteral("kein gültiges Datum");
  }
}

void CSectionTyping::SelectSection(int index) {
  if (index < 0 || index >= edit_->sectionCount()) return;
  edit_->setSelectedSection(edit_->sectionAt(index));
}

int CSectionTyping::SectionDigits(int index) const {
  const bool longYear = edit_->displayFormat().contains(QStringLiteral("yyyy"));
  return edit_->sectionAt(index) == QDateTimeEdit::YearSection && longYear ? 4 : 2;
}

bool CSectionTyping::IsSectionFull(int index) const {
  return SectionText(index).length() >= SectionDigits(index);
}

void CSectionTyping::Handle(QObject* target, QEvent* event) {
  // Straight to the object's own handling: the filter is not asked again.
  static_cast<QObject*>(target)->event(event);
}
