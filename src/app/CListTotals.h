#pragma once

class CPelkDoc;

// The model of the totals bar: its counts, sums and pages. For now only the
// place where the document hands itself over and where the settings of
// profile section "StatBar" are read at start and written at the end.
class CListTotals {
 public:
  static constexpr const char* kSection = "StatBar";

  void SetDocument(CPelkDoc* document) { document_ = document; }
  CPelkDoc* GetDocument() const { return document_; }

  // The pages of the totals bar from the profile (nothing to read yet).
  void LoadSettings();
  // The pages of the totals bar to the profile (nothing to write yet).
  void SaveSettings() const;

 private:
  CPelkDoc* document_ = nullptr;
};
