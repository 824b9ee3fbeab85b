// NoBorder on screen: its four black strips, each a child window of the surface the control lies
// on, above the drop-down list they frame, so that the list's own border is hidden while its inside
// still takes the pointer and the keyboard.
#include "platform/win32/win32_host_internal.h"
#include "ui/no_border.h"

namespace alm::win32 {
namespace {

constexpr DWORD kStripStyle = WS_CHILD | WS_CLIPSIBLINGS;

const ui::NoBorder& FrameOf(const ControlWindow& cw) { return static_cast<const ui::NoBorder&>(*cw.control); }

void PlaceParts(const ControlWindow& cw) {
  const ui::NoBorder& frame = FrameOf(cw);
  const POINT origin = SurfaceOrigin(frame.container());
  for (std::size_t i = 0; i < cw.parts.size(); ++i) {
    const gfx::PixelRect r = frame.stripPixelRect(i);
    SetWindowPos(cw.parts[i], nullptr, r.left - origin.x, r.top - origin.y, r.width, r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void ShowParts(const ControlWindow& cw) {
  for (HWND part : cw.parts) ShowWindow(part, cw.control->visible() ? SW_SHOWNA : SW_HIDE);
}

}  // namespace

void CreateFrameParts(HostState& s, ControlWindow& cw, HWND parent) {
  for (std::size_t i = 0; i < ui::NoBorder::kStripCount; ++i) {
    HWND part = CreateWindowExA(0, kStripClass, "", kStripStyle, 0, 0, 0, 0, parent, nullptr, s.instance, nullptr);
    if (!part) continue;
    // Above the list it frames, which was made before it.
    SetWindowPos(part, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    cw.parts.push_back(part);
  }
}

void MirrorFrame(HostState&, ControlWindow& cw, ui::Change what) {
  if (cw.parts.size() != ui::NoBorder::kStripCount) return;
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
