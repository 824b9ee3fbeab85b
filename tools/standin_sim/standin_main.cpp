// Entry of the stand-in simulator: finds out which simulator it stands in for from its own file
// name, then runs its window.
#include <windows.h>

#include <string>

#include "tools/standin_sim/standin_log.h"
#include "tools/standin_sim/standin_window.h"

namespace {

constexpr const char* kCfs2Executable = "cfs2.exe";

std::string executablePath() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::string lowerCase(std::string text) {
  if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

standin::StandinSetup setupFor(const std::string& exePath) {
  std::string::size_type slash = exePath.find_last_of('\\');
  std::string folder = exePath.substr(0, slash);
  bool cfs2 = lowerCase(exePath.substr(slash + 1)) == kCfs2Executable;
  if (cfs2) return {folder, "cfs2.cfg", "Combat Flight Simulator 2 (stand-in)"};
  return {folder, "FS2000.cfg", "Flight Simulator 2000 (stand-in)"};
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  standin::StandinSetup setup = setupFor(executablePath());
  standin::setLogPath(setup.folder + "\\standin.log");
  if (!standin::createStandinWindow(instance, setup)) return 1;
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
