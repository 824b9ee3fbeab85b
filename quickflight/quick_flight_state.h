// The quick flight's choices that other windows set: its aircraft, the flags that enable its OK, and
// where start-up puts the map's start marker.
#pragma once

#include <string>

namespace alm::quickflight {

struct ReadinessFlags {
  short airport = 0;
  short aircraft = 0;
  short position = 0;
  short altitude = 0;
  short airspeed = 0;
  short heading = 0;
  bool allSet() const { return airport + aircraft + position + altitude + airspeed + heading == 6; }
};

struct QuickFlightState {
  ReadinessFlags readiness;
  std::string quickFlightAircraft;
  float markerX = 0;  // the airport map's start marker, in map units
  float markerY = 0;
};

}  // namespace alm::quickflight
