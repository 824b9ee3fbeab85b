// A form's top-level window: its style by border and task-bar choice, its owner, its size from the
// form's twips, where it first appears, and its deferred destruction at unload.
#include <cmath>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

struct WindowStyle {
  DWORD style;
  DWORD exStyle;
};

WindowStyle StyleFor(const ui::Form& form) {
  WindowStyle ws{WS_CLIPCHILDREN, 0};
  switch (form.borderStyle()) {
    case ui::BorderStyle::None: ws.style |= WS_POPUP; break;
    case ui::BorderStyle::FixedSingle: ws.style |= WS_CAPTION | (form.controlBox() ? WS_SYSMENU : 0); break;
    case ui::BorderStyle::FixedToolWindow:
      ws.style |= WS_CAPTION | WS_SYSMENU;
      ws.exStyle |= WS_EX_TOOLWINDOW;
      break;
  }
  if (form.showInTaskbar()) {
    ws.exStyle |= WS_EX_APPWINDOW;
    // Without these the task bar button cannot minimise or restore a window that has no caption.
    if (form.borderStyle() == ui::BorderStyle::None) ws.style |= WS_SYSMENU | WS_MINIMIZEBOX;
  }
  // A borderless window shown without activation is mapped by Wine outside the window manager,
  // above every window the manager stacks, so that the windows shown while it is up would come
  // behind it; a system menu, which shows nowhere on a window without a caption, keeps it managed.
  if (!form.activatesOnShow() && form.borderStyle() == ui::BorderStyle::None) ws.style |= WS_SYSMENU;
  return ws;
}

// The design size of a form is its client area (its controls are laid out to fill it); a caption
// and border come on top of it. A borderless window's outer size is its client size.
SIZE OuterSize(const ui::Form& form, DWORD style, DWORD exStyle) {
  RECT r{0, 0, form.pixelWidth(), form.pixelHeight()};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

SIZE OuterSize(const ui::Form& form, HWND hwnd) {
  return OuterSize(form, static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)),
                   static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_EXSTYLE)));
}

int TwipsToPixels(const ui::Form& form, double twips) {
  return static_cast<int>(std::lround(twips * form.pixelsPerTwip()));
}

// An owned window keeps out of the task bar unless it asks for a button; the hidden anchor owns
// those that have no owner of their own.
HWND OwnerWindow(HostState& s, const ui::Form& form) {
  if (form.owner()) {
    if (FormWindow* owner = FindFormWindow(s, *form.owner())) return owner->hwnd;
  }
  return form.showInTaskbar() ? nullptr : s.anchor;
}

POINT CenteredIn(const RECT& area, int width, int height) {
  return POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
}

// Asked once until the display changes: under Wine each metric of the screen is three round trips to
// the window server, and every window centred on the screen asks at its making and at its first show.
RECT ScreenRect(HostState& s) {
  if (!s.screenSize) s.screenSize = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return RECT{0, 0, s.screenSize->cx, s.screenSize->cy};
}

RECT CenteringArea(HostState& s, const ui::Form& form) {
  if (form.startPosition() == ui::StartPosition::CenterOwner && form.owner()) {
    FormWindow* owner = FindFormWindow(s, *form.owner());
    RECT r;
    if (owner && GetWindowRect(owner->hwnd, &r)) return r;
  }
  return ScreenRect(s);
}

void SetWindowRect(HostState& s, HWND hwnd, int x, int y, int width, int height, UINT flags) {
  ++s.ownMoves;
  SetWindowPos(hwnd, nullptr, x, y, width, height, flags | SWP_NOZORDER | SWP_NOACTIVATE);
  --s.ownMoves;
}

void ReportPosition(HWND hwnd, ui::Form& form) {
  RECT r;
  if (IsIconic(hwnd) || !GetWindowRect(hwnd, &r)) return;
  const double twipsPerPixel = 1.0 / form.pixelsPerTwip();
  form.move(r.left * twipsPerPixel, r.top * twipsPerPixel);
}

// Where the window first appears: where the form stands, or centred on its owner or the screen
// when nothing has placed the form.
struct FirstPlace {
  RECT rect;
  bool centred;
};

