// The quick flight's choices that other windows set: its aircraft and the flags that enable its OK.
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
};

}  // namespace alm::quickflight
