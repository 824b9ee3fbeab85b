// Modal forms: the program's other windows are switched off and messages are pumped until the
// form is hidden or unloaded.
#include <algorithm>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

std::vector<HWND> DisableOthers(HostState& s, const ui::Form& form) {
  std::vector<HWND> disabled;
  for (auto& [f, fw] : s.forms) {
    if (f == &form || !IsWindowVisible(fw->hwnd) || !IsWindowEnabled(fw->hwnd)) continue;
    EnableWindow(fw->hwnd, FALSE);
    disabled.push_back(fw->hwnd);
  }
  return disabled;
}

void Reenable(ModalFrame& frame) {
  for (HWND hwnd : frame.disabled) {
    if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
  }
  frame.disabled.clear();
}

bool StillModal(const ui::Form& form) { return form.isVisible() && form.loaded(); }

// Forms are never discarded inside a nested loop (only the outermost loop collects them), so the
// form can be asked about itself after every message.
void Pump(const ui::Form& form) {
  MSG message;
  while (StillModal(form)) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) ExitProcess(0);  // WM_QUIT ends the program
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

void RunModalLoop(HostState& s, ui::Form& form) {
  ModalFrame frame{&form, DisableOthers(s, form)};
  s.modals.push_back(&frame);
  Pump(form);
  Reenable(frame);
  s.modals.erase(std::remove(s.modals.begin(), s.modals.end(), &frame), s.modals.end());
}

// The owner must be enabled again before the modal form goes away, or the system activates
// some other program's window in its place.
void EndModalFor(HostState& s, const ui::Form& form) {
  for (ModalFrame* frame : s.modals) {
    if (frame->form == &form) Reenable(*frame);
  }
}

}  // namespace alm::win32
