// Mouse input into the control layer: which control is under the pointer (labels, images, frames'
// strips and windowless picture boxes are found on their surface), MouseDown/Move/Up in the
// control's own units, Click and DblClick, and capture while a button is held so a drag keeps
// reporting to the control it started on.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

struct ButtonMessage {
  UINT message;
  int button;
  enum Phase { Down, DoubleClick, Up } phase;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, ui::kLeftButton, ButtonMessage::Down},
    {WM_LBUTTONDBLCLK, ui::kLeftButton, ButtonMessage::DoubleClick},
    {WM_LBUTTONUP, ui::kLeftButton, ButtonMessage::Up},
    {WM_RBUTTONDOWN, ui::kRightButton, ButtonMessage::Down},
    {WM_RBUTTONDBLCLK, ui::kRightButton, ButtonMessage::Down},  // a right double click is a second press
    {WM_RBUTTONUP, ui::kRightButton, ButtonMessage::Up},
    {WM_MBUTTONDOWN, ui::kMiddleButton, ButtonMessage::Down},
    {WM_MBUTTONDBLCLK, ui::kMiddleButton, ButtonMessage::Down},
    {WM_MBUTTONUP, ui::kMiddleButton, ButtonMessage::Up},
};

const ButtonMessage* FindButtonMessage(UINT msg) {
  for (const ButtonMessage& b : kButtonMessages) {
    if (b.message == msg) return &b;
  }
  return nullptr;
}

POINT PointOf(LPARAM lp) {
  // Signed: with capture the pointer may lie left of or above the window.
  return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

int HeldButtons(WPARAM wp) {
  int held = 0;
  if (wp & MK_LBUTTON) held |= ui::kLeftButton;
  if (wp & MK_RBUTTON) held |= ui::kRightButton;
  if (wp & MK_MBUTTON) held |= ui::kMiddleButton;
  return held;
}

int ShiftOf(WPARAM wp) {
  int shift = 0;
  if (wp & MK_SHIFT) shift |= 1;
  if (wp & MK_CONTROL) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

// The event at a point given in pixels from the control's top-left corner.
ui::MouseEvent EventAt(const ui::Control& c, int button, WPARAM wp, POINT offset) {
  ui::MouseEvent e;
  e.button = button;
  e.shift = ShiftOf(wp);
  e.x = offset.x * c.mouseUnitsPerPixelX();
  e.y = offset.y * c.mouseUnitsPerPixelY();
  return e;
}

gfx::PixelRect HitRect(const ui::Control& c) {
  gfx::PixelRect r = c.pixelRect();
  if (c.kind() != ControlKind::Image) return r;
  const auto& image = static_cast<const ui::Image&>(c);
  if (!image.stretch() && image.picture()) {
    r.width = image.picture()->width();
    r.height = image.picture()->height();
  }
  return r;
}

bool IsDrawnControl(const ui::Control& c) { return c.kind() == ControlKind::Label || c.kind() == ControlKind::Image; }

bool Reaches(const ui::Control& c, POINT formPoint) {
  return c.visible() && c.enabled() && HitRect(c).contains(formPoint.x, formPoint.y);
}

bool Takes(const ui::Control& c, const ui::PictureBox* box, POINT formPoint) {
  return c.container() == box && Reaches(c, formPoint);
}

// The topmost label or image of the box under the point, else the box itself (nothing for a form's
// own background, which has no mouse events).
ui::Control* HitDrawn(const std::vector<ui::Control*>& controls, ui::PictureBox* box, POINT formPoint) {
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    if (IsDrawnControl(**it) && Takes(**it, box, formPoint)) return *it;
  }
  return box;
}

// The surface's windowless boxes lie above its labels and images, as windows would, topmost first
// (those above the surface before those inside it). A disabled or hidden box is passed over, as the
// system passes over such a window: what lies under it takes the mouse.
ui::Control* HitTest(HostState& s, ui::Form& form, ui::PictureBox* box, POINT formPoint) {
  const std::vector<ui::Control*> controls = form.controls();
  const std::vector<ui::PictureBox*> boxes = BoxesDrawnBy(s, form, box);
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    if (Reaches(**it, formPoint)) return HitDrawn(controls, *it, formPoint);
  }
  return HitDrawn(controls, box, formPoint);
}

POINT OffsetIn(const ui::Control& c, POINT formPoint) {
  const gfx::PixelRect r = c.pixelRect();
  return POINT{formPoint.x - r.left, formPoint.y - r.top};
}

