#include "gfx/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace alm::gfx {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kInk{200, 10, 30, 255};
constexpr Pixel kPaint{0, 120, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{0, 0, 0, 0};

using Points = std::set<std::pair<int, int>>;

Points PixelsOf(const Bitmap& b, Pixel colour) {
  Points out;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      if (b.at(x, y) == colour) out.insert({x, y});
    }
  }
  return out;
}

Points Row(int y, int x1, int x2) {
  Points out;
  for (int x = x1; x <= x2; ++x) out.insert({x, y});
  return out;
}

// ---- Lines ----------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  double x1, y1, x2, y2;
  Points expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ThinLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ThinLineTest, SetsExactlyTheLinePixels) {
  const LineCase& c = GetParam();
  Bitmap b(12, 8, kWhite);
  DrawLine(b, c.x1, c.y1, c.x2, c.y2, kInk, 1);
  EXPECT_EQ(PixelsOf(b, kInk), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ThinLineTest,
    testing::Values(LineCase{"Horizontal", 2, 5, 8, 5, Row(5, 2, 8)},
                    LineCase{"Reversed", 8, 5, 2, 5, Row(5, 2, 8)},
                    LineCase{"Vertical", 3, 1, 3, 3, {{3, 1}, {3, 2}, {3, 3}}},
                    LineCase{"Diagonal", 1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
                    LineCase{"FractionsRound", 1.4, 0.6, 3.6, 0.6, Row(1, 1, 4)},
                    LineCase{"SinglePoint", 6, 6, 6, 6, {{6, 6}}},
                    LineCase{"FarOutsideIsClipped", -1e12, 2, 1e12, 2, Row(2, 0, 11)},
                    LineCase{"EntirelyOutside", -5, -5, -1, -9, {}},
                    LineCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0, 5, 5, {}},
                    LineCase{"Infinite", 0, 0, std::numeric_limits<double>::infinity(), 0, {}}),
    [](const auto& info) { return info.param.name; });

TEST(DrawLine, ShallowLineIsConnectedAndOnePixelThick) {
  Bitmap b(40, 20, kWhite);
  DrawLine(b, 0, 0, 39, 10, kInk, 1);
  const Points p = PixelsOf(b, kInk);
  for (int x = 0; x < 40; ++x) {
    int inColumn = 0;
    for (int y = 0; y < 20; ++y) inColumn += p.count({x, y}) ? 1 : 0;
    EXPECT_EQ(inColumn, 1) << "column " << x;
  }
}

TEST(DrawLine, EvenPenIsThatManyPixelsThick) {
  Bitmap b(20, 20, kWhite);
  DrawLine(b, 5, 10, 14, 10, kInk, 2);
  for (int x = 5; x <= 14; ++x) {
    EXPECT_EQ(b.at(x, 10), kInk);
    EXPECT_EQ(b.at(x, 11), kInk);
    EXPECT_EQ(b.at(x, 9), kWhite);
    EXPECT_EQ(b.at(x, 12), kWhite);
  }
}

TEST(DrawLine, WidePenHasRoundEnds) {
  Bitmap b(30, 30, kWhite);
  DrawLine(b, 10, 10, 20, 10, kInk, 5);
  for (int x = 10; x <= 20; ++x) {
    for (int y = 8; y <= 12; ++y) EXPECT_EQ(b.at(x, y), kInk) << x << "," << y;
    EXPECT_EQ(b.at(x, 7), kWhite);
    EXPECT_EQ(b.at(x, 13), kWhite);
  }
  EXPECT_EQ(b.at(8, 10), kInk);    // the cap reaches half the pen beyond the end
  EXPECT_EQ(b.at(8, 8), kWhite);   // but not into the corners
  EXPECT_EQ(b.at(22, 12), kWhite);
  EXPECT_EQ(b.at(7, 10), kWhite);
}

TEST(DrawLine, WidePenIsClippedAtTheEdges) {
  Bitmap b(10, 10, kWhite);
  DrawLine(b, -50, 0, 50, 0, kInk, 3);
  EXPECT_EQ(PixelsOf(b, kInk).size(), 20U);  // rows 0 and 1; row -1 is outside
}

// ---- Circles --------------------------------------------------------------------------------

int SetNeighbours(const Points& p, int x, int y) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) n += (dx != 0 || dy != 0) && p.count({x + dx, y + dy}) ? 1 : 0;
  }
  return n;
}

