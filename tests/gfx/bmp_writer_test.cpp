#include "gfx/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfx/bmp_reader.h"

namespace alm::gfx {
namespace {

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(EncodeBmp32, WritesBottomUpRowsWithAlphaAsFourthByte) {
  Bitmap bitmap(2, 2, Pixel{0, 0, 0, 0});
  bitmap.set(0, 0, Pixel{10, 20, 30, 40});   // top left
  bitmap.set(1, 1, Pixel{50, 60, 70, 80});   // bottom right
  const std::vector<std::uint8_t> bytes = EncodeBmp32(bitmap);
  ASSERT_EQ(bytes.size(), 54u + 16u);
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), 54u);
  EXPECT_EQ(Le32(bytes, 14), 40u);           // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(Le32(bytes, 22)), 2);  // positive height: bottom-up
  EXPECT_EQ(bytes[28], 32);                  // bits per pixel
  EXPECT_EQ(Le32(bytes, 30), 0u);            // BI_RGB
  // The first row in the file is the bottom row: its second pixel is the bottom right one.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 58, bytes.begin() + 62),
            (std::vector<std::uint8_t>{70, 60, 50, 80}));
  // The last row is the top row: its first pixel is the top left one.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 62, bytes.begin() + 66),
            (std::vector<std::uint8_t>{30, 20, 10, 40}));
}

TEST(EncodeBmp32, DecodesToTheSameColours) {
  Bitmap bitmap(3, 2, Pixel{200, 100, 50, 128});
  bitmap.set(2, 1, Pixel{1, 2, 3, 4});
  const auto bytes = EncodeBmp32(bitmap);
  const auto decoded = DecodeBmp(bytes);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width(), 3);
  ASSERT_EQ(decoded->height(), 2);
  EXPECT_EQ(decoded->at(0, 0).r, 200);
  EXPECT_EQ(decoded->at(2, 1).b, 3);
}

}  // namespace
}  // namespace alm::gfx
