#pragma once

#include <filesystem>

#include "AppTestFolder.h"
#include "WindowWays.h"

// The program started with every feature in a data folder of its own (the
// working directory while the test runs) over a few records with long
// texts, as the windows' checks open it.
class WindowTestBase : public AppTestBase {
 protected:
  WindowTestBase();
  ~WindowTestBase() override;

  // Starts the application on the records, the customer list shown.
  void StartWithRecords(FullApp& app);

 private:
  std::filesystem::path oldDir_;
};
