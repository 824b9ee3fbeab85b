// Tool tips: one tip window per form, with a tool for every control that has a window and a tip
// text; the tip window watches the control's mouse messages itself.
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

}  // namespace

void AddToolTips(HostState& s, FormWindow& fw) {
  for (auto& [control, cw] : fw.controls) {
    if (!cw->hwnd || control->toolTip().empty()) continue;
    if (!fw.toolTips) fw.toolTips = CreateTipWindow(s, fw.hwnd);
    if (!fw.toolTips) return;
    AddTool(fw.toolTips, fw.hwnd, cw->hwnd, control->toolTip());
  }
}

}  // namespace alm::win32
