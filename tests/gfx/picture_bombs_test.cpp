// A few bytes that claim a huge picture are refused before the picture is allocated, and the largest
// picture the readers accept is shrunk to the frame without a copy of it at 16 bytes a pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "allocation_probe.h"
#include "gfx/canvas.h"
#include "gfx/picture_decode.h"
#include "gfx/picture_limits.h"

namespace alm::gfx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far below one row of any of the claimed pictures.
constexpr std::size_t kSmallAllocation = 64 * 1024;

void Le(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// A run-length coded 8-bit BMP: headers, a one-colour palette and the given run-length data.
Bytes RleBmp(std::uint32_t width, std::uint32_t height, const Bytes& runs) {
  constexpr std::uint32_t kPixelOffset = 14 + 40 + 4;
  Bytes b = {'B', 'M'};
  Le(b, kPixelOffset + static_cast<std::uint32_t>(runs.size()), 4);
  Le(b, 0, 4);
  Le(b, kPixelOffset, 4);
  Le(b, 40, 4);
  Le(b, width, 4);
  Le(b, height, 4);
  Le(b, 1, 2);
  Le(b, 8, 2);
  Le(b, 1, 4);  // run-length coded, 8 bits
  Le(b, static_cast<std::uint32_t>(runs.size()), 4);
  for (int i = 0; i < 4; ++i) Le(b, 0, 4);
  Le(b, 0x00FF0000, 4);  // the palette's one colour
  b.insert(b.end(), runs.begin(), runs.end());
  return b;
}

// A GIF whose logical screen and one frame have these sizes and whose frame starts at left, top;
// the frame's data codes one pixel.
Bytes TinyGif(std::uint16_t screenWidth, std::uint16_t screenHeight, std::uint16_t width, std::uint16_t height,
              std::uint16_t left = 0, std::uint16_t top = 0) {
  Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
  Le(b, screenWidth, 2);
  Le(b, screenHeight, 2);
  b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255, 0x2C});
  Le(b, left, 2);
  Le(b, top, 2);
  Le(b, width, 2);
  Le(b, height, 2);
  // Code size 2: clear (4), colour 0, end (5) in three-bit codes, then the trailer.
  b.insert(b.end(), {0, 2, 2, 0x44, 0x01, 0, 0x3B});
  return b;
}

struct Bomb {
  const char* name;
  Bytes file;
};

TEST(PictureBombs, AreRefusedBeforeThePictureIsAllocated) {
  const Bomb bombs[] = {
      {"a 60-byte run-length BMP of 8000 x 8000", RleBmp(8000, 8000, {0, 1})},
      {"a run-length BMP at the pixel limit on two bytes", RleBmp(4096, 4096, {0, 1})},
      {"a run-length BMP one row above the pixel limit, with data enough for it",
       RleBmp(4096, 4097, Bytes(4096 * 4097 / 2048 + 2, 0))},
      {"a 35-byte GIF with an 8192 x 8192 screen", TinyGif(8192, 8192, 1, 1)},
      {"a 35-byte GIF with a 4096 x 4096 screen, at the pixel limit", TinyGif(4096, 4096, 1, 1)},
      {"a GIF without a screen whose one pixel lies at 4095, 4095", TinyGif(0, 0, 1, 1, 4095, 4095)},
      {"a GIF whose frame of 4096 x 4096 has two bytes of data", TinyGif(4096, 4096, 4096, 4096)},
      {"an uncompressed BMP whose rows are missing", [] {
         Bytes b = RleBmp(4096, 4096, {});
         b[30] = 0;  // uncompressed
         return b;
       }()},
  };
  for (const Bomb& bomb : bombs) {
    testing::AllocationProbe probe;
    EXPECT_FALSE(DecodePicture(bomb.file).has_value()) << bomb.name;
    EXPECT_LT(probe.largest(), kSmallAllocation) << bomb.name;
  }
  EXPECT_EQ(TinyGif(8192, 8192, 1, 1).size(), 35u);
  EXPECT_EQ(RleBmp(8000, 8000, {0, 1}).size(), 60u);
}

TEST(PictureBombs, APictureTheFileCanHoldStillDecodes) {
  // 300 rows of 255 + 45 pixels in two runs each, ended by end-of-line codes: 6 bytes a row.
  Bytes runs;
  for (int row = 0; row < 300; ++row) runs.insert(runs.end(), {255, 0, 45, 0, 0, 0});
  runs.insert(runs.end(), {0, 1});
  const auto picture = DecodePicture(RleBmp(300, 300, runs));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->at(299, 299), (Pixel{255, 0, 0, 255}));

  // An icon whose one frame covers a corner of its screen: the rest is transparent.
  const auto icon = DecodePicture(TinyGif(32, 32, 1, 1));
  ASSERT_TRUE(icon.has_value());
  EXPECT_EQ(icon->width(), 32);
  EXPECT_EQ(icon->at(0, 0), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(icon->at(31, 31).a, 0);
}

TEST(PictureBombs, ShrinkingTheLargestPictureMakesNoWideCopyOfIt) {
  const Bitmap largest(4096, 4096, {10, 20, 30, 255});
  ASSERT_EQ(static_cast<std::uint64_t>(largest.width()) * static_cast<std::uint64_t>(largest.height()), kMaxPixels);
  testing::AllocationProbe probe;
  const Bitmap framed = Stretch(largest, 280, 210);
  EXPECT_EQ(framed.at(140, 105), (Pixel{10, 20, 30, 255}));
  // One pass's result, one side already at the frame's size, at 16 bytes a sample.
  const std::size_t oneSideShrunk = std::size_t{280} * 4096 * 16;
  EXPECT_LE(probe.largest(), oneSideShrunk);
  EXPECT_LT(probe.largest(), largest.pixels().size() * sizeof(Pixel)) << "less than the picture itself";
}

}  // namespace
}  // namespace alm::gfx