TEST(DrawCircle, OutlineLiesOnTheRadiusAndIsClosed) {
  Bitmap b(41, 41, kWhite);
  DrawCircle(b, 20, 20, 10, kInk, 1, nullptr);
  const Points p = PixelsOf(b, kInk);
  for (const auto& [x, y] : p) {
    EXPECT_NEAR(std::hypot(x - 20, y - 20), 10.0, 0.5) << x << "," << y;
    EXPECT_GE(SetNeighbours(p, x, y), 2) << x << "," << y;
  }
  for (const auto& [x, y] : Points{{30, 20}, {10, 20}, {20, 10}, {20, 30}, {27, 27}}) EXPECT_TRUE(p.count({x, y}));
  EXPECT_EQ(b.at(20, 20), kWhite);
}

TEST(DrawCircle, PenWidthThickensTheRing) {
  Bitmap b(41, 41, kWhite);
  DrawCircle(b, 20, 20, 10, kInk, 3, nullptr);
  for (int x : {29, 30, 31}) EXPECT_EQ(b.at(x, 20), kInk) << x;
  for (int x : {28, 32}) EXPECT_EQ(b.at(x, 20), kWhite) << x;
}

TEST(DrawCircle, FillPaintsTheInsideAndTheOutlineStays) {
  Bitmap b(41, 41, kWhite);
  DrawCircle(b, 20, 20, 10, kInk, 1, &kPaint);
  EXPECT_EQ(b.at(20, 20), kPaint);
  EXPECT_EQ(b.at(26, 26), kPaint);
  EXPECT_EQ(b.at(30, 20), kInk);
  EXPECT_EQ(b.at(31, 20), kWhite);
  EXPECT_EQ(b.at(0, 0), kWhite);
}

TEST(DrawCircle, IsClippedAndIgnoresBadNumbers) {
  Bitmap b(10, 10, kWhite);
  DrawCircle(b, 0, 0, 5, kInk, 1, &kPaint);
  EXPECT_EQ(b.at(5, 0), kInk);
  EXPECT_EQ(b.at(0, 0), kPaint);
  Bitmap untouched(10, 10, kWhite);
  DrawCircle(untouched, std::numeric_limits<double>::quiet_NaN(), 5, 3, kInk, 1, &kPaint);
  DrawCircle(untouched, 5, 5, std::numeric_limits<double>::infinity(), kInk, 1, &kPaint);
  DrawCircle(untouched, 1e15, 5, 3, kInk, 1, &kPaint);
  EXPECT_EQ(untouched, Bitmap(10, 10, kWhite));
}

// Every pixel whose centre lies within half the pen of the radius takes the pen, every pixel
// inside that takes the fill; the drawing walks only the ring, so it is checked against every
// pixel of the square.
TEST(DrawCircle, PaintsExactlyThePixelsWithinThePensReach) {
  const struct {
    double cx, cy, radius;
    int pen;
    bool filled;
  } cases[] = {{20, 20, 10, 1, false}, {20.5, 19.25, 12.3, 2, false}, {3.7, 35.1, 18, 3, false},
               {20, 20, 1, 4, false},  {20.2, 20.7, 7.5, 2, true},   {-4, 18, 25, 1, false},
               {20, 20, 0.3, 1, false}, {39.9, 0.1, 30, 2, true}};
  for (const auto& c : cases) {
    Bitmap b(41, 41, kWhite);
    DrawCircle(b, c.cx, c.cy, c.radius, kInk, c.pen, c.filled ? &kPaint : nullptr);
    const double inner = c.radius - c.pen / 2.0;
    const double outer = c.radius + c.pen / 2.0;
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        const double d = std::hypot(x - c.cx, y - c.cy);
        const Pixel expected = d >= inner && d < outer ? kInk : (c.filled && d < inner ? kPaint : kWhite);
        ASSERT_EQ(b.at(x, y), expected) << x << "," << y << " of the circle at " << c.cx << "," << c.cy;
      }
    }
  }
}

