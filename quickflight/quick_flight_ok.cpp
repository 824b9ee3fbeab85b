#include "quickflight/quick_flight_ok.h"

#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_window.h"

namespace alm::quickflight {

void QuickFlightOk(QuickFlightContext&, Alm4&) {}

}  // namespace alm::quickflight
