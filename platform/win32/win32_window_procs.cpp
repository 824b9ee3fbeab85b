// The host's window classes and procedures. Each procedure only finds the form or control behind
// its window and hands the message family to the part that translates it.
#include <windows.h>

#include <memory>

#include "platform/win32/win32_guard.h"
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {

const char kFormClass[] = "AlmForm";
const char kPictureClass[] = "AlmPicture";

namespace {

constexpr char kAnchorClass[] = "AlmAnchor";
constexpr char kAnchorTitle[] = "Aerolume 2000";

void StoreState(HWND hwnd, LPARAM lp) {
  const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lp);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
}

HostState* StateOf(HWND hwnd) { return reinterpret_cast<HostState*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

// A window without border, caption or scroll bars has nothing outside its client area to paint;
// under Wine the default handling still fetches a window DC, a call into the system for each of the
// dozens of child windows at every show.
bool HasNonClientArea(HWND hwnd) {
  RECT window;
  RECT client;
  if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client)) return true;
  return window.right - window.left != client.right || window.bottom - window.top != client.bottom;
}

bool IsControlColor(UINT msg) {
  return msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX || msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN;
}

// What forms and picture boxes share: painting, mouse input and their native children's notifications.
bool SurfaceMessage(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box, UINT msg, WPARAM wp, LPARAM lp,
                    LRESULT& result) {
  result = 0;
  if (msg == WM_PAINT) {
    PaintSurface(s, hwnd, form, box);
    return true;
  }
  if (msg == WM_ERASEBKGND) {
    result = 1;  // the paint covers everything
    return true;
  }
  if (msg == WM_NCPAINT && !HasNonClientArea(hwnd)) return true;
  if (msg == WM_COMMAND && lp != 0) {
    ControlCommand(s, reinterpret_cast<HWND>(lp), HIWORD(wp));
    return true;
  }
  if (IsControlColor(msg)) return ControlColors(s, reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), result);
  if (IsMouseMessage(msg)) return SurfaceMouse(s, hwnd, form, box, msg, wp, lp);
  // Asked by the window under the pointer and, through the default handling, by its children.
  if (msg == WM_SETCURSOR && SetFormPointer(form)) {
    result = TRUE;
    return true;
  }
  return false;
}

void FormActivated(HostState& s, HWND hwnd, ui::Form& form, WPARAM wp) {
  s.lastActive = hwnd;
  form.activated();
  // Then, as the platform orders it, a control gets the focus (not the bare window, so that keys
  // reach the control layer), unless the activation handler hid the form.
  const bool minimized = HIWORD(wp) != 0;
  if (minimized || !IsWindowVisible(hwnd) || !FormByHwnd(s, hwnd)) return;
  if (ui::Control* target = FocusTarget(s, form)) {
    FocusControl(s, *target);
  } else {
    SetFocus(hwnd);
  }
}

// The focus and keys of a surface's window: its own box's, or those of the windowless box it holds
// the focus for. A form's window has none of its own.
bool SurfaceFocusMessage(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box, UINT msg, WPARAM wp) {
  switch (msg) {
    case WM_SETFOCUS: {
      ui::Control* arriving = FocusComing(s, hwnd);
      if (!arriving) arriving = box;
      if (arriving) FocusArrived(*arriving);
      return arriving != nullptr;
    }
    case WM_KILLFOCUS:
      if (ui::Control* holder = FocusHolder(s, hwnd, form, box)) {
        FocusLeft(s, *holder, reinterpret_cast<HWND>(wp));
        return true;
      }
      return false;
    case WM_KEYDOWN:
    case WM_CHAR:
      if (ui::Control* holder = FocusHolder(s, hwnd, form, box)) {
        if (!TabMoved(s, hwnd, *holder, msg, wp)) KeyDiscarded(hwnd, *holder, msg, wp);
        return true;
      }
      return false;
    default: return false;
  }
}

void FormCloseRequested(ui::Form& form) {
  if (form.onCloseRequest) {
    form.onCloseRequest();
  } else {
    form.hide();
  }
}