// ---- Rectangles and copies ------------------------------------------------------------------

TEST(FillRect, FillsTheClippedRectangle) {
  Bitmap b(10, 10, kWhite);
  FillRect(b, -2, 8, 5, 10, kInk);
  Points expected;
  for (int y = 8; y < 10; ++y) {
    for (int x = 0; x < 3; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(b, kInk), expected);
  FillRect(b, 2, 2, -3, 4, kPaint);
  FillRect(b, std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::max(), 4, kPaint);
  FillRect(b, std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 4, kPaint);
  EXPECT_TRUE(PixelsOf(b, kPaint).empty());
}

TEST(Blit, SkipsTransparentPixelsAndClips) {
  Bitmap source(2, 2, kRed);
  source.set(1, 0, kClear);
  Bitmap target(3, 3, kWhite);
  Blit(source, target, 2, -1);  // only the bottom-left source pixel lands inside
  EXPECT_EQ(PixelsOf(target, kRed), (Points{{2, 0}}));
  Blit(source, target, 0, 1);
  EXPECT_EQ(target.at(0, 1), kRed);
  EXPECT_EQ(target.at(1, 1), kWhite);
  EXPECT_EQ(target.at(0, 2), kRed);
  EXPECT_EQ(target.at(1, 2), kRed);
}

TEST(Blit, BlendsPartlyTransparentPixels) {
  Bitmap source(1, 1, Pixel{0, 0, 0, 128});
  Bitmap target(1, 1, kWhite);
  Blit(source, target, 0, 0);
  EXPECT_EQ(target.at(0, 0), (Pixel{127, 127, 127, 255}));
}

TEST(CopyRect, CopiesPixelsAsTheyAreAndClips) {
  Bitmap source(4, 4, kRed);
  source.set(1, 1, kClear);
  Bitmap target(3, 3, kWhite);
  CopyRect(source, 1, 1, 10, 10, target, 1, 1);
  EXPECT_EQ(target.at(1, 1), kClear);
  EXPECT_EQ(target.at(2, 2), kRed);
  EXPECT_EQ(target.at(0, 0), kWhite);
  CopyRect(source, -1, -1, 2, 2, target, 0, 0);  // the source's own corner lands one pixel in
  EXPECT_EQ(target.at(0, 0), kWhite);
  EXPECT_EQ(target.at(1, 1), kRed);
}

TEST(CopyRect, OverlappingCopyWithinOneBitmap) {
  Bitmap b(5, 1);
  for (int x = 0; x < 5; ++x) b.set(x, 0, Pixel{static_cast<std::uint8_t>(x), 0, 0, 255});
  CopyRect(b, 0, 0, 4, 1, b, 1, 0);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(b.at(x, 0).r, x - 1) << x;
}

// ---- Stretching -----------------------------------------------------------------------------

Bitmap HalvesRedBlue(int width, int height) {
  Bitmap b(width, height, kRed);
  FillRect(b, width / 2, 0, width - width / 2, height, kBlue);
  return b;
}

Bitmap HorizontalRamp(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.set(x, y, Pixel{static_cast<std::uint8_t>(x * 255 / (width - 1)), 0, 0, 255});
  }
  return b;
}

struct StretchCase {
  int srcWidth, srcHeight, width, height;
};

void PrintTo(const StretchCase& c, std::ostream* os) {
  *os << c.srcWidth << "x" << c.srcHeight << " to " << c.width << "x" << c.height;
}

class StretchTest : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchTest, UniformPictureStaysUniform) {
  const StretchCase& c = GetParam();
  const Pixel grey{90, 140, 200, 255};
  const Bitmap out = Stretch(Bitmap(c.srcWidth, c.srcHeight, grey), c.width, c.height);
  EXPECT_EQ(out, Bitmap(c.width, c.height, grey));
}

