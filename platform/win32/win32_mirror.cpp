// Mirroring what the control layer reports (ui::Change) onto a control's native window; labels,
// images and windowless picture boxes have none, so their surface is repainted instead.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::Change;
using ui::ControlKind;

// Room below a drop-down list's field for the list it drops.
constexpr int kComboDropRows = 8;

const std::string* CaptionOf(const ui::Control& c) {
  switch (c.kind()) {
    case ControlKind::CheckBox: return &static_cast<const ui::CheckBox&>(c).caption();
    case ControlKind::OptionButton: return &static_cast<const ui::OptionButton&>(c).caption();
    case ControlKind::CommandButton: return &static_cast<const ui::CommandButton&>(c).caption();
    default: return nullptr;
  }
}

int ComboDropHeight(HWND combo) {
  const LRESULT item = SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0);
  return item > 0 ? static_cast<int>(item) * kComboDropRows + 2 : 0;
}

int WindowHeight(HWND hwnd) {
  RECT r;
  return GetWindowRect(hwnd, &r) ? r.bottom - r.top : 0;
}

// A drop-down list's field takes its height from the font; the field is made as high as the
// control, so that what lies over its edges (NoBorder) meets them on every system. Systems differ
// in what the field height they report includes, so each step corrects the value last set by the
// height that really resulted.
void FitComboField(HWND combo, int height) {
  constexpr int kSteps = 3;
  LRESULT field = SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
  for (int step = 0; step < kSteps && field != CB_ERR; ++step) {
    const int off = height - WindowHeight(combo);
    if (off == 0 || field + off <= 0) return;
    field += off;
    SendMessageA(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

void PlaceChild(ControlWindow& cw) {
  const ui::Control& c = *cw.control;
  const gfx::PixelRect r = c.pixelRect();
  const POINT origin = SurfaceOrigin(c.container());
  const bool combo = c.kind() == ControlKind::ComboBox;
  const int height = r.height + (combo ? ComboDropHeight(cw.hwnd) : 0);
  SetWindowPos(cw.hwnd, nullptr, r.left - origin.x, r.top - origin.y, r.width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (combo) FitComboField(cw.hwnd, r.height);
  LeaveStripsToSurface(cw);
}

// A picture box's scale or place moves what lies inside it, and what its surface draws above it.
void PlaceChildrenOf(HostState& s, const ui::PictureBox& box) {
  for (ui::Control* c : box.form().controls()) {
    ControlWindow* inner = FindControlWindow(s, *c);
    if (inner && inner->windowless && inner->surface == &box) MirrorWindowless(s, *inner, Change::Geometry);
    if (c->container() != &box) continue;
    if (inner && c->kind() == ControlKind::Frame) MirrorFrame(s, *inner, Change::Geometry);
    if (!inner || !inner->hwnd) continue;
    PlaceChild(*inner);
    if (c->kind() == ControlKind::PictureBox) PlaceChildrenOf(s, static_cast<const ui::PictureBox&>(*c));
  }
}

void MirrorGeometry(HostState& s, ControlWindow& cw) {
  if (!cw.hwnd) {
    InvalidateDrawn(s, *cw.control);
    return;
  }
  PlaceChild(cw);
  if (cw.control->kind() == ControlKind::PictureBox) {
    PlaceChildrenOf(s, static_cast<const ui::PictureBox&>(*cw.control));
    InvalidateRect(cw.hwnd, nullptr, FALSE);
  }
}

void MirrorText(HostState& s, ControlWindow& cw) {
  const ui::Control& c = *cw.control;
  if (!cw.hwnd) {
    InvalidateDrawn(s, c);
    return;
  }
  if (c.kind() == ControlKind::TextBox) {
    // The user's own typing comes back here as the same text; sending it again would move the caret.
    const std::string& text = static_cast<const ui::TextBox&>(c).text();
    if (WindowText(cw.hwnd) == text) return;
    SetWindowTextA(cw.hwnd, text.c_str());
    MirrorSelection(cw);
    return;
  }
  if (const std::string* caption = CaptionOf(c)) SetWindowTextA(cw.hwnd, caption->c_str());
}

WPARAM CheckState(const ui::Control& c) {
  if (c.kind() == ControlKind::OptionButton) {
    return static_cast<const ui::OptionButton&>(c).value() ? BST_CHECKED : BST_UNCHECKED;
  }
  switch (static_cast<const ui::CheckBox&>(c).value()) {
    case 1: return BST_CHECKED;
    case 2: return BST_INDETERMINATE;
    default: return BST_UNCHECKED;
  }
}

void MirrorValue(ControlWindow& cw) {
  const ControlKind kind = cw.control->kind();
  if (!cw.hwnd || (kind != ControlKind::CheckBox && kind != ControlKind::OptionButton)) return;
  SendMessageA(cw.hwnd, BM_SETCHECK, CheckState(*cw.control), 0);
}

void MirrorAlignment(ControlWindow& cw) {
  if (cw.control->kind() != ControlKind::TextBox) return;
  const ui::Alignment a = static_cast<const ui::TextBox&>(*cw.control).alignment();
  LONG_PTR style = GetWindowLongPtrA(cw.hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(ES_CENTER | ES_RIGHT);
  if (a == ui::Alignment::Center) style |= ES_CENTER;
  if (a == ui::Alignment::Right) style |= ES_RIGHT;
  SetWindowLongPtrA(cw.hwnd, GWL_STYLE, style);
}

void MirrorStyle(HostState& s, ControlWindow& cw) {
  const ui::Control& c = *cw.control;
  if (!cw.hwnd) {
    InvalidateDrawn(s, c);
    return;
  }
  if (c.hasFont()) {
    HFONT font = s.gdi.font(c.font(), c.form().ui().screenDpi());
    SendMessageA(cw.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  MirrorAlignment(cw);
  // A new font changes a drop-down list's field height and so its window.
  if (c.kind() == ControlKind::ComboBox) PlaceChild(cw);
  InvalidateRect(cw.hwnd, nullptr, TRUE);
}

void MirrorVisible(HostState& s, ControlWindow& cw) {
  if (cw.hwnd) {
    ShowWindow(cw.hwnd, cw.control->visible() ? SW_SHOWNA : SW_HIDE);
  } else {
    InvalidateDrawn(s, *cw.control);
  }
}

void MirrorEnabled(HostState& s, ControlWindow& cw) {
  if (cw.hwnd) {
    EnableWindow(cw.hwnd, cw.control->enabled());
  } else {
    InvalidateDrawn(s, *cw.control);
  }
}

void MirrorPicture(HostState& s, ControlWindow& cw) {
  if (cw.hwnd) {
    if (cw.paintPending) return;
    InvalidateRect(cw.hwnd, nullptr, FALSE);
    cw.paintPending = true;
  } else {
    InvalidateDrawn(s, *cw.control);
  }
}

void MirrorZOrder(HostState& s, ControlWindow& cw) {
  if (cw.hwnd) {
    SetWindowPos(cw.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    InvalidateDrawn(s, *cw.control);
  }
}

}  // namespace

// A text box's selection; the caret after a new text stands where the control layer puts it.
void MirrorSelection(ControlWindow& cw) {
  if (!cw.hwnd || cw.control->kind() != ControlKind::TextBox) return;
  const auto& box = static_cast<const ui::TextBox&>(*cw.control);
  SendMessageA(cw.hwnd, EM_SETSEL, static_cast<WPARAM>(box.selStart()),
               static_cast<LPARAM>(box.selStart() + box.selLength()));
}

// What lies in a windowless box stays inside the box's rectangle.
void InvalidateDrawn(HostState& s, const ui::Control& control) {
  HWND surface = SurfaceWindow(s, control);
  if (!surface) return;
  if (control.container() && WindowlessBox(s, *control.container())) {
    const RECT box = RectOnSurface(s, *control.container());
    InvalidateRect(surface, &box, FALSE);
    return;
  }
  InvalidateRect(surface, nullptr, FALSE);
}

void MirrorChange(HostState& s, ControlWindow& cw, Change what) {
  if (cw.control->kind() == ControlKind::Frame) {
    MirrorFrame(s, cw, what);
    return;
  }
  if (cw.windowless) {
    MirrorWindowless(s, cw, what);
    return;
  }
  switch (what) {
    case Change::Geometry: MirrorGeometry(s, cw); break;
    case Change::Visible: MirrorVisible(s, cw); break;
    case Change::Enabled: MirrorEnabled(s, cw); break;
    case Change::Text: MirrorText(s, cw); break;
    case Change::Items: MarkListPending(s, cw); break;
    case Change::Value: MirrorValue(cw); break;
    case Change::Picture: MirrorPicture(s, cw); break;
    case Change::Style: MirrorStyle(s, cw); break;
    case Change::ZOrder: MirrorZOrder(s, cw); break;
    case Change::Selection:
      if (cw.hwnd && cw.hwnd == s.focusArriving) cw.selectedOnFocus = true;
      MirrorSelection(cw);
      break;
    case Change::Caption:
    case Change::Minimized:
    case Change::Pointer: break;  // forms only
  }
}

void MirrorAll(HostState& s, ControlWindow& cw) {
  if (cw.control->kind() == ControlKind::Frame) {
    MirrorFrame(s, cw, Change::Geometry);
    MirrorFrame(s, cw, Change::Visible);
    return;
  }
  if (cw.windowless) MirrorWindowless(s, cw, Change::Geometry);
  if (!cw.hwnd) return;
  MirrorStyle(s, cw);
  MirrorGeometry(s, cw);
  MirrorText(s, cw);
  MarkListPending(s, cw);
  FlushList(cw);
  MirrorValue(cw);
  MirrorEnabled(s, cw);
  MirrorVisible(s, cw);
}

}  // namespace alm::win32
