// The reference for the program's start-up: an empty 640 x 480 window in the task bar, from a
// program with the program's manifest that loads the DLLs the program loads and starts the common
// controls as it does, and nothing else. window_timing_win32_bench.exe starts it beside alm.exe.
#include <windows.h>
#include <commctrl.h>

namespace {

constexpr char kClassName[] = "AlmEmptyWindow";
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// What alm.exe imports, each loaded as its import table would load it.
constexpr const char* kProgramDlls[] = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
                                        "ole32.dll",    "shell32.dll",  "user32.dll",   "winmm.dll"};

LRESULT CALLBACK EmptyWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  for (const char* dll : kProgramDlls) LoadLibraryA(dll);
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&init);

  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = EmptyWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kClassName;
  RegisterClassExA(&wc);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExA(WS_EX_APPWINDOW, kClassName, "Empty window",
                                WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, left, top, kWidth, kHeight,
                                nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
