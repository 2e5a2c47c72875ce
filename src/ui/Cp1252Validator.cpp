#include "Cp1252Validator.h"

#include <QLineEdit>

#include "CRefusalSign.h"
#include "desktop/QtText.h"

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  return IsRepresentable(input) ? Acceptable : Invalid;
}

void InstallCp1252Validator(QLineEdit* edit) {
  if (edit == nullptr || edit->validator() != nullptr) return;
  edit->setValidator(new Cp1252Validator(edit));
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] {
    const bool full = edit->text().length() >= edit->maxLength();
    CRefusalSign::Show(edit, full ? QStringLiteral("höchstens %1 Zeichen").arg(edit->maxLength())
                                  : QStringLiteral("Dieses Zeichen kann nicht gespeichert werden"));
  });
}
