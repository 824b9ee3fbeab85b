// The stand-in's main window, class "FS98MAIN" like the real simulators', showing the flight it
// would start and the last key stroke it received.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

struct StandinSetup {
  std::string folder;      // the executable's folder, no trailing backslash
  std::string configName;  // "FS2000.cfg" or "cfs2.cfg"
  std::string caption;
};

HWND createStandinWindow(HINSTANCE instance, const StandinSetup& setup);

}  // namespace standin
