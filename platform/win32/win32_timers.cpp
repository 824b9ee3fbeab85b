// ui::Timer as SetTimer on the anchor window: one system timer per running timer, so timers tick
// for loaded forms whether they are shown or not.
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

void Kill(HostState& s, const ui::Timer& timer) {
  auto found = s.idByTimer.find(&timer);
  if (found == s.idByTimer.end()) return;
  KillTimer(s.anchor, found->second);
  s.timerById.erase(found->second);
  s.idByTimer.erase(found);
}

}  // namespace

void SyncTimer(HostState& s, ui::Timer& timer) {
  if (!timer.running()) {
    Kill(s, timer);
    return;
  }
  auto found = s.idByTimer.find(&timer);
  const UINT_PTR id = found != s.idByTimer.end() ? found->second : s.nextTimerId++;
  s.idByTimer[&timer] = id;
  s.timerById[id] = &timer;
  // Setting an existing id again restarts it with the new interval.
  SetTimer(s.anchor, id, static_cast<UINT>(timer.interval()), nullptr);
}

void SyncFormTimers(HostState& s, ui::Form& form) {
  for (ui::Control* c : form.controls()) {
    // A timer already ticking keeps its phase; only those set up before the form loaded start here.
    if (c->kind() != ui::ControlKind::Timer) continue;
    auto& timer = static_cast<ui::Timer&>(*c);
    if (!s.idByTimer.contains(&timer)) SyncTimer(s, timer);
  }
}

void KillFormTimers(HostState& s, const ui::Form& form) {
  for (ui::Control* c : form.controls()) {
    if (c->kind() == ui::ControlKind::Timer) Kill(s, static_cast<const ui::Timer&>(*c));
  }
}

void TimerFired(HostState& s, UINT_PTR id) {
  auto found = s.timerById.find(id);
  if (found == s.timerById.end()) {
    KillTimer(s.anchor, id);
    return;
  }
  ui::Timer& timer = *found->second;
  if (!timer.running()) {
    Kill(s, timer);
    return;
  }
  timer.raiseTimer();
}

}  // namespace alm::win32
