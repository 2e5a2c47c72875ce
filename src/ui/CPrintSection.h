#pragma once

#include "text/CStr.h"
#include "text/CStringArrayEx.h"
#include "ui/PrintGeometry.h"

// A block of label and value lines under a heading, for CPrintDC.
class CPrintSection {
 public:
  // The values' alignment: kAlignLeft, kAlignRight or kAlignCenter.
  CPrintSection(int alignment, const CStr& heading) : heading_(heading), alignment_(alignment) {}

  // Appends one line; an empty label prints none.
  void AddRow(const CStr& label, const CStr& value) {
    labels_.push_back(label);
    values_.push_back(value);
  }

  const CStr& GetHeading() const { return heading_; }
  int GetAlignment() const { return alignment_; }
  int GetRowCount() const { return static_cast<int>(labels_.size()); }
  const CStringArrayEx& GetLabels() const { return labels_; }
  const CStringArrayEx& GetValues() const { return values_; }

 private:
  CStr heading_;
  int alignment_;
  CStringArrayEx labels_;
  CStringArrayEx values_;
};