// The window a press on the control would have gone to if every picture box had its own: the
// windowless box it is or lies in, else the surface's.
const void* PressedOn(HostState& s, HWND hwnd, const ui::Control& target) {
  if (WindowlessBox(s, target)) return &target;
  if (target.container() && WindowlessBox(s, *target.container())) return target.container();
  return hwnd;
}

void Pressed(HostState& s, HWND hwnd, ui::Control* target, const ButtonMessage& b, WPARAM wp, POINT at) {
  if (!target) return;
  // A picture box takes the focus when clicked, as a control that can hold it.
  if (target->kind() == ControlKind::PictureBox) FocusControl(s, *target);
  SetCapture(hwnd);
  s.mouse = MouseTrack{target, hwnd, b.button == ui::kLeftButton};
  // The system pairs two presses on one window; on one surface they may have gone to two boxes.
  const void* on = PressedOn(s, hwnd, *target);
  const bool again = s.lastPressed == on;
  s.lastPressed = on;
  if (b.phase == ButtonMessage::DoubleClick && again) {
    s.mouse.clickArmed = false;  // the release that follows a double click is no Click
    target->raiseDblClick();
    return;
  }
  target->raiseMouseDown(EventAt(*target, b.button, wp, OffsetIn(*target, at)));
}

void Released(HostState& s, ui::Control* hit, const ButtonMessage& b, WPARAM wp, POINT at) {
  ui::Control* target = s.mouse.control ? s.mouse.control : hit;
  const bool click = s.mouse.clickArmed && b.button == ui::kLeftButton && target && HitRect(*target).contains(at.x, at.y);
  if (HeldButtons(wp) == 0) {
    s.mouse = MouseTrack{};
    ReleaseCapture();
  }
  if (!target) return;
  target->raiseMouseUp(EventAt(*target, b.button, wp, OffsetIn(*target, at)));
  if (click) target->raiseClick();
}

void Moved(HostState& s, ui::Control* hit, WPARAM wp, POINT at) {
  const int held = HeldButtons(wp);
  ui::Control* target = held != 0 && s.mouse.control ? s.mouse.control : hit;
  if (target) target->raiseMouseMove(EventAt(*target, held, wp, OffsetIn(*target, at)));
}

}  // namespace

bool IsMouseMessage(UINT msg) { return msg == WM_MOUSEMOVE || FindButtonMessage(msg) != nullptr; }

bool SurfaceMouse(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box, UINT msg, WPARAM wp, LPARAM lp) {
  const POINT origin = SurfaceOrigin(box);
  POINT at = PointOf(lp);
  // A frame's strip lies above everything else its surface draws and takes the mouse for no control,
  // unless the surface holds the capture, which the system would have given it all the same.
  const bool captured = s.mouse.control && s.mouse.hwnd == hwnd;
  const ui::Control* frame = captured ? nullptr : FrameAt(form, box, at);
  at.x += origin.x;
  at.y += origin.y;
  ui::Control* hit = frame ? nullptr : HitTest(s, form, box, at);
  if (msg == WM_MOUSEMOVE) {
    Moved(s, hit, wp, at);
    return true;
  }
  const ButtonMessage* b = FindButtonMessage(msg);
  if (!b) return false;
  if (b->phase == ButtonMessage::Up) {
    Released(s, hit, *b, wp, at);
  } else if (frame) {
    s.lastPressed = frame;  // a press there and one beside it are on two windows: no double click
  } else {
    Pressed(s, hwnd, hit, *b, wp, at);
  }
  return true;
}

// Native controls track the mouse themselves; they only report it.
void ControlMouse(ui::Control& control, UINT msg, WPARAM wp, LPARAM lp) {
  const POINT at = PointOf(lp);
  if (msg == WM_MOUSEMOVE) {
    control.raiseMouseMove(EventAt(control, HeldButtons(wp), wp, at));
    return;
  }
  const ButtonMessage* b = FindButtonMessage(msg);
  if (!b) return;
  if (b->phase == ButtonMessage::Up) {
    control.raiseMouseUp(EventAt(control, b->button, wp, at));
  } else if (b->phase == ButtonMessage::Down) {
    control.raiseMouseDown(EventAt(control, b->button, wp, at));
  }
  // A native double click is no second press; lists report it as their own notification.
}

}  // namespace alm::win32
