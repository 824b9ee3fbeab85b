// The quick flight's choices that other windows set: its aircraft, the flags that enable its OK, and
// where start-up puts the map's start marker.
#pragma once

#include <string>

namespace alm::quickflight {

// The quick-flight OK is enabled once all six are set (quickflight/window/readiness.h).
struct ReadinessFlags {
  bool airport = false;   // an airport is set
  bool aircraft = false;  // an aircraft is chosen
  bool position = false;  // a start position is picked on the map
  bool altitude = false;
  bool airspeed = false;
  bool heading = false;
  bool allSet() const { return airport && aircraft && position && altitude && airspeed && heading; }
};

struct QuickFlightState {
  ReadinessFlags readiness;
  std::string quickFlightAircraft;  // the simulator aircraft's title that the flight file names
  // The airport map's start marker, in map units, where the last left drag or release put it;
  // start-up puts it off the map.
  float markerX = 0;
  float markerY = 0;
  // The saved choices and the databases have been read: once a run, before the window first loads.
  bool dataRead = false;
};

}  // namespace alm::quickflight
