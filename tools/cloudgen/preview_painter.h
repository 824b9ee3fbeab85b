// Small pictures of a cloud set for the settings window's choice buttons.
#pragma once

#include <vector>

#include "ui/bitmap.h"

namespace alm::cloudgen {

inline constexpr int kButtonSize = 140;

// A few of the set's 3D puffs against a clear sky, far ones small and high.
ui::Bitmap PaintPuffPreview(const std::vector<const ui::Bitmap*>& puffs);
// The set's layers overhead in perspective, running out to the horizon; `high` is drawn first.
ui::Bitmap PaintLayerPreview(const ui::Bitmap& high, const ui::Bitmap& low);

// Paints source over target at (left, top) with its alpha (straight, not premultiplied).
void BlendOver(const ui::Bitmap& source, ui::Bitmap& target, int left, int top);

}  // namespace alm::cloudgen
