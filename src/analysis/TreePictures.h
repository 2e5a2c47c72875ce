#pragma once

#include <QIcon>

// The three 12 x 12 pictures of the nutrition trees: an empty check box, a
// check box with a cross and a green arrow head (the captions).
enum TreePicture { kPictureEmptyBox = 0, kPictureCrossedBox = 1, kPictureArrowHead = 2 };

QIcon TreePictureIcon(int picture);
