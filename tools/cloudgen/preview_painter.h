// Small pictures of a cloud set for the settings window's choice buttons.
#pragma once

#include <vector>

#include "gfx/bitmap.h"

namespace alm::cloudgen {

inline constexpr int kButtonSize = 140;

// A few of the set's 3D puffs against a clear sky, far ones small and high.
gfx::Bitmap PaintPuffPreview(const std::vector<const gfx::Bitmap*>& puffs);
// The set's layers overhead in perspective, running out to the horizon; `high` is drawn first.
gfx::Bitmap PaintLayerPreview(const gfx::Bitmap& high, const gfx::Bitmap& low);

// Paints source over target at (left, top) with its alpha (straight, not premultiplied).
void BlendOver(const gfx::Bitmap& source, gfx::Bitmap& target, int left, int top);

}  // namespace alm::cloudgen
