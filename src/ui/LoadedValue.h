#pragma once

#include <QVariant>

class QWidget;

// What a control was loaded with, kept so that showing a record never
// modifies it: each data exchange helper gives back the loaded value until
// the user changes the control. Loading keeps two dynamic properties on the
// control:
//   "pelkLoaded"  the loaded value;
//   "pelkShown"   what the control showed right after loading.
// The control counts as changed by the user while what it shows differs from
// "pelkShown"; changed back, it gives the loaded value again. Each load
// replaces both.

// Keeps the loaded value and what the control shows after loading.
void RememberLoad(QWidget* control, const QVariant& loaded, const QVariant& shown);
// Whether the control was loaded and still shows what it showed then.
bool IsUnchanged(const QWidget* control, const QVariant& shown);
// The value of the last load (invalid before the first).
QVariant LoadedValue(const QWidget* control);
