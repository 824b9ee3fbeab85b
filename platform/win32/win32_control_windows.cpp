// The child windows of a form's controls: picture boxes as the host's own window class, the
// standard controls as native windows, labels, images, frames and windowless picture boxes as
// nothing (their surface draws them).
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

constexpr DWORD kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;

DWORD TextBoxStyle(const ui::Control& c) {
  const auto& box = static_cast<const ui::TextBox&>(c);
  DWORD style = WS_TABSTOP;
  style |= box.multiLine() ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
  if (box.alignment() == ui::Alignment::Center) style |= ES_CENTER;
  if (box.alignment() == ui::Alignment::Right) style |= ES_RIGHT;
  return style;
}

DWORD TextBoxExStyle(const ui::Control& c) {
  return static_cast<const ui::TextBox&>(c).border() ? WS_EX_CLIENTEDGE : 0;
}

DWORD ListBoxStyle(const ui::Control& c) {
  const auto& list = static_cast<const ui::ListBox&>(c);
  return WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | (list.integralHeight() ? 0 : LBS_NOINTEGRALHEIGHT);
}

DWORD PictureExStyle(const ui::Control& c) {
  return static_cast<const ui::PictureBox&>(c).border() ? WS_EX_CLIENTEDGE : 0;
}

DWORD PictureStyle(const ui::Control&) { return WS_CLIPCHILDREN; }
DWORD ComboStyle(const ui::Control&) { return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST; }
DWORD CheckStyle(const ui::Control&) { return WS_TABSTOP | BS_3STATE; }
DWORD OptionStyle(const ui::Control&) { return WS_TABSTOP | BS_RADIOBUTTON | BS_MULTILINE; }
DWORD CommandStyle(const ui::Control&) { return WS_TABSTOP | BS_PUSHBUTTON; }
DWORD NoExStyle(const ui::Control&) { return 0; }
DWORD ClientEdge(const ui::Control&) { return WS_EX_CLIENTEDGE; }

struct NativeKind {
  ControlKind kind;
  const char* className;
  DWORD (*style)(const ui::Control&);
  DWORD (*exStyle)(const ui::Control&);
  bool subclass;  // the host listens to its input
};

// Non-automatic buttons: the control layer owns the value and the host mirrors it back.
const NativeKind kNativeKinds[] = {
    {ControlKind::PictureBox, kPictureClass, PictureStyle, PictureExStyle, false},
    {ControlKind::TextBox, "EDIT", TextBoxStyle, TextBoxExStyle, true},
    {ControlKind::ListBox, "LISTBOX", ListBoxStyle, ClientEdge, true},
    {ControlKind::ComboBox, "COMBOBOX", ComboStyle, NoExStyle, true},
    {ControlKind::CheckBox, "BUTTON", CheckStyle, NoExStyle, true},
    {ControlKind::OptionButton, "BUTTON", OptionStyle, NoExStyle, true},
    {ControlKind::CommandButton, "BUTTON", CommandStyle, NoExStyle, true},
};

const NativeKind* NativeKindOf(ControlKind kind) {
  for (const NativeKind& k : kNativeKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

using SetWindowThemeFunction = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

bool WantsPlainLook(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton || kind == ControlKind::ComboBox;
}

// Visual styles draw check and option captions and a drop-down list's field in the theme's
// colours, ignoring WM_CTLCOLOR*; the program's light texts on black need the classic look.
// uxtheme is absent before XP.
void UsePlainLook(HWND hwnd) {
  HMODULE uxtheme = GetModuleHandleA("uxtheme.dll");
  if (!uxtheme) uxtheme = LoadLibraryA("uxtheme.dll");
  if (!uxtheme) return;
  FARPROC entry = GetProcAddress(uxtheme, "SetWindowTheme");
  if (!entry) return;
  auto setWindowTheme = reinterpret_cast<SetWindowThemeFunction>(reinterpret_cast<void (*)()>(entry));
  setWindowTheme(hwnd, L" ", L" ");
}

HWND CreateNative(HostState& s, const NativeKind& k, const ui::Control& c, HWND parent) {
  HWND hwnd = CreateWindowExA(k.exStyle(c), k.className, "", kChildStyle | k.style(c), 0, 0, 0, 0, parent, nullptr,
                              s.instance, k.subclass ? nullptr : &s);
  if (!hwnd) return nullptr;
  // Later controls lie above earlier ones, as in the form's design.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (k.subclass) SubclassNativeControl(s, hwnd);
  if (WantsPlainLook(k.kind)) UsePlainLook(hwnd);
  return hwnd;
}

ControlWindow& EnsureControlWindow(HostState& s, FormWindow& fw, ui::Control& c) {
  auto found = fw.controls.find(&c);
  if (found != fw.controls.end()) return *found->second;
  // A control inside a picture box needs the box's window first, whatever the control order.
  HWND parent = fw.hwnd;
  if (c.container()) parent = EnsureControlWindow(s, fw, *c.container()).hwnd;
  auto cw = std::make_unique<ControlWindow>();
  cw->control = &c;
  if (auto chosen = fw.windowless.find(&c); chosen != fw.windowless.end()) {
    cw->windowless = true;
    cw->surface = chosen->second;
  }
  if (const NativeKind* k = NativeKindOf(c.kind()); k && parent && !cw->windowless) {
    cw->hwnd = CreateNative(s, *k, c, parent);
  }
  ControlWindow& ref = *cw;
  fw.controls[&c] = std::move(cw);
  if (ref.hwnd) s.controlByHwnd[ref.hwnd] = &ref;
  return ref;
}

}  // namespace

// Every control's window first, then each mirrored, then the tool tips; one step a call.
bool BuildControlWindowsStep(HostState& s, FormWindow& fw) {
  if (fw.complete) return true;
  ChooseWindowlessBoxes(fw);
  const std::vector<ui::Control*> controls = fw.form->controls();
  if (fw.created < controls.size()) {
    EnsureControlWindow(s, fw, *controls[fw.created++]);
    return false;
  }
  if (fw.mirrored < controls.size()) {
    ControlWindow& cw = EnsureControlWindow(s, fw, *controls[fw.mirrored++]);
    if (!cw.mirrored) MirrorAll(s, cw);
    cw.mirrored = true;
    return false;
  }
  AddToolTips(s, fw);
  fw.complete = true;
  return true;
}

void CreateControlWindows(HostState& s, FormWindow& fw) {
  while (!BuildControlWindowsStep(s, fw)) {
  }
}

}  // namespace alm::win32
