#pragma once

#include <QImage>

// The picture an empty list shows in place of its rows: inside a teal frame a
// surprised face at the left and, on dark blue at the right, a white notice
// that there is nothing to show. 370 x 180 pixels, drawn once.
namespace EmptyListPicture {

constexpr int kWidth = 370;
constexpr int kHeight = 180;

const QImage& Get();

}  // namespace EmptyListPicture
