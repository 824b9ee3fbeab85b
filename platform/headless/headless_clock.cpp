#include "platform/headless/headless_clock.h"

#include <algorithm>

namespace alm::headless {

void HeadlessClock::advanceTo(std::uint64_t moment) { nanos_ = std::max(nanos_, moment * kNanosPerMilli); }

void HeadlessClock::timerChanged(ui::Timer& timer) {
  auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.timer == &timer; });
  if (it == timers_.end()) it = timers_.insert(timers_.end(), Entry{&timer, &timer.form()});
  it->armed = timer.running();
  it->due = now() + static_cast<std::uint64_t>(timer.interval());
}

void HeadlessClock::forgetForm(const ui::Form& form) {
  std::erase_if(timers_, [&](const Entry& e) { return e.form == &form; });
}

bool HeadlessClock::knows(const ui::Timer* timer) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Entry& e) { return e.timer == timer; });
}

void HeadlessClock::rearm() {
  for (Entry& e : timers_) {
    const bool running = e.timer->running();
    if (running && !e.armed) e.due = now() + static_cast<std::uint64_t>(e.timer->interval());
    e.armed = running;
  }
}

std::optional<std::uint64_t> HeadlessClock::nextTick() {
  rearm();
  std::optional<std::uint64_t> earliest;
  for (const Entry& e : timers_) {
    if (e.armed && (!earliest || e.due < *earliest)) earliest = e.due;
  }
  return earliest;
}

std::vector<ui::Timer*> HeadlessClock::takeDue() {
  rearm();
  std::vector<ui::Timer*> due;
  for (Entry& e : timers_) {
    if (!e.armed || e.due > now()) continue;
    due.push_back(e.timer);
    e.due = now() + static_cast<std::uint64_t>(e.timer->interval());
  }
  return due;
}

}  // namespace alm::headless
