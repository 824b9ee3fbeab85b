// The altitude bar's state: the quick flight's start altitude and the bar's scale and pictures.
#pragma once

#include <string>

namespace alm::quickflight {

struct AltitudeBarState {
  int quickFlightAltitude = 0;  // feet, between the chosen airport's elevation and 30000
  int altBarMaxFeet = 0;        // the altitude at the bar's top edge
  float altFeetPerPixel = 0;
  float altGroundY = 0;  // the y of the ground, the lowest place of the icon
  int altBgLeft = 0;
  int altBgTop = 0;
  std::string altIconFile;  // full paths of the pictures last chosen
  std::string altBgFile;
  int altIconTop = 0;  // the icon's top for the last bar position, never below -19
};

}  // namespace alm::quickflight
