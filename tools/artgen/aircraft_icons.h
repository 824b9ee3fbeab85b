// The aircraft icons: the airport map's top views, one per heading, and the altitude bar's side
// views, nose to the right. Each is drawn anti-aliased over a matte with a one-pixel outline and
// then cut out of it, because a GIF pixel is either seen or see-through: the map's icons are matted
// to the map's black, the bar's to a dark outline that reads over every sky.
#pragma once

#include "gfx/bitmap.h"

namespace alm::artgen {

enum class IconAircraft { Jet, LightAircraft };

// 36 x 36 pixels, the aircraft pointing along heading (degrees clockwise from up) about the middle.
gfx::Bitmap DrawMapIcon(IconAircraft aircraft, double heading);
// 38 pixels tall with the fuselage along row 19, as wide as the aircraft needs.
gfx::Bitmap DrawSideIcon(IconAircraft aircraft);

}  // namespace alm::artgen
