// When the yield of a long loop asks the message queue: once a time slice has passed since it last
// asked. Asking costs tens of microseconds under Wine, and even the clock costs a system call there,
// so the clock too is read only every few yields: as many as keep the time between two readings a
// small part of the slice, learnt from the loop's own pace.
#pragma once

#include <algorithm>
#include <cstdint>

namespace alm::platform {

class YieldPace {
 public:
  // sliceTicks: the slice in the ticks of the clock that queueDue reads.
  explicit YieldPace(std::int64_t sliceTicks) : slice_(std::max<std::int64_t>(sliceTicks, 1)) {}

  // Whether this yield asks the queue. readClock() gives the time in ticks; it is called only on the
  // yields that look at the clock.
  template <class ReadClock>
  bool queueDue(ReadClock&& readClock) {
    if (--yieldsUntilClock_ > 0) return false;
    const std::int64_t now = readClock();
    followPace(now - lastReading_);
    lastReading_ = now;
    yieldsUntilClock_ = stride_;
    return now - lastAsked_ >= slice_;
  }

  // The queue was asked and what it held handled; now is the time after that.
  void asked(std::int64_t now) { lastAsked_ = lastReading_ = now; }

  int stride() const { return stride_; }

 private:
  // The clock is read about this many times a slice.
  static constexpr std::int64_t kReadingsPerSlice = 8;
  // A loop of very short steps reads the clock at least this often, so that a loop that turns slow
  // is noticed soon.
  static constexpr std::int64_t kMaxStride = 256;

  // The yields that took about one reading's share of the slice last time: at most twice as many
  // as before, and at once fewer when the loop turned slower.
  void followPace(std::int64_t sinceReading) {
    const std::int64_t share = slice_ / kReadingsPerSlice;
    const std::int64_t grown = std::min<std::int64_t>(std::int64_t{stride_} * 2, kMaxStride);
    if (sinceReading <= 0) {
      stride_ = static_cast<int>(grown);
      return;
    }
    const std::int64_t fitting = std::int64_t{stride_} * share / sinceReading;
    stride_ = static_cast<int>(std::clamp<std::int64_t>(fitting, 1, grown));
  }

  std::int64_t slice_;
  std::int64_t lastAsked_ = 0;
  std::int64_t lastReading_ = 0;
  int stride_ = 1;
  int yieldsUntilClock_ = 0;
};

}  // namespace alm::platform
