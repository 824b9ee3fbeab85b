// What the quick flight reaches: everything below it, and its own state, gathered by the module
// that owns each part.
#pragma once

#include "quickflight/base/database_state.h"
#include "quickflight/base/airport_map_state.h"
#include "quickflight/base/airport_search_state.h"
#include "quickflight/instruments/airspeed_dial_state.h"
#include "quickflight/instruments/altitude_bar_state.h"
#include "quickflight/instruments/compass_state.h"
#include "quickflight/base/map_interaction_state.h"
#include "quickflight/base/map_vor_table.h"
#include "quickflight/base/navigation.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_state.h"
#include "quickflight/base/saved_quick_flight.h"
#include "scenarios/scenarios_context.h"

namespace alm::quickflight {

class QuickFlightContext : public scenarios::ScenariosContext {
 public:
  using ScenariosContext::ScenariosContext;

  DatabaseState databases;            // the airport and VOR tables (database_loader)
  NavigationState navigation;         // the chosen airport's magnetic variation (navigation)
  QuickFlightState quickFlight;       // the readiness flags, the aircraft and the map's marker
  SavedQuickFlight savedQuickFlight;  // the choices of an earlier run (quick_flight_settings)
  ChosenAirport airport;              // the airport search and Set (airport_search)
  ChosenRunway runway;
  AirportSearchState search;
  MapState map;                 // the map's range and bounds (airport_map)
  MapVorState mapVors;          // the stations on the map and the one picked
  MapPickState pick;            // the start position and the bearing pointer (map_interaction)
  AltitudeBarState altitudeBar;  // the instruments (altitude_bar, airspeed_dial, compass)
  AirspeedDialState airspeedDial;
  CompassState compass;
  // The window's picture buttons; they outlive the window.
  common::ButtonFamily alm4Buttons{kAlm4Buttons, programFolder()};
};

}  // namespace alm::quickflight
