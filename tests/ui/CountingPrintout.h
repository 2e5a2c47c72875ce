#pragma once

#include <functional>
#include <map>

#include "ui/CPrintProtocol.h"
#include "ui/CPrintSurface.h"

// A printout of any number of pages, each with its number in large type;
// it counts what it is asked.
class CountingPrintout : public CPrintProtocol {
 public:
  explicit CountingPrintout(int pages) : pages_(pages) {}

  bool Begin(CPrintSurface&) override {
    ++begins;
    return true;
  }
  int GetPageCount() const override {
    ++countAsked;
    return pages_;
  }
  void PrintPage(CPrintSurface& surface, int page) override {
    ++printed[page];
    surface.SelectFont(CPrintFont{"Arial", 480, 0});
    surface.SetTextColor(kBlack);
    surface.TextOut(2000, -2000, CStr::CStr_FromInt(page, "Seite %d"));
    surface.Line(0, 0, 10000, -10000);
    if (onPage) onPage(page);
  }
  void End() override { ++ends; }
  CStr GetDocName() const override { return "Zählliste"; }

  // The calls of each page, by page.
  std::map<int, int> printed;
  int begins = 0;
  mutable int countAsked = 0;
  int ends = 0;
  // Runs after each page is drawn.
  std::function<void(int page)> onPage;

 private:
  int pages_;
};
