// NoBorder on screen: its four black strips as one child window of the surface the control lies on,
// above the drop-down list they frame, shaped by a window region to the strips alone, so that the
// list's own border is hidden while its inside still takes the pointer and the keyboard. One window
// instead of four: under Wine every child window costs its own erase and paint at each show.
#include "platform/win32/win32_host_internal.h"
#include "ui/no_border.h"

namespace alm::win32 {
namespace {

constexpr DWORD kStripStyle = WS_CHILD | WS_CLIPSIBLINGS;

const ui::NoBorder& FrameOf(const ControlWindow& cw) { return static_cast<const ui::NoBorder&>(*cw.control); }

RECT StripRect(const ui::NoBorder& frame, std::size_t strip) {
  const gfx::PixelRect r = frame.stripPixelRect(strip);
  return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
}

// The window spans the strips; its region is the strips themselves, in the window's coordinates.
void PlaceParts(const ControlWindow& cw) {
  const ui::NoBorder& frame = FrameOf(cw);
  RECT span{};
  for (std::size_t i = 0; i < ui::NoBorder::kStripCount; ++i) {
    const RECT strip = StripRect(frame, i);
    UnionRect(&span, &span, &strip);
  }
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  for (std::size_t i = 0; i < ui::NoBorder::kStripCount && shape; ++i) {
    const RECT strip = StripRect(frame, i);
    HRGN part = CreateRectRgn(strip.left - span.left, strip.top - span.top, strip.right - span.left,
                              strip.bottom - span.top);
    if (part) {
      CombineRgn(shape, shape, part, RGN_OR);
      DeleteObject(part);
    }
  }
  const POINT origin = SurfaceOrigin(frame.container());
  HWND window = cw.parts.front();
  SetWindowPos(window, nullptr, span.left - origin.x, span.top - origin.y, span.right - span.left,
               span.bottom - span.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The window owns the region from here on.
  if (shape && !SetWindowRgn(window, shape, TRUE)) DeleteObject(shape);
}

void ShowParts(const ControlWindow& cw) {
  for (HWND part : cw.parts) ShowWindow(part, cw.control->visible() ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

void CreateFrameParts(HostState& s, ControlWindow& cw, HWND parent) {
  HWND part = CreateWindowExA(0, kStripClass, "", kStripStyle, 0, 0, 0, 0, parent, nullptr, s.instance, nullptr);
  if (!part) return;
  // Above the list it frames, which was made before it.
  SetWindowPos(part, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  cw.parts.push_back(part);
}

void MirrorFrame(HostState&, ControlWindow& cw, ui::Change what) {
  if (cw.parts.empty()) return;
  switch (what) {
    case ui::Change::Geometry: PlaceParts(cw); break;
    case ui::Change::Visible: ShowParts(cw); break;
    case ui::Change::ZOrder:
      for (HWND part : cw.parts) SetWindowPos(part, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    default: break;  // the strips are always black, and take no input of their own
  }
}

}  // namespace alm::win32
