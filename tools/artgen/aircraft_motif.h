// A small airliner seen from below, as a flat silhouette, with the contrails it leaves.
#pragma once

#include "tools/artgen/raster.h"

namespace alm::artgen {

struct AircraftPlace {
  double cx;
  double cy;
  double span;     // wing tip to wing tip, in pixels
  double heading;  // degrees clockwise from straight up
};

void DrawAircraft(Bitmap& target, const AircraftPlace& place, Pixel color);
// Two trails from behind the engines, fading out over length pixels.
void DrawContrails(Bitmap& target, const AircraftPlace& place, double length, double opacity);

}  // namespace alm::artgen
