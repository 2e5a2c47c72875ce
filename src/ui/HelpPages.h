#pragma once

#include <QString>

class QWidget;

// Opens a page of the help ("/kundenkarteikarte.htm") from the folder
// "pelkhlp" of the program directory in the desktop's browser. A page that
// is not installed is reported in a box.
void OpenHelpTopic(QWidget* parent, const QString& topic);

// The file of a help page.
QString HelpPagePath(const QString& topic);
