// Picture boxes without a window of their own. Under Wine every child window costs at its creation,
// at each show (its non-client paint, erase and paint, dearer the first time) and in the window
// manager's round trips, and a window's buttons are most of its child windows. So a picture box that
// needs no window is drawn by the surface it lies on (its form or its container box), as labels and
// images are, and takes the mouse, the focus and the keys through that surface's window.
//
// Which boxes, decided once, before the form's first control window is made, from the design as it
// stands then: a picture box is drawn by a surface when
// - it has no border (a border is the system's non-client paint of a window),
// - everything inside it is drawn as well (labels and images; a timer shows nothing), and
// - either no earlier control with a window in the same container overlaps it: its container's
//   surface draws it, below all of that surface's child windows; later windows lie above it, as in
//   the design;
// - or the topmost such earlier window (the quick flight's background box, under the zoom button on
//   the form) is a picture box without a border that wholly contains it, and it overlaps none of that
//   box's own descendants with windows: that box's surface draws it, above everything else it draws
//   (it lies above the box and so above what lies in it), and hit-tests it first.
// Any other box keeps a window of its own. A box moved or brought forward later keeps what was
// chosen.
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

// The topmost earlier control with a window in the box's container that overlaps it, if any.
ui::Control* EarlierWindowUnder(const ui::Control& box, const std::vector<ui::Control*>& windowed) {
  const gfx::PixelRect r = box.pixelRect();
  for (auto it = windowed.rbegin(); it != windowed.rend(); ++it) {
    if ((*it)->container() == box.container() && Overlap((*it)->pixelRect(), r)) return *it;
  }
  return nullptr;
}

bool Contains(const gfx::PixelRect& outer, const gfx::PixelRect& inner) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

bool LiesIn(const ui::Control& c, const ui::PictureBox& box) {
  for (const ui::PictureBox* in = c.container(); in; in = in->container()) {
    if (in == &box) return true;
  }
  return false;
}

// The earlier window under the box as a surface that can draw the box above all it holds: a
// borderless picture box (its client area is its rectangle) around the box, with none of its own
// windows under the box.
ui::PictureBox* SurfaceUnder(const ui::Control& box, ui::Control& under, const std::vector<ui::Control*>& windowed) {
  if (under.kind() != ControlKind::PictureBox) return nullptr;
  auto& surface = static_cast<ui::PictureBox&>(under);
  const gfx::PixelRect r = box.pixelRect();
  if (surface.border() || !Contains(surface.pixelRect(), r)) return nullptr;
  for (const ui::Control* w : windowed) {
    if (LiesIn(*w, surface) && Overlap(w->pixelRect(), r)) return nullptr;
  }
  return &surface;
}

// A surface not on screen is painted whole when it shows; under Wine each invalidation is a call into
// the window server, and a window built ahead of its show mirrors dozens of boxes.
void Invalidate(HWND surface, const RECT& r) {
  if (surface && !IsRectEmpty(&r) && IsWindowVisible(surface)) InvalidateRect(surface, &r, FALSE);
}

// The window of a box with one, or the form's.
HWND OwnWindow(HostState& s, const ui::Form& form, const ui::PictureBox* box) {
  if (box) {
    const ControlWindow* cw = FindControlWindow(s, *box);
    return cw ? cw->hwnd : nullptr;
  }
  const FormWindow* fw = FindFormWindow(s, form);
  return fw ? fw->hwnd : nullptr;
}

// Where the focus goes when a focused box is hidden or switched off, as the system moves it from
// such a window: to the parent when hidden, to no window when disabled.
void FocusLeavesBox(HostState& s, const ui::Control& box) {
  ui::Form& form = box.form();
  HWND surface = SurfaceWindow(s, box);
  if (form.focused() != &box || !surface || GetFocus() != surface) return;
  if (!box.visible()) {
    ui::PictureBox* parent = box.container();
    if (parent != SurfaceBox(s, box)) {
      // Drawn by a window that lies on its parent: the parent's window takes the focus.
      if (HWND to = OwnWindow(s, form, parent)) SetFocus(to);
    } else if (parent) {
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
  // In the control order, so that every earlier sibling's choice is made; a box on an earlier
  // window waits until all the windows inside that one are known.
  std::vector<ui::Control*> windowed;
  std::vector<std::pair<ui::Control*, ui::Control*>> onWindows;
  for (ui::Control* c : controls) {
    const bool drawable = c->kind() == ControlKind::PictureBox && !static_cast<const ui::PictureBox&>(*c).border() &&
                          !holdsWindows.contains(c);
    ui::Control* under = drawable ? EarlierWindowUnder(*c, windowed) : nullptr;
    if (drawable && !under) {
      fw.windowless.emplace(c, c->container());
    } else if (!DrawnInside(c->kind())) {
      windowed.push_back(c);
      if (under) onWindows.emplace_back(c, under);
    }
  }
  // A box drawn by a surface has no window to draw another box on it.
  for (const auto& [box, under] : onWindows) {
    ui::PictureBox* surface = fw.windowless.contains(under) ? nullptr : SurfaceUnder(*box, *under, windowed);
    if (surface) fw.windowless.emplace(box, surface);
  }
}

ControlWindow* WindowlessBox(HostState& s, const ui::Control& control) {
  if (control.kind() != ControlKind::PictureBox) return nullptr;
  ControlWindow* cw = FindControlWindow(s, control);
  return cw && cw->windowless ? cw : nullptr;
}

ui::PictureBox* SurfaceBox(HostState& s, const ui::Control& control) {
  if (const ControlWindow* cw = WindowlessBox(s, control)) return cw->surface;
  // A windowless box holds only labels, images and timers.
  ui::PictureBox* box = control.container();
  if (const ControlWindow* cw = box ? WindowlessBox(s, *box) : nullptr) return cw->surface;
  return box;
}

std::vector<ui::PictureBox*> BoxesDrawnBy(HostState& s, const ui::Form& form, const ui::PictureBox* surface) {
  std::vector<ui::PictureBox*> inside;
  std::vector<ui::PictureBox*> above;
  for (ui::Control* c : form.controls()) {
    const ControlWindow* cw = WindowlessBox(s, *c);
    if (!cw || cw->surface != surface) continue;
    (c->container() == surface ? inside : above).push_back(static_cast<ui::PictureBox*>(c));
  }
  inside.insert(inside.end(), above.begin(), above.end());
  return inside;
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
  for (ui::PictureBox* box : BoxesDrawnBy(s, form, surface)) {
    if (ControlWindow* cw = WindowlessBox(s, *box)) cw->paintPending = false;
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