FirstPlace FirstPlaceOf(HostState& s, const ui::Form& form, SIZE size) {
  POINT at{TwipsToPixels(form, form.left()), TwipsToPixels(form, form.top())};
  const bool centred = !form.positioned() && form.startPosition() != ui::StartPosition::Manual;
  if (centred) at = CenteredIn(CenteringArea(s, form), size.cx, size.cy);
  return FirstPlace{RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, centred};
}

// Under Wine a move of a top-level window with dozens of child windows costs milliseconds, also while
// it is hidden: a window already there (made there, or placed ahead) is not moved again, unless what
// its place was worked out from (the owner's place, the form's own) has changed since.
FirstPlace MoveToFirstPlace(HostState& s, FormWindow& fw) {
  const FirstPlace place = FirstPlaceOf(s, *fw.form, OuterSize(*fw.form, fw.hwnd));
  const RECT& r = place.rect;
  RECT now;
  if (!GetWindowRect(fw.hwnd, &now) || !EqualRect(&now, &r)) {
    SetWindowRect(s, fw.hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
  }
  return place;
}

}  // namespace

FormWindow& CreateFormWindow(HostState& s, ui::Form& form) {
  auto fw = std::make_unique<FormWindow>();
  fw->form = &form;
  const WindowStyle ws = StyleFor(form);
  const SIZE size = OuterSize(form, ws.style, ws.exStyle);
  const RECT r = FirstPlaceOf(s, form, size).rect;
  fw->hwnd = CreateWindowExA(ws.exStyle, kFormClass, form.caption().c_str(), ws.style, r.left, r.top, size.cx,
                             size.cy, OwnerWindow(s, form), nullptr, s.instance, &s);
  FormWindow& ref = *fw;
  s.formByHwnd[ref.hwnd] = &ref;
  s.forms[&form] = std::move(fw);
  return ref;
}

void PlaceOnFirstShow(HostState& s, FormWindow& fw) {
  const FirstPlace place = MoveToFirstPlace(s, fw);
  // The form reads back where it really stands, as the platform reports it.
  if (place.centred) {
    ++s.ownMoves;
    ReportPosition(fw.hwnd, *fw.form);
    --s.ownMoves;
  }
}

void PlaceAhead(HostState& s, FormWindow& fw) { MoveToFirstPlace(s, fw); }

// A window already where the form wants it is left alone: under Wine with a window manager every
// move or resize of a top-level window is a round trip to the window manager, also when nothing
// changes, and a window's activation sets its size each time it is shown.
void ApplyFormGeometry(HostState& s, FormWindow& fw) {
  ui::Form& form = *fw.form;
  const UINT keepPlace = form.positioned() ? 0 : SWP_NOMOVE;
  const SIZE size = OuterSize(form, fw.hwnd);
  const int left = TwipsToPixels(form, form.left());
  const int top = TwipsToPixels(form, form.top());
  RECT now;
  if (GetWindowRect(fw.hwnd, &now) && now.right - now.left == size.cx && now.bottom - now.top == size.cy &&
      (keepPlace != 0 || (now.left == left && now.top == top))) {
    return;
  }
  SetWindowRect(s, fw.hwnd, left, top, size.cx, size.cy, keepPlace);
}

void ApplyOwner(HostState& s, FormWindow& fw) {
  SetWindowLongPtrA(fw.hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(OwnerWindow(s, *fw.form)));
}

void ReportUserMove(HostState& s, HWND hwnd) {
  if (s.ownMoves > 0) return;
  FormWindow* fw = FormByHwnd(s, hwnd);
  if (!fw) return;
  ++s.ownMoves;
  ReportPosition(hwnd, *fw->form);
  --s.ownMoves;
}

void DropFormWindow(HostState& s, const ui::Form& form, bool destroy) {
  auto found = s.forms.find(&form);
  if (found == s.forms.end()) return;
  FormWindow& fw = *found->second;
  ForgetPreparing(s, form);
  for (auto& [control, cw] : fw.controls) {
    if (cw->hwnd) s.controlByHwnd.erase(cw->hwnd);
  }
  s.formByHwnd.erase(fw.hwnd);
  if (s.mouse.control && &s.mouse.control->form() == &form) s.mouse = MouseTrack{};
  if (s.lastActive == fw.hwnd) s.lastActive = nullptr;
  if (destroy) {
    ShowWindow(fw.hwnd, SW_HIDE);
    s.doomed.push_back(fw.hwnd);
    PostDeferredWork(s);
  }
  s.forms.erase(found);
}

}  // namespace alm::win32
