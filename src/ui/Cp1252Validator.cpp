#include "Cp1252Validator.h"

#include <QLineEdit>

#include "desktop/QtText.h"

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
  return IsRepresentable(input) ? Acceptable : Invalid;
}

void InstallCp1252Validator(QLineEdit* edit) {
  if (edit != nullptr && edit->validator() == nullptr) edit->setValidator(new Cp1252Validator(edit));
}
