// Pictures compared with stored golden pictures (PNG files under tests/<layer>/data): each channel
// may differ by a tolerance, and a number of pixels may differ by more. With ALM_UPDATE_GOLDENS=1
// in the environment the picture is written as the new golden instead, for a deliberate change of
// the drawing; look at the new file before committing it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gfx/bitmap.h"

namespace alm::testing {

struct GoldenTolerance {
  int perChannel = 0;          // how far a red, green or blue value may be off
  int maxDifferingPixels = 0;  // how many pixels may be off by more
};

// On a mismatch the picture is written beside the test's temporary files and named in the message.
::testing::AssertionResult MatchesGolden(const gfx::Bitmap& picture, const std::string& goldenPath,
                                         GoldenTolerance tolerance);

// A rectangle of a picture, clipped to it.
gfx::Bitmap Cropped(const gfx::Bitmap& picture, int left, int top, int width, int height);

}  // namespace alm::testing