void FormSized(ui::Form& form, WPARAM wp) {
  if (wp == SIZE_RESTORED && form.minimized()) form.restored();
}

LRESULT FormMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  FormWindow* fw = FormByHwnd(s, hwnd);
  if (!fw) return DefWindowProcA(hwnd, msg, wp, lp);
  ui::Form& form = *fw->form;
  LRESULT result = 0;
  if (SurfaceMessage(s, hwnd, form, nullptr, msg, wp, lp, result)) return result;
  // Keys for a windowless box end here; focus changes go on to the default handling, as before.
  const bool forBox = SurfaceFocusMessage(s, hwnd, form, nullptr, msg, wp);
  if (forBox && (msg == WM_KEYDOWN || msg == WM_CHAR)) return 0;
  switch (msg) {
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE) break;
      FormActivated(s, hwnd, form, wp);
      return 0;
    case WM_CLOSE: FormCloseRequested(form); return 0;
    case WM_SIZE: FormSized(form, wp); break;
    case WM_MOVE: ReportUserMove(s, hwnd); break;
    case WM_DESTROY: DropFormWindow(s, form, false); break;  // gone with its owner
    default: break;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT PictureMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  ControlWindow* cw = ControlByHwnd(s, hwnd);
  if (!cw) return DefWindowProcA(hwnd, msg, wp, lp);
  auto& box = static_cast<ui::PictureBox&>(*cw->control);
  LRESULT result = 0;
  if (SurfaceMessage(s, hwnd, box.form(), &box, msg, wp, lp, result)) return result;
  if (SurfaceFocusMessage(s, hwnd, box.form(), &box, msg, wp)) return 0;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT AnchorMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_TIMER:
      if (wp == kPrepareTimerId) {
        PrepareStep(s);
      } else {
        TimerFired(s, wp);
      }
      return 0;
    case kDeferredWorkMessage: RunDeferredWork(s); return 0;
    case WM_DISPLAYCHANGE:
      s.screenSize.reset();
      return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_CLOSE: return 0;  // lives as long as the program
    default: return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

LRESULT NativeMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  ControlWindow* cw = ControlByHwnd(s, hwnd);
  if (!cw) return NativeDefault(hwnd, msg, wp, lp);
  // The control itself outlives this message even when a handler unloads its form.
  ui::Control& control = *cw->control;
  switch (msg) {
    case WM_KEYDOWN:
    case WM_CHAR:
      if (TabMoved(s, hwnd, control, msg, wp) || KeyDiscarded(hwnd, control, msg, wp)) return 0;
      break;
    case WM_SETFOCUS: {
      FlushList(*cw, ListFill::Whole);  // before the list can drop down or answer a key
      const LRESULT r = NativeDefault(hwnd, msg, wp, lp);
      NativeFocusArrived(s, hwnd, control);
      return r;
    }
    case WM_KILLFOCUS: {
      const LRESULT r = NativeDefault(hwnd, msg, wp, lp);
      FocusLeft(s, control, reinterpret_cast<HWND>(wp));
      return r;
    }
    case WM_NCPAINT:  // a control without a border has nothing outside its client area
      if (!HasNonClientArea(hwnd)) return 0;
      break;
    case WM_MOUSEWHEEL: FlushList(*cw, ListFill::Whole); break;  // may reach a list without the focus
    case WM_CTLCOLORLISTBOX: {  // a drop-down list's own list
      LRESULT brush = 0;
      if (ControlColorsFor(s, control, reinterpret_cast<HDC>(wp), brush)) return brush;
      break;
    }
    default: break;
  }
  if (IsMouseMessage(msg)) ControlMouse(control, msg, wp, lp);
  if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) return ClickFocusMessage(s, hwnd, msg, wp, lp);
  return NativeDefault(hwnd, msg, wp, lp);
}

template <LRESULT (*Handler)(HostState&, HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) StoreState(hwnd, lp);
  HostState* s = StateOf(hwnd);
  if (!s) return DefWindowProcA(hwnd, msg, wp, lp);
  return Guarded(0, [&] {
    RelayToTips(*s, hwnd, msg, wp, lp);
    return Handler(*s, hwnd, msg, wp, lp);
  });
}

