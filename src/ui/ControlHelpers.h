#pragma once

#include <QString>
#include <span>

#include "text/CStr.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QWidget;

// Appends the texts in order to the combo box; in an unsorted combo box the
// item index equals the text's index.
void FillCombo(QComboBox* combo, std::span<const CStr> texts);
// The same for a list box (QListWidget).
void FillListBox(QListWidget* list, std::span<const CStr> texts);

// The text of item index; with a negative index the text of the current
// selection. Empty when there is no such item or nothing is selected.
CStr GetComboText(const QComboBox* combo, int index);

// The theme icon standing for the program's icon id on buttons and
// pictures; empty for an id without one.
QString ButtonIconName(int iconId);
// Puts the icon with that id on the button.
void SetButtonIcon(QAbstractButton* button, int iconId);
// Shows the icon with that id (32 pixels) on the static (QLabel), as the
// card's picture; an unknown id leaves it.
void SetStaticIcon(QLabel* label, int iconId);

// The width an edit needs to show the text whole in its font: the text as
// painted, the edit's margins and its frame.
int EditWidthFor(const QLineEdit* edit, const QString& text);
// Keeps the edit at least as wide as that, so that a window squeezed to its
// screen never shortens a figure of that length in it.
void HoldTextWhole(QLineEdit* edit, const QString& widest);
