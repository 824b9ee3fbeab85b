// What the quick flight reaches: everything below it, and its own state.
#pragma once

#include "quickflight/map_vor_table.h"
#include "quickflight/quick_flight_state.h"
#include "scenarios/scenarios_context.h"

namespace alm::quickflight {

class QuickFlightContext : public scenarios::ScenariosContext {
 public:
  using ScenariosContext::ScenariosContext;

  QuickFlightState quickFlight;  // the choices that other windows set
  MapVorState mapVors;           // the stations on the airport map
};

}  // namespace alm::quickflight
