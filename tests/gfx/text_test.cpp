#include "gfx/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace alm::gfx {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr int kSmall = 11;  // 8.25 points on a 96 dpi screen

const Font kSansSerif{"MS Sans Serif", 8.25, false};
const Font kBoldSansSerif{"MS Sans Serif", 8.25, true};

struct PixelSizeCase {
  double points;
  int dpi;
  int expected;
};

class FontPixelSizeTest : public testing::TestWithParam<PixelSizeCase> {};

TEST_P(FontPixelSizeTest, RoundsAndClampsToTheBuiltInSizes) {
  const PixelSizeCase& c = GetParam();
  EXPECT_EQ(FontPixelSize(Font{"Arial", c.points, false}, c.dpi), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontPixelSizeTest,
                         testing::Values(PixelSizeCase{8.25, 96, 11}, PixelSizeCase{8, 96, 11},
                                         PixelSizeCase{12, 96, 16}, PixelSizeCase{10, 120, 17},
                                         PixelSizeCase{24, 96, 32}, PixelSizeCase{1, 96, 6},
                                         PixelSizeCase{100, 96, 32}, PixelSizeCase{-5, 96, 6}));

TEST(MeasureText, GrowsWithLength) {
  int previous = 0;
  for (const std::string text : {"W", "Wi", "Win", "Wind", "Windy"}) {
    const int width = MeasureText(kSansSerif, kSmall, text).width;
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
}

TEST(MeasureText, GrowsWithSize) {
  TextExtent previous;
  for (int size = 6; size <= 32; ++size) {
    const TextExtent extent = MeasureText(kSansSerif, size, "Cumulus 1234");
    EXPECT_GE(extent.width, previous.width) << size;
    EXPECT_GE(extent.height, previous.height) << size;
    previous = extent;
  }
  EXPECT_GT(MeasureText(kSansSerif, 32, "Cumulus").width, 2 * MeasureText(kSansSerif, 11, "Cumulus").width);
  EXPECT_GE(MeasureText(kSansSerif, 32, "x").height, 32);
}

TEST(MeasureText, BoldIsWider) {
  EXPECT_GT(MeasureText(kBoldSansSerif, kSmall, "Overcast").width, MeasureText(kSansSerif, kSmall, "Overcast").width);
}

TEST(MeasureText, EveryFaceNameUsesTheSameSans) {
  const int width = MeasureText(kSansSerif, kSmall, "Stratus").width;
  EXPECT_EQ(MeasureText(Font{"Arial", 8.25, false}, kSmall, "Stratus").width, width);
  EXPECT_EQ(MeasureText(Font{"Some Unknown Face", 8.25, false}, kSmall, "Stratus").width, width);
}

TEST(MeasureText, LinesStackAndTheWidestCounts) {
  const TextExtent one = MeasureText(kSansSerif, kSmall, "Fog");
  const TextExtent longLine = MeasureText(kSansSerif, kSmall, "Thunderstorm");
  EXPECT_GT(one.height, 0);
  EXPECT_EQ(MeasureText(kSansSerif, kSmall, "").width, 0);
  EXPECT_EQ(MeasureText(kSansSerif, kSmall, "").height, one.height);
  for (const std::string text : {"Fog\nThunderstorm", "Thunderstorm\r\nFog", "Fog\rThunderstorm"}) {
    const TextExtent two = MeasureText(kSansSerif, kSmall, text);
    EXPECT_EQ(two.width, longLine.width) << text;
    EXPECT_EQ(two.height, 2 * one.height) << text;
  }
  EXPECT_EQ(MeasureText(kSansSerif, kSmall, "a\n\nb").height, 3 * one.height);
}

TEST(MeasureText, UpperHalfOfTheCodePageHasGlyphs) {
  // e acute, the euro sign and the pound sign in Windows-1252.
  for (const char c : {'\xE9', '\x80', '\xA3'}) {
    EXPECT_GT(MeasureText(kSansSerif, kSmall, std::string(1, c)).width, 0) << static_cast<int>(c);
  }
  EXPECT_EQ(MeasureText(kSansSerif, kSmall, "\x81").width, 0);  // unassigned in the code page
}

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Box ChangedPixels(const Bitmap& b, Pixel background) {
  Box box;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      if (b.at(x, y) == background) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST(DrawText, DrawsInTheTextColourWithinTheMeasuredBox) {
  Bitmap b(120, 40, kWhite);
  const std::string text = "Hello";
  DrawText(b, kSansSerif, kSmall, 10, 5, text, kRed);
  const TextExtent extent = MeasureText(kSansSerif, kSmall, text);
  const Box box = ChangedPixels(b, kWhite);
  ASSERT_GE(box.right, 0) << "nothing drawn";
  EXPECT_GE(box.left, 10);
  EXPECT_GE(box.top, 5);
  EXPECT_LT(box.right, 10 + extent.width);
  EXPECT_LT(box.bottom, 5 + extent.height);
  bool solid = false;
  for (const Pixel& p : b.pixels()) {
    EXPECT_EQ(p.r, 255);  // red over white blends only green and blue
    EXPECT_EQ(p.g, p.b);
    EXPECT_EQ(p.a, 255);
    solid = solid || p == kRed;
  }
  EXPECT_TRUE(solid);
}

TEST(DrawText, SecondLineIsOneLineHeightLower) {
  Bitmap one(60, 60, kWhite);
  Bitmap two(60, 60, kWhite);
  const int lineHeight = MeasureText(kSansSerif, kSmall, "E").height;
  DrawText(one, kSansSerif, kSmall, 3, 3 + lineHeight, "E", kBlack);
  DrawText(two, kSansSerif, kSmall, 3, 3, "\nE", kBlack);
  EXPECT_EQ(one, two);
}

TEST(DrawText, BoldDrawsMoreInk) {
  auto ink = [](const Font& font) {
    Bitmap b(100, 30, kWhite);
    DrawText(b, font, kSmall, 2, 2, "Visibility", kBlack);
    long sum = 0;
    for (const Pixel& p : b.pixels()) sum += 255 - p.r;
    return sum;
  };
  EXPECT_GT(ink(kBoldSansSerif), ink(kSansSerif));
}

TEST(DrawText, IsClippedAtEveryEdge) {
  Bitmap b(20, 10, kWhite);
  DrawText(b, kSansSerif, 32, -10, -12, "Wg", kBlack);
  DrawText(b, kSansSerif, 32, 15, 5, "Wg", kBlack);
  DrawText(b, kSansSerif, 32, 1 << 30, 1 << 30, "Wg", kBlack);
  DrawText(b, kSansSerif, 32, -(1 << 30), -(1 << 30), "Wg\nWg", kBlack);
  EXPECT_NE(b, Bitmap(20, 10, kWhite));
}

}  // namespace
}  // namespace alm::gfx
