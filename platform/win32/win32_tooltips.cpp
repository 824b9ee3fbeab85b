// Tool tips: one tip window per form, with a tool for every control that has a tip text: by its
// window, or for a windowless box by its rectangle on its surface's window. The host hands the tip
// window the mouse messages of the windows its tools name. The tip window could watch them itself by
// subclassing those windows, but the common controls' subclassing looks its data up in a window
// property at every message, and under Wine each lookup is a round trip to the window server: the
// surface that holds the quick-flight map would pay two at every message it gets.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

HWND CreateTipWindow(HostState& s, HWND owner) {
  return CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, s.instance,
                         nullptr);
}

// The mouse messages a tip window follows, as its own subclassing would hand them over.
bool FollowedByTips(UINT msg) {
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return true;
    default: return false;
  }
}

FormWindow* FormOfWindow(HostState& s, HWND hwnd) {
  if (FormWindow* fw = FormByHwnd(s, hwnd)) return fw;
  const ControlWindow* cw = ControlByHwnd(s, hwnd);
  return cw ? FindFormWindow(s, cw->control->form()) : nullptr;
}

void NoteTipWindow(FormWindow& fw, HWND hwnd) {
  if (hwnd && std::find(fw.tipWindows.begin(), fw.tipWindows.end(), hwnd) == fw.tipWindows.end()) {
    fw.tipWindows.push_back(hwnd);
  }
}

void AddTool(HWND tips, HWND owner, HWND control, const std::string& text) {
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(tips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

// A windowless box's tool on its surface's window: the box's rectangle while the mouse would reach
// the box (shown and switched on), nothing otherwise, as a hidden or disabled window gets no mouse
// messages to show its tip by.
TOOLINFOA BoxTool(HostState& s, const ControlWindow& cw) {
  const ui::Control& box = *cw.control;
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = SurfaceWindow(s, box);
  tool.uId = reinterpret_cast<UINT_PTR>(&box);
  if (box.visible() && box.enabled()) tool.rect = RectOnSurface(s, box);
  return tool;
}

}  // namespace

void AddToolTips(HostState& s, FormWindow& fw) {
  for (auto& [control, cw] : fw.controls) {
    if ((!cw->hwnd && !cw->windowless) || control->toolTip().empty()) continue;
    if (!fw.toolTips) fw.toolTips = CreateTipWindow(s, fw.hwnd);
    if (!fw.toolTips) return;
    if (cw->windowless) {
      TOOLINFOA tool = BoxTool(s, *cw);
      tool.lpszText = const_cast<char*>(control->toolTip().c_str());
      if (tool.hwnd) SendMessageA(fw.toolTips, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
      NoteTipWindow(fw, tool.hwnd);
    } else {
      AddTool(fw.toolTips, fw.hwnd, cw->hwnd, control->toolTip());
      NoteTipWindow(fw, cw->hwnd);
    }
  }
}

void RelayToTips(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (!FollowedByTips(msg)) return;
  FormWindow* fw = FormOfWindow(s, hwnd);
  if (!fw || !fw->toolTips) return;
  const auto& named = fw->tipWindows;
  if (std::find(named.begin(), named.end(), hwnd) == named.end()) return;
  const DWORD at = GetMessagePos();
  const POINT where{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
  MSG relayed{hwnd, msg, wp, lp, static_cast<DWORD>(GetMessageTime()), where};
  SendMessageA(fw->toolTips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void UpdateToolRect(HostState& s, const ControlWindow& cw) {
  FormWindow* fw = FindFormWindow(s, cw.control->form());
  if (!fw || !fw->toolTips || cw.control->toolTip().empty()) return;
  TOOLINFOA tool = BoxTool(s, cw);
  if (tool.hwnd) SendMessageA(fw->toolTips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace alm::win32
