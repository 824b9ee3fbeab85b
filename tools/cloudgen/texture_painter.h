// Paints any cloud texture by name in a given look.
#pragma once

#include <optional>
#include <string>

#include "gfx/bitmap.h"
#include "tools/cloudgen/looks.h"

namespace alm::cloudgen {

// texture: the simulator's name (CUMULUS_FEW_ABOVE, CLD7, JET). Nothing for an unknown name.
std::optional<gfx::Bitmap> PaintTexture(const Look& look, const std::string& texture);

}  // namespace alm::cloudgen
