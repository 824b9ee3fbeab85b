// The headless platform as the forms' windowing back end: which forms are shown and in front,
// focus and repaints, the modal loop, the event loop and the long loops' yield with the virtual
// clock and timers, and events.
#include <stdexcept>

#include "platform/headless/headless_platform.h"

namespace alm::headless {
namespace {

// Leaves the modal nesting however the modal loop ends.
class ModalScope {
 public:
  ModalScope(HeadlessWindows& windows, ui::Form& form) : windows_(windows) { windows_.enterModal(form); }
  ~ModalScope() { windows_.leaveModal(); }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  HeadlessWindows& windows_;
};

}  // namespace

// A form loaded again after an unload brings back timers the clock forgot at the unload.
void HeadlessPlatform::formShown(ui::Form& form) {
  noteUi(form.ui());
  windows_.formShown(form);
  for (ui::Control* control : form.controls()) {
    auto* timer = dynamic_cast<ui::Timer*>(control);
    if (timer && !clock_.knows(timer)) clock_.timerChanged(*timer);
  }
}

void HeadlessPlatform::formHidden(ui::Form& form) {
  noteUi(form.ui());
  windows_.formHidden(form);
}

void HeadlessPlatform::formUnloaded(ui::Form& form) {
  noteUi(form.ui());
  windows_.formUnloaded(form);
  clock_.forgetForm(form);
}

void HeadlessPlatform::formChanged(ui::Form& form, ui::Change) { noteUi(form.ui()); }

void HeadlessPlatform::controlChanged(ui::Control& control, ui::Change) { noteUi(control.form().ui()); }

void HeadlessPlatform::refresh(ui::Control& control) { windows_.refreshed(control); }

void HeadlessPlatform::setFocus(ui::Control& control) { windows_.focused(control); }

void HeadlessPlatform::timerChanged(ui::Timer& timer) {
  noteUi(timer.form().ui());
  clock_.timerChanged(timer);
}

void HeadlessPlatform::bringToFront(ui::Form& form) { windows_.toFront(form); }

void HeadlessPlatform::whenIdle(std::function<void()> work) { idleWork_.push_back(std::move(work)); }

void HeadlessPlatform::holdIdleWork(bool hold) {
  idleWorkHeld_ = hold;
  if (eventDepth_ == 0) runIdleWork();
}

// Work that puts off more work runs that too before the program counts as waiting.
void HeadlessPlatform::runIdleWork() {
  while (!idleWorkHeld_ && !idleWork_.empty() && !ended_) {
    const std::function<void()> work = std::move(idleWork_.front());
    idleWork_.pop_front();
    dispatch(work);
  }
}

void HeadlessPlatform::detachUi() {
  windows_.forgetForms();
  clock_.forgetAll();
  idleWork_.clear();  // it belongs to the program that goes
  ui_ = nullptr;
  uiLearnable_ = false;
}

// The script's actions for the form play the user; with none left, only timers may still close it.
void HeadlessPlatform::runModal(ui::Form& form) {
  noteUi(form.ui());
  EventScope scope(eventDepth_);
  ModalScope modal(windows_, form);
  const std::uint64_t startedAt = clock_.now();
  while (form.isVisible()) {
    if (!runModalStep(form, startedAt)) throw std::logic_error("modal form " + form.name() + " left open");
  }
}

bool HeadlessPlatform::runModalStep(ui::Form& form, std::uint64_t startedAt) {
  if (HeadlessScript::ModalAction action = script_.nextModalAction(form.name())) {
    passesWithoutInput_ = 0;
    action(form);
    return true;
  }
  const std::optional<std::uint64_t> tick = clock_.nextTick();
  if (!tick || *tick > startedAt + kModalTimerLimitMillis) return false;
  clock_.advanceTo(*tick);
  fireDueTimers();
  return true;
}

void HeadlessPlatform::doEvents() { passThroughEvents(kEventStepMillis * HeadlessClock::kNanosPerMilli); }

void HeadlessPlatform::yieldToEvents() {
  ++yields_;
  clock_.advanceNanos(yieldStepNanos_);
  const auto now = [this] { return static_cast<std::int64_t>(clock_.nowNanos()); };
  if (!yieldPace_.queueDue(now)) return;
  ++queueLooks_;
  passThroughEvents(kQueueLookNanos);
  yieldPace_.asked(now());
}

void HeadlessPlatform::passThroughEvents(std::uint64_t costNanos) {
  if (++passesWithoutInput_ > stuckEventPasses_) {
    throw std::logic_error("the program keeps passing through its event loop without any input");
  }
  clock_.advanceNanos(costNanos);
  fireDueTimers();
  for (const HeadlessScript::EventAction& action : script_.takeEventActions(yields_)) dispatch(action);
  if (eventDepth_ == 0) {
    collectRetired();
    runIdleWork();
  }
}

void HeadlessPlatform::advanceTime(std::uint64_t ms) {
  const std::uint64_t until = clock_.now() + ms;
  for (auto tick = clock_.nextTick(); tick && *tick <= until; tick = clock_.nextTick()) {
    clock_.advanceTo(*tick);
    fireDueTimers();
  }
  clock_.advanceTo(until);
  if (eventDepth_ == 0) {
    collectRetired();
    runIdleWork();
  }
}

void HeadlessPlatform::fireDueTimers() {
  for (ui::Timer* timer : clock_.takeDue()) {
    // An earlier tick may have unloaded the form of a later timer.
    if (clock_.knows(timer)) dispatch([timer] { timer->raiseTimer(); });
  }
}

bool HeadlessPlatform::runEvent(const std::function<void()>& event) {
  passesWithoutInput_ = 0;
  return dispatch(event);
}

bool HeadlessPlatform::dispatch(const std::function<void()>& event) {
  if (eventDepth_ > 0) {
    // Inside another event: the outermost one catches the end and discards forms.
    EventScope scope(eventDepth_);
    event();
    return true;
  }
  {
    EventScope scope(eventDepth_);
    try {
      event();
    } catch (const ProgramEnded&) {
      ended_ = true;
    }
  }
  collectRetired();
  runIdleWork();
  return !ended_;
}

void HeadlessPlatform::collectRetired() {
  if (ui_) ui_->collectRetired();
}

}  // namespace alm::headless
