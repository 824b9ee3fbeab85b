// The first run: the picture package beside the program is started once and a small window waits
// until it has finished; afterwards the package file is a short marker.
#pragma once

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace alm::app {

class Application;

// A package is a program of its own, longer than this; after the first run the file is a short
// marker, told from a package by its length alone.
inline constexpr std::uint64_t kPackageMinimumLength = 1000000;
inline constexpr char kPackageMarkerText[] = "Do not delete this file.\r\n";

// TempDisplay: the first-run window.
class TempDisplay : public ui::Form {
 public:
  explicit TempDisplay(Application& app);

  ui::Label& Label1;
  ui::Timer& Timer1;

 private:
  void tick();

  Application& app_;
};

// Runs the package when there is one and returns when its window has closed.
void PrepareFirstRun(Application& app);

}  // namespace alm::app
