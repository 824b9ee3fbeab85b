// 3D-cloud sprites: one heaped cloud made of overlapping rounded blobs, lit from the upper left.
#pragma once

#include <cstdint>

#include "tools/cloudgen/looks.h"
#include "ui/bitmap.h"

namespace alm::cloudgen {

ui::Bitmap PaintPuff(const PuffLook& look, std::uint64_t seed);

}  // namespace alm::cloudgen
