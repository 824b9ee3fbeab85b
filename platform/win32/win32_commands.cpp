// What native controls report to their parent: the user's choices (list selection, double click,
// typed text, check, option and button clicks) into the control layer, and their colours.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

int Selection(HWND hwnd, UINT message) { return static_cast<int>(SendMessageA(hwnd, message, 0, 0)); }

void ListSelected(HWND hwnd, ui::Control& c) {
  const UINT query = c.kind() == ControlKind::ListBox ? LB_GETCURSEL : CB_GETCURSEL;
  static_cast<ui::ListControl&>(c).setListIndex(Selection(hwnd, query));
}

// The text and where the user left the caret or selection, together.
void TextEdited(HWND hwnd, ui::Control& c) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  static_cast<ui::TextBox&>(c).userEdit(WindowText(hwnd), static_cast<int>(start), static_cast<int>(end - start));
}

void ButtonClicked(HWND, ui::Control& c) {
  switch (c.kind()) {
    case ControlKind::CheckBox: static_cast<ui::CheckBox&>(c).userClick(); break;
    case ControlKind::OptionButton: static_cast<ui::OptionButton&>(c).setValue(true); break;
    case ControlKind::CommandButton: c.raiseClick(); break;
    default: break;
  }
}

void DoubleClicked(HWND, ui::Control& c) { c.raiseDblClick(); }

struct Notification {
  ControlKind kind;
  UINT code;
  void (*handle)(HWND, ui::Control&);
};

// Only the user's own actions arrive here: the host's own updates send none of these.
const Notification kNotifications[] = {
    {ControlKind::ListBox, LBN_SELCHANGE, ListSelected},
    {ControlKind::ListBox, LBN_DBLCLK, DoubleClicked},
    {ControlKind::ComboBox, CBN_SELCHANGE, ListSelected},
    {ControlKind::TextBox, EN_CHANGE, TextEdited},
    {ControlKind::CheckBox, BN_CLICKED, ButtonClicked},
    {ControlKind::OptionButton, BN_CLICKED, ButtonClicked},
    {ControlKind::CommandButton, BN_CLICKED, ButtonClicked},
};

}  // namespace

void ControlCommand(HostState& s, HWND child, UINT code) {
  ControlWindow* cw = ControlByHwnd(s, child);
  if (!cw) return;
  ui::Control& control = *cw->control;
  // A selection made before the list's pending contents arrived would name the wrong item, and a
  // list dropping down shows all of them.
  FlushList(*cw, code == CBN_DROPDOWN && control.kind() == ControlKind::ComboBox ? ListFill::Whole : ListFill::AsShown);
  for (const Notification& n : kNotifications) {
    if (n.kind == control.kind() && n.code == code) {
      n.handle(child, control);
      return;
    }
  }
}

bool ControlColorsFor(HostState& s, ui::Control& control, HDC dc, LRESULT& brush) {
  SetTextColor(dc, ToColorRef(control.foreColor()));
  SetBkColor(dc, ToColorRef(control.backColor()));
  brush = reinterpret_cast<LRESULT>(s.gdi.brush(control.backColor()));
  return true;
}

bool ControlColors(HostState& s, HWND child, HDC dc, LRESULT& brush) {
  ControlWindow* cw = ControlByHwnd(s, child);
  if (!cw) return false;
  return ControlColorsFor(s, *cw->control, dc, brush);
}

}  // namespace alm::win32
