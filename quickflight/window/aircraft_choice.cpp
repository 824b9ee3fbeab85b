/*
 * Links the window's aircraft button to the list chooser and stores the title it delivers as the
 * quick flight's aircraft.
 */
#include "quickflight/window/aircraft_choice.h"

#include "common/button_families.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"
#include "scenarios/list_chooser.h"

namespace alm::quickflight {

void SelectAircraft(QuickFlightContext& program, Alm4&) {
  // When the click rule returns false, the chooser stays closed.
  if (!common::ApplyClickRule(program, program.buttons.alm4Buttons[common::alm4_buttons::selacft])) return;
  scenarios::OpenChooserForAircraft(program, scenarios::ListMode::Aircraft);
}

// The window's design creates the label disabled, so delivery enables it.
void DeliverAircraft(QuickFlightContext& program, Alm4& window, const std::string& title) {
  program.quickFlight.quickFlightAircraft = title;
  window.acftLABEL.setEnabled(true);
  window.acftLABEL.setCaption(title);
}

}  // namespace alm::quickflight
