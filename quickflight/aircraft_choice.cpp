#include "quickflight/aircraft_choice.h"

#include "common/button_families.h"
#include "quickflight/quick_flight_context.h"

namespace alm::quickflight {

void DeliverAircraft(QuickFlightContext& program, const std::string& title) {
  program.quickFlight.quickFlightAircraft = title;
}

void MarkAircraftChosen(QuickFlightContext& program) {
  program.quickFlight.readiness.aircraft = 1;
  if (program.quickFlight.readiness.allSet()) {
    common::SetButtonState(program.buttons.alm4Buttons[common::alm4_buttons::Ok], common::kButtonEnabled);
  }
}

}  // namespace alm::quickflight
