// The airspeed dial's state: the quick flight's start airspeed and the needle.
#pragma once

#include <string>

namespace alm::quickflight {

struct AirspeedDialState {
  int quickFlightAirspeed = 0;  // knots, in the range of the aircraft type
  float asiAngle = 0;           // the needle's dial angle, then its screen angle once placed
  int asiNeedleX = 0;           // the needle's outer end, dial pixels
  int asiNeedleY = 0;
  int asiDragDx = 0;  // the pointer's offset from the dial's middle during a drag, dy upward
  int asiDragDy = 0;
  std::string asiDialFile;  // full path of the dial picture last chosen
};

}  // namespace alm::quickflight
