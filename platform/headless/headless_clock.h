// Virtual time and the program's timers: nothing waits for the wall clock, and a timer ticks
// whenever the virtual clock passes its next moment. The clock counts nanoseconds, so that the
// modelled cost of one step of a long loop can pass too; timers and the program read milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"

namespace alm::headless {

class HeadlessClock {
 public:
  static constexpr std::uint64_t kNanosPerMilli = 1000000;

  // Milliseconds.
  std::uint64_t now() const { return nanos_ / kNanosPerMilli; }
  std::uint64_t nowNanos() const { return nanos_; }
  void advanceNanos(std::uint64_t ns) { nanos_ += ns; }
  // To a moment in milliseconds; never goes back.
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

  std::uint64_t nanos_ = 0;
  std::vector<Entry> timers_;
};

}  // namespace alm::headless
