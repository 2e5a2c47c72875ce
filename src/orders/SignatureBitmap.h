#pragma once

class CBestellung;
class QImage;

// Loads the order's signature file (its resolved path) as a BMP image. The
// previous picture is dropped first. No signature: true, no picture. A file
// that cannot be read as BMP, or is beyond Qt's image allocation limit,
// shows the error message, clears the order's signature path and gives
// false.
bool LoadSignatureBitmap(CBestellung& order, QImage& bitmap);
