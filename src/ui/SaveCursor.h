#pragma once

// The cursor shown while a file is written: a disk, or the wait cursor when
// the icon theme has none. It is shown for the object's lifetime.
class SaveCursor {
 public:
  SaveCursor();
  ~SaveCursor();
  SaveCursor(const SaveCursor&) = delete;
  SaveCursor& operator=(const SaveCursor&) = delete;
};
