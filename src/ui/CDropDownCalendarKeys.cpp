#include "CDropDownCalendarKeys.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEvent>

#include "CCalendarKeys.h"

void CDropDownCalendarKeys::Install(QDateTimeEdit* edit) {
  if (edit == nullptr ||
      edit->findChild<CDropDownCalendarKeys*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  new CDropDownCalendarKeys(edit);
}

CDropDownCalendarKeys::CDropDownCalendarKeys(QDateTimeEdit* edit) : QObject(edit), edit_(edit) {
  edit_->installEventFilter(this);
  TakeCalendar();
}

// The drop-down is a child of the field; it is polished just before it first
// shows, its calendar made by then.
bool CDropDownCalendarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::ChildPolished) TakeCalendar();
  return QObject::eventFilter(watched, event);
}

void CDropDownCalendarKeys::TakeCalendar() {
  if (auto* calendar = edit_->findChild<QCalendarWidget*>()) CCalendarKeys::Install(calendar);
}
