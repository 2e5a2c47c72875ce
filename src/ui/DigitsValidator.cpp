#include "DigitsValidator.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "CRefusalSign.h"

void InstallDigitsValidator(QLineEdit* edit) {
  if (edit == nullptr) return;
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
    const bool full = edit->text().length() >= edit->maxLength();
    CRefusalSign::Show(edit, full ? QStringLiteral("höchstens %1 Zeichen").arg(edit->maxLength())
                                  : QStringLiteral("nur Ziffern"));
  });
}
