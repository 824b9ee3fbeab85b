// Virtual time and the program's timers: nothing waits for the wall clock, and a timer ticks
// whenever the virtual clock passes its next moment.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace alm::headless {

class HeadlessClock {
 public:
  std::uint64_t now() const { return now_; }
  void advanceBy(std::uint64_t ms) { now_ += ms; }
  // Never goes back.
  void advanceTo(std::uint64_t moment);

  // The timer's interval or switch changed: its countdown starts again.
  void timerChanged(ui::Timer& timer);
  void forgetForm(const ui::Form& form);
  void forgetAll() { timers_.clear(); }
  bool knows(const ui::Timer* timer) const;

  // The earliest moment a running timer ticks; a timer that started running since the last look
  // counts from now.
  std::optional<std::uint64_t> nextTick();
  // The timers due now, each set for its next tick.
  std::vector<ui::Timer*> takeDue();

 private:
  struct Entry {
    ui::Timer* timer = nullptr;
    const ui::Form* form = nullptr;  // kept, so forgetting a form follows no pointer
    bool armed = false;
    std::uint64_t due = 0;
  };
  void rearm();

  std::uint64_t now_ = 0;
  std::vector<Entry> timers_;
};

}  // namespace alm::headless
