// Virtual time: the event loop's fixed step, timers ticking at their interval, and a modal window
// that only a timer closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace alm::headless {
namespace {

constexpr int kInterval = 250;

class HeadlessClockTest : public testing::HeadlessFixture {
 protected:
  ui::Form form_{ui(), "TempDisplay"};
  ui::Timer& timer_ = form_.add<ui::Timer>("Timer1");
  std::vector<std::uint64_t> ticks_;

  void SetUp() override {
    timer_.setInterval(kInterval);
    timer_.onTimer = [this] { ticks_.push_back(platform().monotonicMillis()); };
  }
};

TEST_F(HeadlessClockTest, DoEventsAdvancesTheClockByOneStep) {
  const std::uint64_t start = platform().monotonicMillis();
  platform().doEvents();
  platform().doEvents();
  EXPECT_EQ(platform().monotonicMillis(), start + 2 * HeadlessPlatform::kEventStepMillis);
}

TEST_F(HeadlessClockTest, ATimerTicksAtItsIntervalWhileItsFormIsLoaded) {
  form_.load();
  const std::uint64_t start = platform().monotonicMillis();
  platform().advanceTime(3 * kInterval + kInterval / 2);
  EXPECT_EQ(ticks_, (std::vector<std::uint64_t>{start + kInterval, start + 2 * kInterval, start + 3 * kInterval}));
}

TEST_F(HeadlessClockTest, TheEventLoopFiresATimerOnceItIsDue) {
  form_.load();
  platform().doEvents();  // the timer starts counting on the first pass after its form loaded
  const std::uint64_t started = platform().monotonicMillis();
  while (platform().monotonicMillis() < started + kInterval - HeadlessPlatform::kEventStepMillis) {
    platform().doEvents();
  }
  EXPECT_TRUE(ticks_.empty());
  platform().doEvents();
  EXPECT_EQ(ticks_, std::vector<std::uint64_t>{started + kInterval});
}

TEST_F(HeadlessClockTest, AStoppedOrUnloadedTimerDoesNotTick) {
  platform().advanceTime(2 * kInterval);
  EXPECT_TRUE(ticks_.empty()) << "the form is not loaded";
  form_.load();
  timer_.setTimerEnabled(false);
  platform().advanceTime(2 * kInterval);
  EXPECT_TRUE(ticks_.empty()) << "the timer is off";
  timer_.setTimerEnabled(true);
  form_.unload();
  platform().advanceTime(2 * kInterval);
  EXPECT_TRUE(ticks_.empty()) << "the form is unloaded";
}

TEST_F(HeadlessClockTest, SettingTheIntervalStartsTheCountdownAgain) {
  form_.load();
  const std::uint64_t start = platform().monotonicMillis();
  platform().advanceTime(kInterval - 50);
  timer_.setInterval(kInterval);
  platform().advanceTime(kInterval - 10);
  EXPECT_TRUE(ticks_.empty());
  platform().advanceTime(10);
  EXPECT_EQ(ticks_, std::vector<std::uint64_t>{start + 2 * kInterval - 50});
}

TEST_F(HeadlessClockTest, AModalFormClosedByItsTimerReturnsAtTheTimersMoment) {
  timer_.setInterval(3000);
  timer_.onTimer = [this] {
    timer_.setTimerEnabled(false);
    form_.hide();
  };
  const std::uint64_t start = platform().monotonicMillis();
  form_.showModal();
  EXPECT_FALSE(form_.isVisible());
  EXPECT_EQ(platform().monotonicMillis(), start + 3000);
}

TEST_F(HeadlessClockTest, ActionsQueuedForTheEventLoopRunAtItsNextPass) {
  int runs = 0;
  platform().duringEvents([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  platform().doEvents();
  EXPECT_EQ(runs, 1);
  platform().doEvents();
  EXPECT_EQ(runs, 1);
}

TEST_F(HeadlessClockTest, AProgramWaitingForInputThatNeverComesFailsTheTest) {
  platform().setStuckEventPasses(1000);
  EXPECT_THROW(
      {
        for (;;) platform().doEvents();
      },
      std::logic_error);
}

}  // namespace
}  // namespace alm::headless
