// NoBorder on screen, without a window of its own: under Wine every child window costs its own
// erase and paint at each show. The surface the frame lies on paints its four black strips above
// everything else it draws (the frame lies above the earlier controls, and the surface's child
// windows are clipped away from its paint), and each earlier window on that surface that the strips
// overlap, the drop-down list they frame, is shaped by a window region that leaves the strips out.
// So nothing the list draws, at its paint or at a focus or selection change, a hover or a drop-down,
// can reach the strips, and its inside still takes the pointer and the keyboard; a press or a move
// on a strip reaches no control (win32_mouse.cpp), as on the strips' own window before.
#include <algorithm>
#include <array>
#include <climits>

#include "platform/win32/win32_host_internal.h"
#include "ui/no_border.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

const ui::NoBorder& FrameOf(const ui::Control& c) { return static_cast<const ui::NoBorder&>(c); }

// Fixed in number and held on the stack: the mouse's hit test asks for them at every move.
using Strips = std::array<RECT, ui::NoBorder::kStripCount>;

Strips StripsOf(const ui::NoBorder& frame) {
  const POINT origin = SurfaceOrigin(frame.container());
  Strips strips{};
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const gfx::PixelRect r = frame.stripPixelRect(i);
    const int left = r.left - origin.x;
    const int top = r.top - origin.y;
    strips[i] = RECT{left, top, left + r.width, top + r.height};
  }
  return strips;
}

RECT SpanOf(const Strips& strips) {
  RECT span{};
  for (const RECT& strip : strips) UnionRect(&span, &span, &strip);
  return span;
}

// The window's rectangle in its parent's client area.
RECT PlaceInParent(HWND hwnd) {
  RECT r{};
  if (GetWindowRect(hwnd, &r)) MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The parts of the shown frames' strips that lie above the control and on its window, in the
// window's coordinates.
std::vector<RECT> StripsOver(const ui::Control& control, HWND hwnd) {
  const RECT place = PlaceInParent(hwnd);
  std::vector<RECT> over;
  bool above = false;
  for (const ui::Control* c : control.form().controls()) {
    above = above || c == &control;
    if (!above || c->kind() != ControlKind::Frame || c->container() != control.container() || !c->visible()) continue;
    for (const RECT& strip : StripsOf(FrameOf(*c))) {
      RECT part;
      if (!IntersectRect(&part, &strip, &place)) continue;
      OffsetRect(&part, -place.left, -place.top);
      over.push_back(part);
    }
  }
  return over;
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const RECT& x, const RECT& y) { return EqualRect(&x, &y) != FALSE; });
}

// Everything but the strips; wider than any window, so that it holds whatever size the window takes.
HRGN ShapeWithout(const std::vector<RECT>& strips) {
  HRGN shape = CreateRectRgn(0, 0, SHRT_MAX, SHRT_MAX);
  for (const RECT& strip : strips) {
    if (!shape) break;
    if (HRGN part = CreateRectRgnIndirect(&strip)) {
      CombineRgn(shape, shape, part, RGN_DIFF);
      DeleteObject(part);
    }
  }
  return shape;
}

void InvalidateOnSurface(HWND surface, const RECT& r) {
  if (surface && !IsRectEmpty(&r)) InvalidateRect(surface, &r, FALSE);
}

// The frame's strips are painted where they now stand, and taken out of the windows under them.
void Replace(HostState& s, ControlWindow& cw) {
  const ui::Control& frame = *cw.control;
  HWND surface = SurfaceWindow(s, frame);
  InvalidateOnSurface(surface, cw.drawnAt);
  cw.drawnAt = frame.visible() ? SpanOf(StripsOf(FrameOf(frame))) : RECT{};
  InvalidateOnSurface(surface, cw.drawnAt);
  for (const ui::Control* c : frame.form().controls()) {
    if (c == &frame) break;
    if (c->container() != frame.container()) continue;
    if (ControlWindow* under = FindControlWindow(s, *c)) LeaveStripsToSurface(*under);
  }
}

}  // namespace

void LeaveStripsToSurface(ControlWindow& cw) {
  if (!cw.hwnd) return;
  std::vector<RECT> over = StripsOver(*cw.control, cw.hwnd);
  if (SameRects(over, cw.stripsLeftOut)) return;
  HRGN shape = over.empty() ? nullptr : ShapeWithout(over);
  cw.stripsLeftOut = std::move(over);
  // The window owns the region from here on.
  if (!SetWindowRgn(cw.hwnd, shape, TRUE) && shape) DeleteObject(shape);
}

std::vector<RECT> FrameStrips(const ui::Form& form, const ui::PictureBox* surface) {
  std::vector<RECT> strips;
  for (const ui::Control* c : form.controls()) {
    if (c->kind() != ControlKind::Frame || c->container() != surface || !c->visible()) continue;
    const Strips own = StripsOf(FrameOf(*c));
    strips.insert(strips.end(), own.begin(), own.end());
  }
  return strips;
}

const ui::Control* FrameAt(const ui::Form& form, const ui::PictureBox* surface, POINT at) {
  const std::vector<ui::Control*> controls = form.controls();
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
    const ui::Control& c = **it;
    if (c.kind() != ControlKind::Frame || c.container() != surface || !c.visible()) continue;
    for (const RECT& strip : StripsOf(FrameOf(c))) {
      if (PtInRect(&strip, at)) return &c;
    }
  }
  return nullptr;
}

void MirrorFrame(HostState& s, ControlWindow& cw, ui::Change what) {
  switch (what) {
    case ui::Change::Geometry:
    case ui::Change::Visible:
    case ui::Change::ZOrder: Replace(s, cw); break;
    default: break;  // the strips are always black, and take no input of their own
  }
}

}  // namespace alm::win32
