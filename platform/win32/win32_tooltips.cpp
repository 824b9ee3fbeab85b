// Tool tips: one tip window per form, with a tool for every control that has a tip text: by its
// window, or for a windowless box by its rectangle on its surface's window. The tip window watches
// the mouse messages of the window the tool names itself.
#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

HWND CreateTipWindow(HostState& s, HWND owner) {
  return CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, s.instance,
                         nullptr);
}

void AddTool(HWND tips, HWND owner, HWND control, const std::string& text) {
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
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
  tool.uFlags = TTF_SUBCLASS;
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
    } else {
      AddTool(fw.toolTips, fw.hwnd, cw->hwnd, control->toolTip());
    }
  }
}

void UpdateToolRect(HostState& s, const ControlWindow& cw) {
  FormWindow* fw = FindFormWindow(s, cw.control->form());
  if (!fw || !fw->toolTips || cw.control->toolTip().empty()) return;
  TOOLINFOA tool = BoxTool(s, cw);
  if (tool.hwnd) SendMessageA(fw->toolTips, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace alm::win32
