#include "platform/win32/program_start.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include "app/application.h"
#include "app/main.h"
#include "platform/win32/win32_guard.h"

namespace alm::win32 {

void StartCommonControls() {
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&init);
}

bool StartProgram(app::Application& app) {
  bool started = false;
  Guarded(0, [&] {
    app::Main(app);
    started = true;
    return LRESULT{0};
  });
  return started;
}

}  // namespace alm::win32
