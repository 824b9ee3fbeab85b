// One painter per button look (see ButtonLook).
#pragma once

#include "tools/artgen/button_art.h"
#include "tools/artgen/raster.h"

namespace alm::artgen {

Bitmap PaintLabelledButton(const ButtonBase& base, ButtonFace face, const Lettering& lettering);
Bitmap PaintSignButton(const ButtonBase& base, ButtonFace face);

}  // namespace alm::artgen
