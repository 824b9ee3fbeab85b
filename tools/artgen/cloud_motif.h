// A drawn cloud for the placeholder picture and the splash.
#pragma once

#include "tools/artgen/raster.h"

namespace alm::artgen {

// Heaped: a cumulus with a flat base and a shaded underside. Layered: soft flat bands.
enum class CloudForm { Heaped, Layered };

struct CloudPlace {
  double cx;
  double cy;
  double size;  // about the cloud's width in pixels
};

// variant (1 to 4) picks one of the arrangements, so neighbouring clouds differ; opacity scales it.
void DrawCloud(Bitmap& target, CloudForm form, const CloudPlace& place, int variant, double opacity);

}  // namespace alm::artgen
