// A text box whose focus handler selects its text (the search box selects it all) keeps that
// selection when a click brings the focus: the native box would otherwise put the caret where the
// click was once the handler has run.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

bool NothingSelected(HWND hwnd) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start == end;
}

}  // namespace

void NativeFocusArrived(HostState& s, HWND hwnd, ui::Control& control) {
  HWND outer = s.focusArriving;
  s.focusArriving = hwnd;
  FocusArrived(control);
  s.focusArriving = outer;
}

// The click's own caret goes in with the press; a release that leaves no selection dragged by the
// user puts back what the focus handler selected.
LRESULT ClickFocusMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_LBUTTONDOWN) {
    if (ControlWindow* cw = ControlByHwnd(s, hwnd)) {
      cw->clickFocused = GetFocus() != hwnd;
      cw->selectedOnFocus = false;
    }
    return NativeDefault(hwnd, msg, wp, lp);
  }
  const LRESULT result = NativeDefault(hwnd, msg, wp, lp);
  ControlWindow* cw = ControlByHwnd(s, hwnd);
  if (!cw) return result;
  const bool keep = cw->clickFocused && cw->selectedOnFocus;
  cw->clickFocused = false;
  cw->selectedOnFocus = false;
  if (keep && NothingSelected(hwnd)) MirrorSelection(*cw);
  return result;
}

}  // namespace alm::win32
