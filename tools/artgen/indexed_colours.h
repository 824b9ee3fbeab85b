// Turning a drawn picture into the colour indices of a GIF, and back into the picture a GIF reader
// shows; and cutting an anti-aliased drawing out of its matte, since a GIF pixel is either fully
// seen or fully see-through.
#pragma once

#include "tools/artgen/gif_encoder.h"
#include "gfx/bitmap.h"

namespace alm::artgen {

// Pixels with alpha below half become the transparent entry. The other colours are kept exactly
// when they fit the palette beside it; more colours are reduced by a median cut.
IndexedPicture ToIndexed(const gfx::Bitmap& picture);

// What a GIF reader composes: the transparent entry gives fully transparent black.
gfx::Bitmap FromIndexed(const IndexedPicture& picture);

// onMatte is the drawing anti-aliased over an opaque matte colour and coverage its shape's mask
// (red channel, 255 inside). Pixels covered less than threshold (0..1) become transparent; the
// others stay as drawn, their edges blended into the matte.
gfx::Bitmap CutOut(const gfx::Bitmap& onMatte, const gfx::Bitmap& coverage, double threshold);

}  // namespace alm::artgen
