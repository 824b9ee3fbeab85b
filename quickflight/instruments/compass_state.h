// The heading dial's state: the quick flight's true heading at the start and its needle.
#pragma once

#include <string>

namespace alm::quickflight {

struct CompassState {
  int quickFlightHeading = 0;  // whole degrees true, 0 to 360
  float hdgDragDx = 0;         // the pointer's offset from the dial's middle during a drag, dy upward
  float hdgDragDy = 0;
  float hdgAngle = 0;  // the heading, then the needle's screen angle
  float hdgBarbAngle1 = 0;
  float hdgBarbAngle2 = 0;
  float hdgTailAngle = 0;
  // The needle's four points, dial pixels.
  int hdgTipX = 0;
  int hdgTipY = 0;
  int hdgBarb1X = 0;
  int hdgBarb1Y = 0;
  int hdgBarb2X = 0;
  int hdgBarb2Y = 0;
  int hdgTailX = 0;
  int hdgTailY = 0;
  std::string compassDialFile;  // full path of the dial picture last chosen
};

}  // namespace alm::quickflight
