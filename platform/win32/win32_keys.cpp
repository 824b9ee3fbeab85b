// Keyboard and focus into the control layer: KeyDown and KeyPress with discarding, Tab between
// controls, and the form's focused control following the native focus.
#include <algorithm>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

constexpr int kShiftMask = 1;
constexpr int kControlMask = 2;
constexpr int kAltMask = 4;

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

int ShiftState() {
  return (Held(VK_SHIFT) ? kShiftMask : 0) | (Held(VK_CONTROL) ? kControlMask : 0) | (Held(VK_MENU) ? kAltMask : 0);
}

// TranslateMessage queued the key's character before the key itself came here; a key discarded
// on key-down must not type it afterwards.
void DropQueuedCharacter(HWND hwnd) {
  MSG queued;
  PeekMessageA(&queued, hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
}

// The next (or previous) control after the given one in the form's order that can hold the focus.
ui::Control* TabNeighbour(HostState& s, ui::Control& from, bool backwards) {
  std::vector<ui::Control*> order = from.form().controls();
  if (backwards) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), &from);
  if (at == order.end()) return nullptr;
  for (std::size_t step = 1; step < order.size(); ++step) {
    const std::size_t i = (static_cast<std::size_t>(at - order.begin()) + step) % order.size();
    if (CanTakeFocus(s, FindControlWindow(s, *order[i]))) return order[i];
  }
  return nullptr;
}

}  // namespace

// A windowless box as its window would be: shown with every window around it, and switched on.
bool CanTakeFocus(HostState& s, const ControlWindow* cw) {
  if (!cw) return false;
  if (cw->windowless) {
    HWND surface = SurfaceWindow(s, *cw->control);
    return surface && cw->control->visible() && cw->control->enabled() && IsWindowVisible(surface);
  }
  return cw->hwnd && IsWindowVisible(cw->hwnd) && IsWindowEnabled(cw->hwnd);
}

void FocusControl(HostState& s, ui::Control& control) {
  ControlWindow* cw = FindControlWindow(s, control);
  if (!cw) return;
  if (!cw->windowless) {
    if (!cw->hwnd) return;
    if (GetFocus() != cw->hwnd) {
      SetFocus(cw->hwnd);
    } else if (WindowlessFocus(s, cw->hwnd, control.form())) {
      FocusArrived(control);  // the box's own window had the focus for a windowless box inside it
    }
    return;
  }
  HWND surface = SurfaceWindow(s, control);
  if (!surface) return;
  if (GetFocus() == surface) {
    FocusArrived(control);
    return;
  }
  ui::Control* outer = s.focusInto;
  s.focusInto = &control;
  SetFocus(surface);
  s.focusInto = outer;
}

ui::Control* FocusHolder(HostState& s, HWND surface, ui::Form& form, ui::PictureBox* own) {
  if (ui::Control* held = WindowlessFocus(s, surface, form)) return held;
  return own;
}

// Tab moves the focus through the form's controls in their order; the key itself reaches no handler.
bool TabMoved(HostState& s, HWND hwnd, ui::Control& control, UINT msg, WPARAM wp) {
  if (wp != VK_TAB || (msg != WM_KEYDOWN && msg != WM_CHAR)) return false;
  if (msg == WM_CHAR) return true;
  DropQueuedCharacter(hwnd);
  if (ui::Control* next = TabNeighbour(s, control, Held(VK_SHIFT))) FocusControl(s, *next);
  return true;
}

bool KeyDiscarded(HWND hwnd, ui::Control& control, UINT msg, WPARAM& wp) {
  if (msg == WM_KEYDOWN) {
    const int code = control.raiseKeyDown(ui::KeyEvent{static_cast<int>(wp), ShiftState()});
    if (code == 0) {
      DropQueuedCharacter(hwnd);
      return true;
    }
    wp = static_cast<WPARAM>(code);
    return false;
  }
  const int ascii = control.raiseKeyPress(ui::KeyPressEvent{static_cast<int>(wp)});
  if (ascii == 0) return true;
  wp = static_cast<WPARAM>(ascii);
  return false;
}

// The control that had the focus, else the first control in the form's order that can hold it, as
// the first stop of the tab order.
ui::Control* FocusTarget(HostState& s, ui::Form& form) {
  if (ui::Control* focused = form.focused()) {
    if (CanTakeFocus(s, FindControlWindow(s, *focused))) return focused;
  }
  for (ui::Control* c : form.controls()) {
    if (CanTakeFocus(s, FindControlWindow(s, *c))) return c;
  }
  return nullptr;
}

void FocusArrived(ui::Control& control) { control.form().focusChanged(&control); }

// Focus that leaves for another program or another form stays the form's own; only focus taken by
// the form's bare window leaves the form without a focused control (the form's window taking it for a
// windowless box hands it to the box).
void FocusLeft(HostState& s, ui::Control& control, HWND next) {
  FormWindow* fw = FindFormWindow(s, control.form());
  if (fw && next == fw->hwnd && !FocusComing(s, next) && control.form().focused() == &control) {
    control.form().focusChanged(nullptr);
  }
}

}  // namespace alm::win32
