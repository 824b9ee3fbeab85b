// The form's mouse pointer: the arrow or the hourglass over the form and every control on it, or
// each window's own pointer for the default.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

// Nothing for the default: each window shows its own (the text boxes' I-beam, the arrow).
LPCSTR CursorName(ui::MousePointer pointer) {
  switch (pointer) {
    case ui::MousePointer::Arrow: return IDC_ARROW;
    case ui::MousePointer::Hourglass: return IDC_WAIT;
    case ui::MousePointer::Default: break;
  }
  return nullptr;
}

// The window of the form under the mouse, if any.
HWND WindowUnderPointer(HWND formWindow) {
  POINT at;
  if (!GetCursorPos(&at)) return nullptr;
  HWND under = WindowFromPoint(at);
  return under && (under == formWindow || IsChild(formWindow, under)) ? under : nullptr;
}

}  // namespace

bool SetFormPointer(const ui::Form& form) {
  LPCSTR name = CursorName(form.mousePointer());
  if (!name) return false;
  SetCursor(LoadCursor(nullptr, name));
  return true;
}

// Windows asks again only when the mouse moves; a long task that changes the pointer shows it now,
// as the window under the mouse would choose it.
void ApplyFormPointer(HostState&, FormWindow& fw) {
  HWND under = WindowUnderPointer(fw.hwnd);
  if (!under) return;
  SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

}  // namespace alm::win32
