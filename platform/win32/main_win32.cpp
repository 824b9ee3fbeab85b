// WinMain: common controls, the platform and the application, start-up through alm::app::Main,
// then the program's message loop until WM_QUIT (the program normally ends through endProgram).
#include <windows.h>

#include "app/application.h"
#include "platform/win32/program_start.h"
#include "platform/win32/win32_guard.h"
#include "platform/win32/win32_platform.h"

namespace {

// The outermost loop is the one place where no handler is running, so forms unloaded by handlers
// are discarded here and only here (nested loops would discard a form whose handler still runs).
int RunMessageLoop(alm::ui::UiContext& ui) {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) return got == 0 ? static_cast<int>(message.wParam) : 1;
    TranslateMessage(&message);
    DispatchMessageA(&message);
    alm::win32::Guarded(0, [&] {
      ui.collectRetired();
      return LRESULT{0};
    });
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  alm::win32::StartCommonControls();
  alm::win32::Win32Platform platform;
  alm::app::Application app(platform);
  if (!alm::win32::StartProgram(app)) return 1;
  const int code = RunMessageLoop(app.ui());
  platform.win32Host().destroyAll();
  return code;
}