TEST_P(StretchTest, HalvesStayOnTheirSides) {
  const StretchCase& c = GetParam();
  const Bitmap out = Stretch(HalvesRedBlue(c.srcWidth, c.srcHeight), c.width, c.height);
  ASSERT_EQ(out.width(), c.width);
  ASSERT_EQ(out.height(), c.height);
  for (int y = 0; y < c.height; ++y) {
    EXPECT_EQ(out.at(0, y), kRed);
    EXPECT_EQ(out.at(c.width / 4, y), kRed);
    EXPECT_EQ(out.at(c.width - 1, y), kBlue);
    EXPECT_EQ(out.at(c.width * 3 / 4, y), kBlue);
    for (int x = 0; x < c.width; ++x) EXPECT_EQ(out.at(x, y).r + out.at(x, y).b, 255) << x << "," << y;
  }
}

TEST_P(StretchTest, RampStaysARamp) {
  const StretchCase& c = GetParam();
  const Bitmap out = Stretch(HorizontalRamp(c.srcWidth, c.srcHeight), c.width, c.height);
  for (int x = 1; x < c.width; ++x) EXPECT_GE(out.at(x, 0).r, out.at(x - 1, 0).r) << x;
  for (int x = 0; x < c.width; ++x) {
    const double expected = (x + 0.5) / c.width * 255.0;
    EXPECT_NEAR(out.at(x, c.height / 2).r, expected, 255.0 / c.srcWidth + 255.0 / c.width + 1) << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StretchTest,
                         testing::Values(StretchCase{640, 480, 280, 210}, StretchCase{100, 400, 280, 210},
                                         StretchCase{8, 5, 280, 210}, StretchCase{280, 210, 280, 210},
                                         StretchCase{1000, 3, 10, 2}));

TEST(Stretch, ShrinkingAveragesTheCoveredPixels) {
  // Each output pixel covers black, black, white; sampling the middle would give black.
  Bitmap stripes(6, 1);
  for (int x = 0; x < 6; ++x) stripes.set(x, 0, x % 3 == 2 ? kWhite : Pixel{0, 0, 0, 255});
  EXPECT_EQ(Stretch(stripes, 2, 1), Bitmap(2, 1, Pixel{85, 85, 85, 255}));
}

TEST(Stretch, TransparentPixelsDoNotDarkenTheirNeighbours) {
  Bitmap b(2, 1, kRed);
  b.set(1, 0, Pixel{255, 255, 255, 0});  // a transparent pixel's colour is meaningless
  const Bitmap out = Stretch(b, 1, 1);
  EXPECT_EQ(out.at(0, 0), (Pixel{255, 0, 0, 128}));
  const Bitmap wide = Stretch(b, 8, 1);
  for (int x = 0; x < 8; ++x) {
    if (wide.at(x, 0).a > 0) {
      EXPECT_EQ(wide.at(x, 0), (Pixel{255, 0, 0, wide.at(x, 0).a})) << x;
    }
  }
}

TEST(Stretch, EmptyCases) {
  EXPECT_TRUE(Stretch(Bitmap(3, 3, kRed), 0, 5).empty());
  EXPECT_EQ(Stretch(Bitmap(), 2, 2), Bitmap(2, 2, kClear));
}

TEST(StretchBlit, PlacesTheScaledPicture) {
  Bitmap target(10, 10, kWhite);
  StretchBlit(Bitmap(2, 2, kRed), target, 3, 4, 5, 2);
  Points expected;
  for (int y = 4; y < 6; ++y) {
    for (int x = 3; x < 8; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(PixelsOf(target, kRed), expected);
  StretchBlit(Bitmap(2, 2, kBlue), target, 0, 0, -4, 4);
  EXPECT_TRUE(PixelsOf(target, kBlue).empty());
}

}  // namespace
}  // namespace alm::gfx
