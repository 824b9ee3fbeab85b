// The long loops' yield: it asks the queue once a slice of virtual time has passed, reads the clock
// only every few yields, and input a test queues after a number of yields arrives at the next look.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/yield_pace.h"
#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace alm::headless {
namespace {

constexpr std::uint64_t kTableSize = 22001;
constexpr std::uint64_t kSliceNanos = platform::kYieldSliceMicros * 1000;

class HeadlessYieldTest : public testing::HeadlessFixture {
 protected:
  void yieldTimes(std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i) platform().yieldToEvents();
  }
};

TEST_F(HeadlessYieldTest, AScanOfTheWholeAirportTableAsksTheQueueAboutOnceAMillisecond) {
  yieldTimes(kTableSize);
  const std::uint64_t scanNanos = kTableSize * HeadlessPlatform::kYieldStepNanos;
  EXPECT_EQ(platform().yieldCount(), kTableSize);
  EXPECT_GE(platform().queueLooks(), scanNanos / kSliceNanos - 1);
  EXPECT_LE(platform().queueLooks(), scanNanos / kSliceNanos + 1);
}

TEST_F(HeadlessYieldTest, StepsOfASliceEachAskTheQueue) {
  platform().setYieldStepNanos(kSliceNanos);
  yieldTimes(10);
  EXPECT_EQ(platform().queueLooks(), 10u);
}

TEST_F(HeadlessYieldTest, InputQueuedAfterSomeYieldsArrivesAtTheNextLookAndNotBefore) {
  platform().setYieldStepNanos(kSliceNanos / 4);
  std::vector<std::uint64_t> arrivals;
  platform().duringEventsAfterYields(5, [&] { arrivals.push_back(platform().yieldCount()); });
  yieldTimes(4);
  EXPECT_TRUE(arrivals.empty());
  yieldTimes(8);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_GE(arrivals.front(), 5u);
  EXPECT_LE(arrivals.front(), 5u + 4u) << "within a slice of four steps";
}

TEST_F(HeadlessYieldTest, TimersTickDuringALongLoop) {
  ui::Form form{ui(), "TempDisplay"};
  ui::Timer& timer = form.add<ui::Timer>("Timer1");
  int ticks = 0;
  timer.setInterval(2);
  timer.onTimer = [&] { ++ticks; };
  form.load();
  yieldTimes(kTableSize);
  EXPECT_GE(ticks, 1);
}

// The clock under Wine costs a system call: a loop of short steps reads it only every few yields,
// and a loop that turns slow is followed at once.
TEST(YieldPace, ReadsTheClockLessOftenAsTheStepsAreShortAndAsksOnceASlice) {
  constexpr std::int64_t kSlice = 1000000;
  platform::YieldPace pace(kSlice);
  std::int64_t now = 0;
  int readings = 0;
  int asks = 0;
  auto clock = [&] {
    ++readings;
    return now;
  };
  for (int i = 0; i < 100000; ++i) {
    now += 20;  // steps of 20 ns: 2 ms in all
    if (pace.queueDue(clock)) {
      ++asks;
      pace.asked(now);
    }
  }
  EXPECT_EQ(pace.stride(), 256);
  EXPECT_LT(readings, 1000);
  EXPECT_GE(asks, 1);
  EXPECT_LE(asks, 2);
  for (int i = 0; i < 300; ++i) {
    now += kSlice / 2;
    if (pace.queueDue(clock)) pace.asked(now);
  }
  EXPECT_EQ(pace.stride(), 1) << "steps of half a slice: the clock at every yield";
}

}  // namespace
}  // namespace alm::headless
