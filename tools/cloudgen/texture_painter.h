// Paints any cloud texture by name in a given look.
#pragma once

#include <optional>
#include <string>

#include "tools/cloudgen/looks.h"
#include "ui/bitmap.h"

namespace alm::cloudgen {

// texture: the simulator's name (CUMULUS_FEW_ABOVE, CLD7, JET). Nothing for an unknown name.
std::optional<ui::Bitmap> PaintTexture(const Look& look, const std::string& texture);

}  // namespace alm::cloudgen
