// The quick flight's choices that other windows set: its aircraft, the flags that enable its OK, and
// where start-up puts the map's start marker.
#pragma once

#include <string>

namespace alm::quickflight {

struct ReadinessFlags {
  short Airport = 0;
  short Aircraft = 0;
  short Position = 0;
  short Altitude = 0;
  short Airspeed = 0;
  short Heading = 0;
  bool allSet() const { return Airport + Aircraft + Position + Altitude + Airspeed + Heading == 6; }
};

struct QuickFlightState {
  ReadinessFlags readiness;
  std::string QuickFlightAircraft;
  float markerX = 0;  // the airport map's start marker, in map units
  float markerY = 0;
};

}  // namespace alm::quickflight
