#pragma once

// The eight invoice layouts of the program, kept in the layout file of the
// program directory. For now only the place where the document loads them at
// start; the layouts themselves come with the invoices.
class CRechnungsLayoutArray {
 public:
  static constexpr int kLayoutCount = 8;

  // Reads the layout file; true when the layouts are ready (nothing to read yet).
  bool Load();
};
