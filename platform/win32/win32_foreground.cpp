// Win32Platform, another program's window in front and key strokes into it:
// - bringToForeground: SetForegroundWindow (through the foreground thread's input when Windows
//   refuses a plain request), then a hold: while the program waits before its key strokes, the
//   window is asked for again whenever something else has become the foreground window. Under a
//   window manager the focus may come back to one of the program's own windows after the request,
//   when a window of the program has just closed (the manager hands the focus on asynchronously).
// - sendKeys: waits, bounded, until the held window really is the foreground window, then plays
//   the strokes with SendInput; the hold ends with them.
// - keepForeground: the hold's check, run by doEvents and waitForEvents.
#include <algorithm>

#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_send_keys.h"

namespace alm::win32 {
namespace {

// Longer than the program's wait before its key strokes.
constexpr std::uint64_t kForegroundHoldMillis = 4000;
// How often a wait looks at the foreground window while a hold runs.
constexpr unsigned kForegroundPollMillis = 50;
// The longest the key strokes wait for the window to come to the front.
constexpr std::uint64_t kForegroundSettleMillis = 2000;

HWND ToHwnd(platform::WindowHandle window) { return reinterpret_cast<HWND>(window); }

// Raises the window and makes it the foreground window. Windows raises it with the foreground;
// Wine under a window manager only with the explicit raise. Windows lets only the foreground thread
// move the foreground; attached to that thread's input, this thread counts as it.
void RequestForeground(HWND target) {
  SetWindowPos(target, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (SetForegroundWindow(target)) return;
  HWND front = GetForegroundWindow();
  const DWORD frontThread = front ? GetWindowThreadProcessId(front, nullptr) : 0;
  const DWORD ownThread = GetCurrentThreadId();
  if (frontThread == 0 || frontThread == ownThread) return;
  if (!AttachThreadInput(ownThread, frontThread, TRUE)) return;
  SetForegroundWindow(target);
  AttachThreadInput(ownThread, frontThread, FALSE);
}

}  // namespace

bool Win32Platform::holdingForeground() {
  ForegroundHold& hold = state_.foreground;
  if (!hold.window) return false;
  if (!IsWindow(hold.window) || monotonicMillis() >= hold.until) hold = ForegroundHold{};
  return hold.window != nullptr;
}

void Win32Platform::keepForeground() {
  if (holdingForeground() && GetForegroundWindow() != state_.foreground.window) {
    RequestForeground(state_.foreground.window);
  }
}

void Win32Platform::settleForeground() {
  const std::uint64_t deadline = monotonicMillis() + kForegroundSettleMillis;
  while (holdingForeground() && GetForegroundWindow() != state_.foreground.window &&
         monotonicMillis() < deadline) {
    RequestForeground(state_.foreground.window);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kForegroundPollMillis, QS_ALLINPUT);
    if (!pumpMessages()) endProgram();
  }
}

unsigned Win32Platform::foregroundPollLimit(unsigned timeoutMillis) {
  return holdingForeground() ? std::min(timeoutMillis, kForegroundPollMillis) : timeoutMillis;
}

void Win32Platform::bringToForeground(platform::WindowHandle window) {
  HWND target = ToHwnd(window);
  state_.foreground = ForegroundHold{};
  if (!target || !IsWindow(target)) return;
  state_.foreground = ForegroundHold{target, monotonicMillis() + kForegroundHoldMillis};
  RequestForeground(target);
}

void Win32Platform::sendKeys(const std::string& keys) {
  std::vector<INPUT> inputs = ToKeyboardInput(ParseKeyStrokes(keys));
  settleForeground();
  state_.foreground = ForegroundHold{};
  if (inputs.empty()) return;
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace alm::win32
