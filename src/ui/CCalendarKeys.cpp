#include "CCalendarKeys.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QKeyEvent>

#include "CRefusalSign.h"

namespace {

// A key that would type a character: printable text without Ctrl or Alt.
bool TypesCharacter(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace

const QString& CCalendarKeys::RefusalText() {
  static const QString text = QStringLiteral("Tag mit der Maus oder den Pfeiltasten wählen");
  return text;
}

void CCalendarKeys::Install(QCalendarWidget* calendar) {
  if (calendar == nullptr ||
      calendar->findChild<CCalendarKeys*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  new CCalendarKeys(calendar);
}

CCalendarKeys::CCalendarKeys(QCalendarWidget* calendar) : QObject(calendar), calendar_(calendar) {
  calendar_->setDateEditEnabled(false);
  calendar_->installEventFilter(this);
  for (QAbstractItemView* view : calendar_->findChildren<QAbstractItemView*>()) {
    view->installEventFilter(this);
  }
}

bool CCalendarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !TypesCharacter(static_cast<QKeyEvent*>(event))) {
    return QObject::eventFilter(watched, event);
  }
  CRefusalSign::Show(calendar_, RefusalText());
  return true;
}
