// Picture boxes without a window of their own. Under Wine every child window costs at its creation,
// at each show (its non-client paint, erase and paint, dearer the first time) and in the window
// manager's round trips, and a window's buttons are most of its child windows. So a picture box that
// needs no window is drawn by the surface it lies on (its form or its container box), as labels and
// images are, and takes the mouse, the focus and the keys through that surface's window.
//
// Which boxes, decided once, before the form's first control window is made, from the design as it
// stands then: a picture box is drawn by its surface when
// - it has no border (a border is the system's non-client paint of a window),
// - everything inside it is drawn as well (labels and images; a timer shows nothing), and
// - no earlier control with a window in the same container overlaps it. The surface draws its boxes
//   below all of its child windows, so a box that the design lays above an earlier window (the quick
//   flight's zoom button on the form, above the background box) keeps a window of its own. Later
//   windows lie above it, as in the design.
// A box moved or brought forward later keeps what was chosen.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

// What lies inside a box and is drawn by the box's surface; timers have nothing on screen.
bool DrawnInside(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Timer;
}

bool Overlap(const gfx::PixelRect& a, const gfx::PixelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool UnderAnEarlierWindow(const ui::Control& box, const std::vector<const ui::Control*>& windowed) {
  const gfx::PixelRect r = box.pixelRect();
  for (const ui::Control* w : windowed) {
    if (w->container() == box.container() && Overlap(w->pixelRect(), r)) return true;
  }
  return false;
}

void Invalidate(HWND surface, const RECT& r) {
  if (surface && !IsRectEmpty(&r)) InvalidateRect(surface, &r, FALSE);
}

// Where the focus goes when a focused box is hidden or switched off, as the system moves it from
// such a window: to the parent when hidden, to no window when disabled.
void FocusLeavesBox(HostState& s, const ui::Control& box) {
  ui::Form& form = box.form();
  HWND surface = SurfaceWindow(s, box);
  if (form.focused() != &box || !surface || GetFocus() != surface) return;
  if (!box.visible()) {
    if (ui::PictureBox* parent = SurfaceBox(s, box)) {
      FocusArrived(*parent);
    } else {
      form.focusChanged(nullptr);
    }
  } else if (!box.enabled()) {
    SetFocus(nullptr);
  }
}

}  // namespace

void ChooseWindowlessBoxes(FormWindow& fw) {
  if (fw.windowlessChosen) return;
  fw.windowlessChosen = true;
  const std::vector<ui::Control*> controls = fw.form->controls();
  std::unordered_set<const ui::Control*> holdsWindows;
  for (const ui::Control* c : controls) {
    if (c->container() && !DrawnInside(c->kind())) holdsWindows.insert(c->container());
  }
  // In the control order, so that every earlier sibling's choice is made.
  std::vector<const ui::Control*> windowed;
  for (const ui::Control* c : controls) {
    if (c->kind() == ControlKind::PictureBox && !static_cast<const ui::PictureBox&>(*c).border() &&
        !holdsWindows.contains(c) && !UnderAnEarlierWindow(*c, windowed)) {
      fw.windowless.insert(c);
    } else if (!DrawnInside(c->kind())) {
      windowed.push_back(c);
    }
  }
}

ControlWindow* WindowlessBox(HostState& s, const ui::Control& control) {
  if (control.kind() != ControlKind::PictureBox) return nullptr;
  ControlWindow* cw = FindControlWindow(s, control);
  return cw && cw->windowless ? cw : nullptr;
}

ui::PictureBox* SurfaceBox(HostState& s, const ui::Control& control) {
  ui::PictureBox* box = control.container();
  while (box && WindowlessBox(s, *box)) box = box->container();
  return box;
}

RECT RectOnSurface(HostState& s, const ui::Control& control) {
  const gfx::PixelRect r = control.pixelRect();
  const POINT origin = SurfaceOrigin(SurfaceBox(s, control));
  const int left = r.left - origin.x;
  const int top = r.top - origin.y;
  return RECT{left, top, left + r.width, top + r.height};
}

void MirrorWindowless(HostState& s, ControlWindow& cw, ui::Change what) {
  HWND surface = SurfaceWindow(s, *cw.control);
  switch (what) {
    case ui::Change::Picture:
      // Drawing a map is thousands of lines: one invalidation until the surface paints.
      if (cw.paintPending) return;
      Invalidate(surface, cw.drawnAt);
      cw.paintPending = true;
      return;
    case ui::Change::Geometry:
    case ui::Change::Visible:
    case ui::Change::Enabled:
    case ui::Change::Style:
    case ui::Change::ZOrder:
      Invalidate(surface, cw.drawnAt);
      cw.drawnAt = RectOnSurface(s, *cw.control);
      Invalidate(surface, cw.drawnAt);
      UpdateToolRect(s, cw);
      if (what == ui::Change::Visible || what == ui::Change::Enabled) FocusLeavesBox(s, *cw.control);
      return;
    default: return;  // a picture box has no text, items or value
  }
}

void WindowlessPainted(HostState& s, const ui::Form& form, const ui::PictureBox* surface) {
  for (const ui::Control* c : form.controls()) {
    if (c->container() != surface) continue;
    if (ControlWindow* cw = WindowlessBox(s, *c)) cw->paintPending = false;
  }
}

ui::Control* WindowlessFocus(HostState& s, HWND surface, const ui::Form& form) {
  ui::Control* focused = form.focused();
  if (!focused || !WindowlessBox(s, *focused) || SurfaceWindow(s, *focused) != surface) return nullptr;
  return focused;
}

ui::Control* FocusComing(HostState& s, HWND surface) {
  return s.focusInto && SurfaceWindow(s, *s.focusInto) == surface ? s.focusInto : nullptr;
}

}  // namespace alm::win32
