#pragma once

#include <QValidator>

class QLineEdit;

// Refuses any text holding a character that Windows-1252 cannot store, so an
// edit never takes in what the program's files could not keep.
class Cp1252Validator : public QValidator {
  Q_OBJECT

 public:
  explicit Cp1252Validator(QObject* parent = nullptr) : QValidator(parent) {}
  State validate(QString& input, int& position) const override;
};

// Gives the edit a Windows-1252 validator unless it already has a validator;
// a character it refuses shows the refusal sign.
void InstallCp1252Validator(QLineEdit* edit);
