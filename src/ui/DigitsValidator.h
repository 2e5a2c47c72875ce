#pragma once

class QLineEdit;

// Lets the edit take digits only; any other typed character is refused with
// the refusal sign ("nur Ziffern"), and a character beyond the edit's length
// with "höchstens N Zeichen", so a refusal is seen as well as heard.
void InstallDigitsValidator(QLineEdit* edit);
