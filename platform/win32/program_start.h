// The program's start on the Win32 host, as WinMain runs it; the Win32 timing programs start the
// program the same way in their own process.
#pragma once

namespace alm::app {
class Application;
}

namespace alm::win32 {

// The common controls the program's windows use, before any window is made.
void StartCommonControls();
// Start-up (alm::app::Main) inside the guard; false when it failed half-way, after its message has
// been shown, so that no window is left to live on.
bool StartProgram(app::Application& app);

}  // namespace alm::win32
