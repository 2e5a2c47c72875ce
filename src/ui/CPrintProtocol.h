#pragma once

#include "text/CStr.h"

class CPrintSurface;

// A printout as the print job and the print preview run it: laid out once
// on the paper of a surface, then asked for its page count and for single
// pages in any order, and told when the job or the preview is over.
//
// Order: Begin (false: nothing to print); GetPageCount; PrintPage for the
// pages wanted, each on a started page of a surface with the same paper; End.
class CPrintProtocol {
 public:
  virtual ~CPrintProtocol() = default;

  // Lays the printout out on the surface's paper; false when nothing may be
  // printed (a declined question, no rows).
  virtual bool Begin(CPrintSurface& surface) = 0;
  // The pages of the last Begin; 0 before it.
  virtual int GetPageCount() const = 0;
  // Draws page p (1-based) on the surface's current page.
  virtual void PrintPage(CPrintSurface& surface, int page) = 0;
  // Gives back what the layout holds; the default keeps nothing.
  virtual void End() {}
  // The name of the print job and of the preview's window.
  virtual CStr GetDocName() const = 0;
};
