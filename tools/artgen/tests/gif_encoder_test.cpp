#include "tools/artgen/gif_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

#include "tools/artgen/indexed_colours.h"
#include "gfx/gif_reader.h"
#include "gfx/picture_decode.h"

namespace alm::artgen {
namespace {

using gfx::Bitmap;
using gfx::Pixel;

// A picture whose pixel (x, y) takes entry index(x, y) of a palette of the given size.
template <typename Index>
IndexedPicture Make(int width, int height, int colours, int transparent, Index index) {
  IndexedPicture p{width, height, {}, {}, transparent};
  for (int i = 0; i < colours; ++i) {
    p.palette.push_back(Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i * 7), 255});
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) p.indices.push_back(static_cast<std::uint8_t>(index(x, y) % colours));
  }
  return p;
}

struct RoundTripCase {
  std::string name;
  IndexedPicture picture;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) { return out << c.name; }

class GifRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(GifRoundTrip, ReadsBackThroughTheProgramsReader) {
  const IndexedPicture& p = GetParam().picture;
  const std::vector<std::uint8_t> bytes = EncodeGif89a(p);
  const std::optional<Bitmap> back = gfx::DecodePicture(bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, FromIndexed(p));
}

std::mt19937 Noise() { return std::mt19937(20260101); }

// Noise fills the code table many times over, so the coder must start it again with clear codes;
// one colour throughout makes ever longer strings and the widest codes.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    testing::Values(
        RoundTripCase{"OnePixel", Make(1, 1, 1, -1, [](int, int) { return 0; })},
        RoundTripCase{"TwoColourChecks", Make(5, 3, 2, -1, [](int x, int y) { return x + y; })},
        RoundTripCase{"ThreeColoursWithSeeThrough", Make(7, 9, 3, 2, [](int x, int y) { return x * y; })},
        RoundTripCase{"AllOf256", Make(16, 16, 256, -1, [](int x, int y) { return y * 16 + x; })},
        RoundTripCase{"LastEntrySeeThrough", Make(16, 16, 256, 255, [](int x, int y) { return x * y; })},
        RoundTripCase{"OneColumn", Make(1, 300, 5, 0, [](int, int y) { return y / 7; })},
        RoundTripCase{"OneColourThroughout", Make(640, 480, 4, -1, [](int, int) { return 3; })},
        RoundTripCase{"NoiseOf256", Make(300, 200, 256, 17, [g = Noise()](int, int) mutable { return g(); })},
        RoundTripCase{"NoiseOf2", Make(400, 300, 2, 1, [g = Noise()](int, int) mutable { return g() & 1; })}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

TEST(GifEncoder, NamesTheTransparentEntryOnlyWhenThereIsOne) {
  const IndexedPicture opaque = Make(2, 2, 2, -1, [](int x, int) { return x; });
  const std::optional<Bitmap> back = gfx::DecodeGif(EncodeGif89a(opaque));
  ASSERT_TRUE(back.has_value());
  for (const Pixel& p : back->pixels()) EXPECT_EQ(p.a, 255);
}

TEST(GifEncoder, RefusesWhatAGifCannotHold) {
  const auto picture = [] { return Make(2, 2, 2, -1, [](int x, int) { return x; }); };
  IndexedPicture noPalette = picture();
  noPalette.palette.clear();
  IndexedPicture beyondPalette = picture();
  beyondPalette.indices[3] = 2;
  IndexedPicture shortIndices = picture();
  shortIndices.indices.pop_back();
  IndexedPicture transparentBeyond = picture();
  transparentBeyond.transparentIndex = 2;
  IndexedPicture tooWide = Make(70000, 1, 1, -1, [](int, int) { return 0; });
  for (const IndexedPicture& bad : {noPalette, beyondPalette, shortIndices, transparentBeyond, tooWide}) {
    EXPECT_THROW(EncodeGif89a(bad), std::invalid_argument);
  }
}

TEST(IndexedColours, KeepsFewColoursExactlyAndHalfAlphaAsSeeThrough) {
  Bitmap drawn(3, 1);
  drawn.set(0, 0, Pixel{10, 20, 30, 255});
  drawn.set(1, 0, Pixel{40, 50, 60, 127});
  drawn.set(2, 0, Pixel{70, 80, 90, 128});
  const Bitmap meant = FromIndexed(ToIndexed(drawn));
  EXPECT_EQ(meant.at(0, 0), (Pixel{10, 20, 30, 255}));
  EXPECT_EQ(meant.at(1, 0).a, 0);
  EXPECT_EQ(meant.at(2, 0), (Pixel{70, 80, 90, 255}));
}

// A smooth picture of 4096 colours, reduced to 256, stays close to what was drawn.
TEST(IndexedColours, ReducesManyColoursToNearOnes) {
  Bitmap drawn(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      drawn.set(x, y, Pixel{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                            static_cast<std::uint8_t>((x + y) * 2), 255});
    }
  }
  const IndexedPicture indexed = ToIndexed(drawn);
  EXPECT_LE(indexed.palette.size(), 256u);
  const Bitmap meant = FromIndexed(indexed);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Pixel a = drawn.at(x, y);
      const Pixel b = meant.at(x, y);
      EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 48) << x << "," << y;
    }
  }
}

TEST(IndexedColours, CutsADrawingOutOfItsMatteByCoverage) {
  Bitmap onMatte(2, 1, Pixel{0, 0, 0, 255});
  onMatte.set(1, 0, Pixel{200, 100, 0, 255});
  Bitmap coverage(2, 1, Pixel{0, 0, 0, 255});
  coverage.set(0, 0, Pixel{70, 0, 0, 255});
  coverage.set(1, 0, Pixel{90, 0, 0, 255});
  const Bitmap cut = CutOut(onMatte, coverage, 0.3);
  EXPECT_EQ(cut.at(0, 0).a, 0);
  EXPECT_EQ(cut.at(1, 0), (Pixel{200, 100, 0, 255}));
}

}  // namespace
}  // namespace alm::artgen
