#include "quickflight/window/readiness.h"

#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"

namespace alm::quickflight {

void SetReadinessFlag(QuickFlightContext& program, ReadinessFlag flag) {
  ReadinessFlags& flags = program.quickFlight.readiness;
  flags.*flag = true;
  if (flags.allSet()) {
    common::SetButtonState(program.alm4Buttons[alm4_buttons::Ok], common::kButtonEnabled);
  }
}

void ApplyReadinessRule(QuickFlightContext& program, Alm4& window, ReadinessFlag flag) {
  SetReadinessFlag(program, flag);
  PaintAlm4Buttons(program, window);
}

}  // namespace alm::quickflight
