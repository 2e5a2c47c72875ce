#pragma once

#include <string>

#include "text/CStr.h"

class CPelkDoc;
class QWidget;

// The shown list as text: saved to a file and copied to the clipboard. Each
// line is the list's row text: the row number and the shown columns' texts,
// separated by tabs; the header line holds "Zeile" and the field labels.

// The text file's bytes in Windows-1252: the header line and every row of
// the shown list, each line ended by carriage return and line feed.
std::string ListFileBytes(const CPelkDoc& doc);

// Writes the file by safe replace. A failure shows its description and
// "Die Datenliste konnte nicht ordnungsgemäß gespeichert werden!" (caption
// "Datenliste speichern ...") and leaves a file of that name as it was.
bool WriteListText(const CPelkDoc& doc, const std::string& path);

// The command: the save dialog in the program directory's "textlisten/"
// proposes "Unbenannt.txt"; the chosen file is written. False when cancelled
// or the file could not be written.
bool SaveListAsText(const CPelkDoc& doc, QWidget* parent);

// The header line and the marked rows, lines separated by a line feed,
// without a final line feed; empty without a current row.
CStr ClipboardText(const CPelkDoc& doc);

// Puts the clipboard text on the clipboard as Unicode text; nothing without a
// current row (false).
bool CopyMarkedRows(const CPelkDoc& doc);
