#pragma once

#include <string_view>

class QWidget;

// Reads the window's placement from the profile section and applies it: the
// normal rectangle where the window shows whole with its title bar on the
// visible area of its screen (the screen holding the rectangle's centre, else
// the primary one), else 22 pixels inside each edge of that area; shown
// maximised when stored so and normal otherwise. An empty section places the
// window 22 pixels inside each screen edge.
void LoadWindowPlacement(QWidget* window, std::string_view section);
// Writes the window's placement: its normal rectangle and its show state.
void SaveWindowPlacement(const QWidget* window, std::string_view section);
