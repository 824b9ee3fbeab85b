// The quick flight's choices that other windows set: its aircraft, the flags that enable its OK, and
// where start-up puts the map's start marker.
#pragma once

#include <string>

namespace alm::quickflight {

// Each flag is 0 or 1; the quick-flight OK is enabled once all six are 1 (quickflight/readiness.h).
struct ReadinessFlags {
  short airport = 0;   // an airport is set
  short aircraft = 0;  // an aircraft is chosen
  short position = 0;  // a start position is picked on the map
  short altitude = 0;
  short airspeed = 0;
  short heading = 0;
  bool allSet() const { return airport + aircraft + position + altitude + airspeed + heading == 6; }
};

struct QuickFlightState {
  ReadinessFlags readiness;
  std::string quickFlightAircraft;  // the simulator aircraft's title that the flight file names
  // The airport map's start marker, in map units, where the last left drag or release put it;
  // start-up puts it off the map.
  float markerX = 0;
  float markerY = 0;
};

}  // namespace alm::quickflight