// A native control under the host: the host's state and the control's own window procedure, kept in
// the window's user data, which the standard controls leave to the program. The common controls'
// subclassing keeps its data in a window property instead, and under Wine every property lookup is
// a round trip to the window server, twice for every message a control gets.
struct NativeSubclass {
  HostState* state;
  WNDPROC original;
};

NativeSubclass* SubclassOf(HWND hwnd) {
  return reinterpret_cast<NativeSubclass*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Unicode throughout, so that the control's messages reach the host and the control as the control
// itself takes them.
LRESULT CALLBACK NativeSubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  NativeSubclass* sub = SubclassOf(hwnd);
  if (!sub) return DefWindowProcW(hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) {
    const std::unique_ptr<NativeSubclass> gone(sub);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(sub->original));
    return CallWindowProcW(sub->original, hwnd, msg, wp, lp);
  }
  return Guarded(0, [&] {
    RelayToTips(*sub->state, hwnd, msg, wp, lp);
    return NativeMessage(*sub->state, hwnd, msg, wp, lp);
  });
}

// A class given a large icon without a small one makes its small icon from the icon's resource at
// registration; under Wine that costs milliseconds a class. Only the forms' windows show an icon.
void RegisterHostClass(HINSTANCE instance, const char* name, WNDPROC proc, HICON icon = nullptr,
                       HICON smallIcon = nullptr) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_DBLCLKS;  // double clicks raise DblClick
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = icon;
  wc.hIconSm = smallIcon;
  wc.lpszClassName = name;
  RegisterClassExA(&wc);
}

}  // namespace

void RegisterWindowClasses(HINSTANCE instance) {
  HICON icon = LoadIcon(nullptr, IDI_APPLICATION);
  auto* smallIcon = static_cast<HICON>(LoadImageA(nullptr, IDI_APPLICATION, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  RegisterHostClass(instance, kFormClass, HostWindowProc<FormMessage>, icon, smallIcon);
  RegisterHostClass(instance, kPictureClass, HostWindowProc<PictureMessage>);
  RegisterHostClass(instance, kAnchorClass, HostWindowProc<AnchorMessage>);
}

HWND CreateAnchorWindow(HostState& s) {
  return CreateWindowExA(0, kAnchorClass, kAnchorTitle, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, s.instance, &s);
}

void SubclassNativeControl(HostState& s, HWND hwnd) {
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
  if (!original) return;
  // Owned by the window until its WM_NCDESTROY.
  auto* sub = new NativeSubclass{&s, original};
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sub));
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NativeSubclassProc));
}

LRESULT NativeDefault(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  NativeSubclass* sub = SubclassOf(hwnd);
  return sub ? CallWindowProcW(sub->original, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

void PostDeferredWork(HostState& s) {
  if (s.workPosted || !s.anchor) return;
  s.workPosted = PostMessageA(s.anchor, kDeferredWorkMessage, 0, 0) != 0;
}

void RunDeferredWork(HostState& s) {
  s.workPosted = false;
  FlushPendingLists(s);
  std::vector<HWND> doomed;
  doomed.swap(s.doomed);
  for (HWND hwnd : doomed) {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  if (s.soundWaiting) {
    const std::string path = std::move(*s.soundWaiting);
    s.soundWaiting.reset();
    s.sound.play(path);
  }
}

// The sound thread opens the file and the wave device while the window system is asked for the
// window the click opens; under Wine both go through the one window server, and the window waited
// for its turn. So the thread is told once the handler that plays the sound has returned, a few
// milliseconds later, and only the newest sound asked for meanwhile plays, as each play stops the one
// before.
void PlaySoundSoon(HostState& s, const std::string& wavPath) {
  s.soundWaiting = wavPath;
  PostDeferredWork(s);
  if (!s.workPosted) {
    s.soundWaiting.reset();
    s.sound.play(wavPath);
  }
}

}  // namespace alm::win32
