// Work that waits until the program waits for input, and a form's windows built ahead of its first
// show: the quick-flight window has dozens of native controls, and under Wine building them takes
// longer than a person waits for a click to answer. Both run on the anchor's timer, whose messages
// come after input and painting, a few steps at a time, so the program answers the user meanwhile;
// the work waiting goes first (it may load the forms being prepared), and a show before the end
// builds the rest.
// Then the shown controls read the picture files they hold, the shown picture boxes get their
// pictures decoded and the off-screen band is made wide enough for them, so that the first show
// finds them read, made and backed by the system, and last the window is put where it first
// appears. The sound output is made ready then as well: every button plays a click.
#include <algorithm>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

constexpr UINT kPrepareTickMillis = 1;
// Building goes on for at most this long at one tick, and stops at once when input waits.
constexpr DWORD kPrepareSliceMillis = 10;

bool InputWaits() { return HIWORD(GetQueueStatus(QS_INPUT)) != 0; }

// One shown picture box a call: its picture decoded (a held picture is decoded when first asked
// for) and, for a box with a window of its own, the band made wide enough; true once every one is
// ready.
bool PrepareBufferStep(HostState& s, FormWindow& fw) {
  const std::vector<ui::Control*> controls = fw.form->controls();
  while (fw.buffered < controls.size()) {
    ui::Control& c = *controls[fw.buffered++];
    if (c.visible()) c.readHeldFile();
    if (c.kind() != ui::ControlKind::PictureBox || !c.visible()) continue;
    auto found = fw.controls.find(&c);
    if (found == fw.controls.end()) continue;
    static_cast<void>(static_cast<const ui::PictureBox&>(c).image());
    PrepareBand(s, found->second->hwnd);
    return false;
  }
  return true;
}

}  // namespace

void PrepareFormWindows(HostState& s, ui::Form& form) {
  if (FindFormWindow(s, form) || std::find(s.preparing.begin(), s.preparing.end(), &form) != s.preparing.end()) return;
  s.preparing.push_back(&form);
  SetTimer(s.anchor, kPrepareTimerId, kPrepareTickMillis, nullptr);
}

void RunWhenIdle(HostState& s, std::function<void()> work) {
  s.idleWork.push_back(std::move(work));
  SetTimer(s.anchor, kPrepareTimerId, kPrepareTickMillis, nullptr);
}

void ForgetPreparing(HostState& s, const ui::Form& form) {
  std::erase_if(s.preparing, [&form](const ui::Form* f) { return f == &form; });
}

void PrepareStep(HostState& s) {
  // A message box of the work waiting runs a message loop, whose ticks must not start the next step.
  if (s.preparingNow) return;
  s.preparingNow = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{s.preparingNow};
  const DWORD start = GetTickCount();
  while (!s.idleWork.empty()) {
    const std::function<void()> work = std::move(s.idleWork.front());
    s.idleWork.pop_front();
    work();
    if (GetTickCount() - start >= kPrepareSliceMillis || InputWaits()) return;
  }
  while (!s.preparing.empty()) {
    ui::Form& form = *s.preparing.front();
    FormWindow* fw = FindFormWindow(s, form);
    if (!fw) fw = &CreateFormWindow(s, form);
    if (BuildControlWindowsStep(s, *fw) && PrepareBufferStep(s, *fw)) {
      PlaceAhead(s, *fw);
      s.preparing.erase(s.preparing.begin());
    }
    if (GetTickCount() - start >= kPrepareSliceMillis || InputWaits()) return;
  }
  KillTimer(s.anchor, kPrepareTimerId);
  // The windows are ready for the first click; so is the sound it plays.
  s.sound.startAhead();
}

}  // namespace alm::win32
