#include "quickflight/airport_search.h"

#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void SearchAirports(QuickFlightContext&, Alm4&) {}

void SearchBoxGotFocus(QuickFlightContext&, Alm4&) {}

void SearchBoxKeyPress(QuickFlightContext&, Alm4&, ui::KeyPressEvent&) {}

void AirportListGotFocus(QuickFlightContext&, Alm4&) {}

void SetAirport(QuickFlightContext&, Alm4&) {}

void ChooseRunway(QuickFlightContext&, Alm4&) {}

}  // namespace alm::quickflight
