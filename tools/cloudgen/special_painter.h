// The two textures outside the sets: jet contrails and a fog sheet.
#pragma once

#include <cstdint>

#include "gfx/bitmap.h"

namespace alm::cloudgen {

// Long straight contrails, some fresh and thin, some spread by the wind; tileable.
gfx::Bitmap PaintJetTrails(std::uint64_t seed);
// A flat grey haze with a faint, slow variation.
gfx::Bitmap PaintFog(std::uint64_t seed);

}  // namespace alm::cloudgen
