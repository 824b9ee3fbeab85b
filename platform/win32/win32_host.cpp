// Win32Host, the NativeHost entry points: forms shown, hidden, unloaded and changed, control changes,
// refresh, focus, modal loops, timers and z-order, each handed to the part that mirrors it.
#include "platform/win32/win32_host.h"

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {

Win32Host::Win32Host(HINSTANCE instance) {
  state_.instance = instance;
  RegisterWindowClasses(instance);
  state_.anchor = CreateAnchorWindow(state_);
}

Win32Host::~Win32Host() {
  destroyAll();
  if (state_.anchor) DestroyWindow(state_.anchor);
}

void Win32Host::formShown(ui::Form& form) {
  FormWindow* fw = FindFormWindow(state_, form);
  if (!fw) {
    fw = &CreateFormWindow(state_, form);
  } else {
    ApplyOwner(state_, *fw);
  }
  ForgetPreparing(state_, form);
  CreateControlWindows(state_, *fw);
  if (!fw->placed) {
    PlaceOnFirstShow(state_, *fw);
    fw->placed = true;
  }
  SyncFormTimers(state_, form);
  HWND hwnd = fw->hwnd;
  const ui::Form* outer = state_.showing;
  state_.showing = &form;
  if (form.activatesOnShow()) {
    // Showing activates the window, and its activation handler may change anything: fw is not used after.
    ShowWindow(hwnd, SW_SHOW);
  } else {
    // In front without the activation's round trip to the window manager; it is still the program's
    // active form, whose window owns the dialogs shown meanwhile.
    ShowWindow(hwnd, SW_SHOWNA);
    state_.lastActive = hwnd;
  }
  UpdateWindow(hwnd);
  state_.showing = outer;
}

void Win32Host::formHidden(ui::Form& form) {
  EndModalFor(state_, form);
  if (FormWindow* fw = FindFormWindow(state_, form)) ShowWindow(fw->hwnd, SW_HIDE);
}

void Win32Host::formUnloaded(ui::Form& form) {
  KillFormTimers(state_, form);
  EndModalFor(state_, form);
  DropFormWindow(state_, form, true);
}

void Win32Host::formChanged(ui::Form& form, ui::Change what) {
  FormWindow* fw = FindFormWindow(state_, form);
  if (!fw) return;
  switch (what) {
    case ui::Change::Geometry: ApplyFormGeometry(state_, *fw); break;
    case ui::Change::Caption: SetWindowTextA(fw->hwnd, form.caption().c_str()); break;
    case ui::Change::Minimized: ShowWindow(fw->hwnd, SW_MINIMIZE); break;
    case ui::Change::Pointer: ApplyFormPointer(state_, *fw); break;
    default: break;
  }
}

void Win32Host::controlChanged(ui::Control& control, ui::Change what) {
  if (ControlWindow* cw = FindControlWindow(state_, control)) MirrorChange(state_, *cw, what);
}

void Win32Host::refresh(ui::Control& control) {
  ControlWindow* cw = FindControlWindow(state_, control);
  if (!cw) return;
  FlushList(*cw);
  HWND target = cw->hwnd ? cw->hwnd : SurfaceWindow(state_, control);
  // A windowless box, and what lies in one, is only its rectangle of the surface.
  const ui::Control* box = cw->windowless ? &control : control.container();
  RECT part{};
  const bool inBox = box && WindowlessBox(state_, *box);
  if (inBox) part = RectOnSurface(state_, *box);
  // A control of the window being shown (its activation handler refreshes one) is painted with the
  // rest of the window right after; painting it at once as well would paint it twice, the first
  // time before the window is on screen.
  const UINT now = &control.form() == state_.showing ? 0 : RDW_UPDATENOW;
  if (target) RedrawWindow(target, inBox ? &part : nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | now);
}

void Win32Host::setFocus(ui::Control& control) {
  ControlWindow* cw = FindControlWindow(state_, control);
  if (!cw) return;
  HWND shown = cw->windowless && control.visible() ? SurfaceWindow(state_, control) : cw->hwnd;
  if (shown && IsWindowVisible(shown)) FocusControl(state_, control);
}

void Win32Host::runModal(ui::Form& form) { RunModalLoop(state_, form); }

void Win32Host::prepare(ui::Form& form) { PrepareFormWindows(state_, form); }

void Win32Host::whenIdle(std::function<void()> work) { RunWhenIdle(state_, std::move(work)); }

void Win32Host::playSound(const std::string& wavPath) { PlaySoundSoon(state_, wavPath); }

void Win32Host::timerChanged(ui::Timer& timer) { SyncTimer(state_, timer); }

void Win32Host::bringToFront(ui::Form& form) {
  if (FormWindow* fw = FindFormWindow(state_, form)) {
    SetWindowPos(fw->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

HWND Win32Host::dialogOwner() const {
  HWND active = GetActiveWindow();
  if (state_.formByHwnd.contains(active)) return active;
  if (state_.lastActive && IsWindowVisible(state_.lastActive)) return state_.lastActive;
  return nullptr;
}

void Win32Host::destroyAll() {
  state_.mouse = MouseTrack{};
  state_.preparing.clear();
  state_.idleWork.clear();
  state_.soundWaiting.reset();
  KillTimer(state_.anchor, kPrepareTimerId);
  std::vector<const ui::Form*> forms;
  for (auto& [form, fw] : state_.forms) forms.push_back(form);
  for (const ui::Form* form : forms) DropFormWindow(state_, *form, true);
  for (auto& [id, timer] : state_.timerById) KillTimer(state_.anchor, id);
  state_.timerById.clear();
  state_.idByTimer.clear();
  RunDeferredWork(state_);
}

}  // namespace alm::win32
