// 3D-cloud sprites: one heaped cloud made of overlapping rounded blobs, lit from the upper left.
#pragma once

#include <cstdint>

#include "gfx/bitmap.h"
#include "tools/cloudgen/looks.h"

namespace alm::cloudgen {

gfx::Bitmap PaintPuff(const PuffLook& look, std::uint64_t seed);

}  // namespace alm::cloudgen
