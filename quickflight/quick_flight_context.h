// What the quick flight reaches: everything below it, and its own state.
#pragma once

#include "quickflight/database_state.h"
#include "quickflight/map_vor_table.h"
#include "quickflight/navigation.h"
#include "quickflight/quick_flight_state.h"
#include "scenarios/scenarios_context.h"

namespace alm::quickflight {

class QuickFlightContext : public scenarios::ScenariosContext {
 public:
  using ScenariosContext::ScenariosContext;

  QuickFlightState quickFlight;  // the choices that other windows set
  MapVorState mapVors;           // the stations on the airport map
  DatabaseState databases;       // the airport and VOR tables
  NavigationState navigation;    // the chosen airport's magnetic variation
};

}  // namespace alm::quickflight
