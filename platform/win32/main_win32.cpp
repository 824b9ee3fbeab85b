// WinMain: common controls, the platform and the application, start-up through alm::app::Main,
// then the program's message loop until WM_QUIT (the program normally ends through endProgram).
#include <windows.h>
#include <commctrl.h>

#include "app/application.h"
#include "app/main.h"
#include "platform/win32/win32_guard.h"
#include "platform/win32/win32_platform.h"

namespace {

void InitCommonControls6() {
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&init);
}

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
  InitCommonControls6();
  alm::win32::Win32Platform platform;
  alm::app::Application app(platform);
  // A start-up that failed half-way leaves no window to live on; the message has been shown.
  if (!alm::win32::RanGuarded([&] { alm::app::Main(app); })) return 1;
  const int code = RunMessageLoop(app.ui());
  platform.win32Host().destroyAll();
  return code;
}
