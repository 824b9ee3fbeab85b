// What a pick on the airport map leaves: the start position with its parts in degrees, minutes and
// seconds, its distance and bearing from the airport, the heading dial's bearing pointer, and the
// course to the picked station. The marker itself is in quick_flight_state.h, the picked station
// in map_vor_table.h.
#pragma once

#include <string>

namespace alm::quickflight {

struct MapPickState {
  float startLat = 0;  // degrees, north positive
  float startLon = 0;  // degrees, east positive
  // The parts of |startLat| and |startLon|, whole numbers; the flight file writes these.
  std::string startLatHemisphere;  // "N" or "S"
  float startLatDeg = 0;
  float startLatMin = 0;
  float startLatSec = 0;
  std::string startLonHemisphere;  // "E" or "W"
  float startLonDeg = 0;
  float startLonMin = 0;
  float startLonSec = 0;
  double startDistance = 0;     // nautical miles from the airport
  float reciprocalBearing = 0;  // true bearing from the start position back to the airport

  // The bearing pointer on the heading dial, in dial pixels: tail toward the start position, tip
  // toward the airport.
  int ptrTailX = 0;
  int ptrTailY = 0;
  int ptrTipX = 0;
  int ptrTipY = 0;
  int ptrBarb1X = 0;
  int ptrBarb1Y = 0;
  int ptrBarb2X = 0;
  int ptrBarb2Y = 0;

  double vorCourse = 0;  // magnetic course from the start position to the picked station
};

}  // namespace alm::quickflight
