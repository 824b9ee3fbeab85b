#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tools/cloudgen/layer_painter.h"
#include "tools/cloudgen/looks.h"
#include "tools/cloudgen/noise.h"
#include "tools/cloudgen/texture_painter.h"

namespace alm::cloudgen {
namespace {

double MeanStep(const Field& field, int x0, int x1) {
  double sum = 0;
  for (int y = 0; y < field.size(); ++y) sum += std::fabs(field.at(x1, y) - field.at(x0, y));
  return sum / field.size();
}

// A layer repeats across the sky: the step from the last column to the first must look like any
// other step between neighbours, not like a seam.
TEST(FractalField, WrapsWithoutASeam) {
  const FractalSpec spec{.cellsX = 3, .cellsY = 5, .octaves = 5, .gain = 0.5, .billow = false, .warp = 0.1};
  const Field field = FractalField(42, spec, kTextureSize);
  const double seam = MeanStep(field, kTextureSize - 1, 0);
  const double inner = MeanStep(field, kTextureSize / 2 - 1, kTextureSize / 2);
  EXPECT_LT(seam, inner * 3 + 1e-3);
}

TEST(FractalField, IsTheSameForTheSameSeed) {
  const FractalSpec spec{};
  EXPECT_EQ(FractalField(7, spec, 64).values(), FractalField(7, spec, 64).values());
  EXPECT_NE(FractalField(7, spec, 64).values(), FractalField(8, spec, 64).values());
}

double MeanAlpha(const gfx::Bitmap& bitmap) {
  double sum = 0;
  for (const gfx::Pixel& p : bitmap.pixels()) sum += p.a / 255.0;
  return sum / static_cast<double>(bitmap.pixels().size());
}

// Few, scattered, broken and overcast must hide more and more of the sky in every look.
TEST(PaintTexture, CoverageGrowsFromFewToOvercast) {
  for (int set = 1; set <= 3; ++set) {
    for (const char* family : {"CIRRUS", "CUMULUS", "STRATUS"}) {
      double previous = 0;
      for (const char* coverage : {"_FEW", "_SCATTERED", "_BROKEN", "_OVERCAST"}) {
        const auto bitmap = PaintTexture(ShippedLook(set), std::string(family) + coverage);
        ASSERT_TRUE(bitmap.has_value());
        const double alpha = MeanAlpha(*bitmap);
        EXPECT_GT(alpha, previous) << family << coverage << " of set " << set;
        previous = alpha;
      }
    }
  }
}

// A 3D puff is a sprite: the simulator draws it as a billboard, so its border must be clear.
TEST(PaintTexture, PuffSpritesHaveAClearBorder) {
  for (int set = 1; set <= 3; ++set) {
    for (int i = 1; i <= 10; ++i) {
      const auto bitmap = PaintTexture(ShippedLook(set), "CLD" + std::to_string(i));
      ASSERT_TRUE(bitmap.has_value());
      for (int k = 0; k < kTextureSize; ++k) {
        ASSERT_EQ(bitmap->at(k, 0).a, 0) << "CLD" << i << " of set " << set;
        ASSERT_EQ(bitmap->at(0, k).a, 0) << "CLD" << i << " of set " << set;
        ASSERT_EQ(bitmap->at(kTextureSize - 1, k).a, 0) << "CLD" << i << " of set " << set;
        ASSERT_EQ(bitmap->at(k, kTextureSize - 1).a, 0) << "CLD" << i << " of set " << set;
      }
    }
  }
}

TEST(PaintTexture, SetsLookDifferent) {
  const auto first = PaintTexture(ShippedLook(1), "CUMULUS_BROKEN");
  const auto second = PaintTexture(ShippedLook(2), "CUMULUS_BROKEN");
  const auto stock = PaintTexture(StockLook(), "CUMULUS_BROKEN");
  EXPECT_NE(*first, *second);
  EXPECT_NE(*first, *stock);
}

}  // namespace
}  // namespace alm::cloudgen
