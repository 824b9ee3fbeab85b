#include "gfx/bmp_reader.h"
#include "gfx/bmp_writer.h"
#include "gfx/gif_reader.h"
#include "gfx/picture_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace alm::gfx {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr Pixel kR{255, 0, 0, 255};
constexpr Pixel kG{0, 255, 0, 255};
constexpr Pixel kB{0, 0, 255, 255};
constexpr Pixel kW{255, 255, 255, 255};
constexpr Pixel kK{0, 0, 0, 255};
constexpr Pixel kT{0, 0, 0, 0};  // what transparent and skipped pixels decode to

// "Surely decodes" of a whole file, which the check from the file's start and size alone must
// answer alike (a file may then be read only once its picture is needed).
bool SurelyDecodes(const Bytes& file) {
  const bool whole = PictureSurelyDecodes(file);
  const std::span<const std::uint8_t> head(file.data(), std::min(file.size(), kPictureHeadSize));
  EXPECT_EQ(PictureHeadSurelyDecodes(head, file.size()), whole) << "from the first " << head.size() << " of "
                                                                 << file.size() << " bytes";
  return whole;
}

class Writer {
 public:
  Writer& u8(std::uint32_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Writer& u16(std::uint32_t v) { return u8(v & 0xFF).u8(v >> 8); }
  Writer& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Writer& raw(const Bytes& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
  }
  Bytes bytes;
};

Bitmap Picture(int width, int height, const std::vector<Pixel>& topFirst) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.set(x, y, topFirst[static_cast<std::size_t>(y * width + x)]);
  }
  return b;
}

// ---- Hand-built BMP files -------------------------------------------------------------------

struct BmpSpec {
  std::uint32_t headerSize = 40;
  std::int32_t width = 3;
  std::int32_t height = 2;
  std::uint32_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks = {};  // red, green, blue and optionally alpha
  std::vector<Pixel> palette = {};
  Bytes pixels = {};  // in file order
};

bool MasksInHeader(const BmpSpec& s) { return s.headerSize >= 52 && s.headerSize != 64; }

Bytes Header(const BmpSpec& s) {
  Writer h;
  h.u32(s.headerSize);
  if (s.headerSize == 12) {
    h.u16(static_cast<std::uint32_t>(s.width)).u16(static_cast<std::uint32_t>(s.height)).u16(1).u16(s.bits);
    return h.bytes;
  }
  h.u32(static_cast<std::uint32_t>(s.width)).u32(static_cast<std::uint32_t>(s.height)).u16(1).u16(s.bits);
  h.u32(s.compression).u32(static_cast<std::uint32_t>(s.pixels.size())).u32(2835).u32(2835);
  h.u32(s.colorsUsed).u32(0);
  for (std::size_t i = 0; MasksInHeader(s) && i < 4; ++i) h.u32(i < s.masks.size() ? s.masks[i] : 0);
  h.bytes.resize(s.headerSize, 0);
  return h.bytes;
}

Bytes MakeBmp(const BmpSpec& s) {
  Writer extra;
  if (!MasksInHeader(s)) {
    for (std::uint32_t m : s.masks) extra.u32(m);
  }
  for (const Pixel& p : s.palette) {
    extra.u8(p.b).u8(p.g).u8(p.r);
    if (s.headerSize != 12) extra.u8(0);
  }
  const auto offset = static_cast<std::uint32_t>(14 + s.headerSize + extra.bytes.size());
  Writer file;
  file.u8('B').u8('M').u32(offset + static_cast<std::uint32_t>(s.pixels.size())).u32(0).u32(offset);
  return file.raw(Header(s)).raw(extra.bytes).raw(s.pixels).bytes;
}

// The picture most cases encode: top row red, green, blue; bottom row white, blue, red.
const std::vector<Pixel> kRgbWbr = {kR, kG, kB, kW, kB, kR};

struct BmpCase {
  std::string name;
  BmpSpec spec;
  int width;
  int height;
  std::vector<Pixel> expected;
};

std::vector<BmpCase> BmpCases() {
  const Bytes rows24 = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0, 0, 0,
                        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0};
  const Bytes topDown24 = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0,
                           0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0, 0, 0};
  const Bytes rows8 = {2, 2, 0, 0, 0, 1, 2, 0};
  return {
      {"OneBit", {.bits = 1, .palette = {kK, kW}, .pixels = {0x60, 0, 0, 0, 0xA0, 0, 0, 0}}, 3, 2,
       {kW, kK, kW, kK, kW, kW}},
      // Index 15 lies past the four-colour palette.
      {"FourBitShortPalette",
       {.bits = 4, .colorsUsed = 4, .palette = {kK, kR, kG, kB}, .pixels = {0x31, 0xF0, 0, 0, 0x12, 0x30, 0, 0}},
       3, 2, {kR, kG, kB, kB, kR, kK}},
      {"EightBitShortPalette", {.bits = 8, .colorsUsed = 3, .palette = {kR, kG, kB}, .pixels = rows8}, 3, 2,
       {kR, kG, kB, kB, kB, kR}},
      // Four colours declared and room for three before the pixels: index 3 is black, not the colour
      // the first pixel bytes would make.
      {"PaletteDeclaredIntoThePixels",
       {.bits = 8, .colorsUsed = 4, .palette = {kR, kG, kB}, .pixels = {3, 2, 2, 0, 0, 1, 2, 0}}, 3, 2,
       {kR, kG, kB, kK, kB, kB}},
      {"Sixteen555",
       {.bits = 16, .pixels = {0xFF, 0x7F, 0x1F, 0x00, 0x00, 0x7C, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0}},
       3, 2, kRgbWbr},
      {"Sixteen565Bitfields",
       {.bits = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0xFF, 0xFF, 0x1F, 0x00, 0x00, 0xF8, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0}},
       3, 2, kRgbWbr},
      {"TwentyFour", {.bits = 24, .pixels = rows24}, 3, 2, kRgbWbr},
      {"TwentyFourTopDown", {.height = -2, .bits = 24, .pixels = topDown24}, 3, 2, kRgbWbr},
      // A BITMAPINFOHEADER has no alpha: the fourth byte is padding, whatever it holds.
      {"ThirtyTwoIgnoresFourthByte",
       {.bits = 32, .pixels = {0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x10, 0x00, 0x00, 0xFF, 0x00,
                                0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}},
       3, 2, kRgbWbr},
      {"ThirtyTwoV5Alpha",
       {.headerSize = 124,
        .bits = 32,
        .compression = 3,
        .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
        .pixels = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x80, 0xFF, 0x00, 0x00, 0x00}},
       3, 2, {kR, Pixel{0, 255, 0, 128}, Pixel{0, 0, 255, 0}, kW, kW, kW}},
      {"ThirtyTwoMasksAfterInfoHeader",
       {.bits = 32,
        .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000},
        .pixels = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00,
                   0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00}},
       3, 2, kRgbWbr},
      {"CoreHeaderEightBit", {.headerSize = 12, .bits = 8, .palette = {kR, kG, kB}, .pixels = rows8}, 3, 2,
       {kR, kG, kB, kB, kB, kR}},
      {"CoreHeaderTwentyFour", {.headerSize = 12, .bits = 24, .pixels = rows24}, 3, 2, kRgbWbr},
      {"Os2V2HeaderEightBit", {.headerSize = 64, .bits = 8, .palette = {kR, kG, kB}, .pixels = rows8}, 3, 2,
       {kR, kG, kB, kB, kB, kR}},
      {"V4HeaderTwentyFour", {.headerSize = 108, .bits = 24, .pixels = rows24}, 3, 2, kRgbWbr},
      // The last row's padding is often left off.
      {"MissingFinalPadding", {.bits = 24, .pixels = Bytes(rows24.begin(), rows24.end() - 3)}, 3, 2, kRgbWbr},
      {"Rle8",
       {.width = 4,
        .height = 3,
        .bits = 8,
        .compression = 1,
        .palette = {kK, kR, kG, kB},
        .pixels = {4, 1, 0, 0,                  // four red, end of line
                   0, 3, 2, 0, 3, 0, 1, 2, 0, 0,  // green black blue (padded), one green, end of line
                   0, 2, 2, 0, 2, 3, 0, 1}},      // skip two, two blue, end of bitmap
       4, 3, {kT, kT, kB, kB, kG, kK, kB, kG, kR, kR, kR, kR}},
      {"Rle4",
       {.width = 4,
        .height = 2,
        .bits = 4,
        .compression = 2,
        .palette = {kK, kR, kG, kB},
        .pixels = {4, 0x12, 0, 0,          // red green red green, end of line
                   0, 3, 0x31, 0x20, 0, 1}},  // blue red green, end of bitmap
       4, 2, {kB, kR, kG, kT, kR, kG, kR, kG}},
      {"Rle8RunLongerThanTheRow",
       {.width = 2, .height = 1, .bits = 8, .compression = 1, .palette = {kK, kR}, .pixels = {200, 1, 0, 1}}, 2, 1,
       {kR, kR}},
  };
}

void PrintTo(const BmpCase& c, std::ostream* os) { *os << c.name; }

class BmpDecodeTest : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpDecodeTest, DecodesThePixels) {
  const BmpCase& c = GetParam();
  const std::optional<Bitmap> decoded = DecodeBmp(MakeBmp(c.spec));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(c.width, c.height, c.expected));
}

// Only run-length data has to be decoded to be known good.
TEST_P(BmpDecodeTest, PlainRowsAreKnownToDecodeFromTheHeader) {
  const BmpCase& c = GetParam();
  const bool rle = c.spec.compression == 1 || c.spec.compression == 2;
  EXPECT_EQ(SurelyDecodes(MakeBmp(c.spec)), !rle);
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpDecodeTest, testing::ValuesIn(BmpCases()),
                         [](const auto& info) { return info.param.name; });

TEST(BmpDecode, SixteenBitChannelsAreScaledToFullRange) {
  // 555 grey 16/31 and 565 with green 32/63.
  const Bytes file =
      MakeBmp({.width = 2, .height = 1, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
               .pixels = {0x10, 0x84, 0x00, 0x04}});
  const std::optional<Bitmap> decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->at(0, 0), (Pixel{132, 130, 132, 255}));
  EXPECT_EQ(decoded->at(1, 0), (Pixel{0, 130, 0, 255}));
}

TEST(BmpDecode, AlphaMaskWithAllZeroAlphaIsOpaque) {
  const Bytes file = MakeBmp({.headerSize = 124,
                              .width = 1,
                              .height = 1,
                              .bits = 32,
                              .compression = 3,
                              .masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
                              .pixels = {0x00, 0x00, 0xFF, 0x00}});
  const std::optional<Bitmap> decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->at(0, 0), kR);
}

// ---- Writing --------------------------------------------------------------------------------

Bitmap Pattern(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.set(x, y, Pixel{static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 59),
                        static_cast<std::uint8_t>((x ^ y) * 11), 255});
    }
  }
  return b;
}

std::uint32_t Read32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

class BmpRoundTripTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BmpRoundTripTest, DecodesWhatItEncodes) {
  const auto [width, height] = GetParam();
  const Bitmap original = Pattern(width, height);
  const Bytes file = EncodeBmp24(original);
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  ASSERT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(height));
  EXPECT_EQ(Read32(file, 10), 54U);                                   // pixel offset
  EXPECT_EQ(Read32(file, 14), 40U);                                   // BITMAPINFOHEADER
  EXPECT_EQ(static_cast<std::int32_t>(Read32(file, 22)), height);     // positive: bottom-up
  EXPECT_EQ(file[28], 24);
  const Pixel bottomLeft = original.at(0, height - 1);
  EXPECT_EQ((Pixel{file[56], file[55], file[54], 255}), bottomLeft);  // the first row written is the bottom one
  const std::optional<Bitmap> decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, original);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpRoundTripTest,
                         testing::Values(std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2}, std::pair{4, 4},
                                         std::pair{5, 1}, std::pair{17, 9}));

TEST(BmpEncode, TransparentPixelsAreWrittenAsTheirColour) {
  Bitmap b(1, 1, Pixel{10, 20, 30, 0});
  const std::optional<Bitmap> decoded = DecodeBmp(EncodeBmp24(b));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->at(0, 0), (Pixel{10, 20, 30, 255}));
}

// ---- Hand-built GIF files -------------------------------------------------------------------

// LSB-first codes of a fixed width, in sub-blocks.
class CodeWriter {
 public:
  void put(int code, int bits) {
    buffer_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= 8) {
      data_.push_back(static_cast<std::uint8_t>(buffer_));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  Bytes blocks() {
    if (count_ > 0) put(0, 8 - count_);
    Bytes out;
    for (std::size_t i = 0; i < data_.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, data_.size() - i);
      out.push_back(static_cast<std::uint8_t>(n));
      out.insert(out.end(), data_.begin() + static_cast<std::ptrdiff_t>(i),
                 data_.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    out.push_back(0);
    return out;
  }

 private:
  Bytes data_;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

// The simplest valid LZW stream: a clear code before every pixel keeps the code width fixed.
Bytes LzwClearBeforeEveryPixel(const Bytes& indices, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  CodeWriter w;
  for (std::uint8_t index : indices) {
    w.put(clear, minCodeSize + 1);
    w.put(index, minCodeSize + 1);
  }
  w.put(clear + 1, minCodeSize + 1);
  return w.blocks();
}

// A plain LZW encoder with a dictionary of strings, as GIF writers do it: the code width grows once
// the code just assigned no longer fits, and a full table is followed by a clear code.
Bytes LzwEncode(const Bytes& indices, int minCodeSize) {
  const int clear = 1 << minCodeSize;
  constexpr int kCodeLimit = 4096;
  std::map<std::pair<int, std::uint8_t>, int> table;
  int next = clear + 2;
  int width = minCodeSize + 1;
  CodeWriter w;
  w.put(clear, width);
  int prefix = -1;
  for (std::uint8_t c : indices) {
    if (prefix < 0) {
      prefix = c;
      continue;
    }
    const auto it = table.find({prefix, c});
    if (it != table.end()) {
      prefix = it->second;
      continue;
    }
    w.put(prefix, width);
    if (next < kCodeLimit) {
      table[{prefix, c}] = next++;
      if (next > (1 << width) && width < 12) ++width;
    } else {
      w.put(clear, width);
      table.clear();
      next = clear + 2;
      width = minCodeSize + 1;
    }
    prefix = c;
  }
  if (prefix >= 0) w.put(prefix, width);
  w.put(clear + 1, width);
  return w.blocks();
}

Bytes CodesOfWidth(const std::vector<int>& codes, int bits) {
  CodeWriter w;
  for (int c : codes) w.put(c, bits);
  return w.blocks();
}

Bytes ColourTable(const std::vector<Pixel>& colours) {
  Bytes out;
  for (const Pixel& p : colours) out.insert(out.end(), {p.r, p.g, p.b});
  return out;
}

int TableSizeBits(std::size_t entries) {
  int bits = 0;
  while ((std::size_t{2} << bits) < entries) ++bits;
  return bits;
}

struct GifSpec {
  int screenWidth = 3;
  int screenHeight = 2;
  std::vector<Pixel> globalTable = {kK, kR, kG, kB};
  int transparent = -1;
  bool comment = false;
  int left = 0;
  int top = 0;
  int width = 3;
  int height = 2;
  std::vector<Pixel> localTable = {};
  bool interlaced = false;
  int minCodeSize = 2;
  Bytes indices = {};  // in stream order
  Bytes imageData = {};  // replaces the encoded indices when set
};

Bytes MakeGif(const GifSpec& s) {
  Writer w;
  w.raw({'G', 'I', 'F', '8', '9', 'a'}).u16(static_cast<std::uint32_t>(s.screenWidth));
  w.u16(static_cast<std::uint32_t>(s.screenHeight));
  const bool global = !s.globalTable.empty();
  w.u8(global ? 0x80U | static_cast<std::uint32_t>(TableSizeBits(s.globalTable.size())) : 0).u8(0).u8(0);
  if (global) w.raw(ColourTable(s.globalTable));
  if (s.comment) w.u8(0x21).u8(0xFE).u8(5).raw({'h', 'e', 'l', 'l', 'o'}).u8(0);
  if (s.transparent >= 0) w.u8(0x21).u8(0xF9).u8(4).u8(1).u16(0).u8(static_cast<std::uint32_t>(s.transparent)).u8(0);
  w.u8(0x2C).u16(static_cast<std::uint32_t>(s.left)).u16(static_cast<std::uint32_t>(s.top));
  w.u16(static_cast<std::uint32_t>(s.width)).u16(static_cast<std::uint32_t>(s.height));
  const bool local = !s.localTable.empty();
  std::uint32_t packed = s.interlaced ? 0x40 : 0;
  if (local) packed |= 0x80U | static_cast<std::uint32_t>(TableSizeBits(s.localTable.size()));
  w.u8(packed);
  if (local) w.raw(ColourTable(s.localTable));
  w.u8(static_cast<std::uint32_t>(s.minCodeSize));
  w.raw(s.imageData.empty() ? LzwClearBeforeEveryPixel(s.indices, s.minCodeSize) : s.imageData);
  return w.u8(0x3B).bytes;
}

TEST(GifDecode, TransparentIndexGivesAlphaZero) {
  const std::optional<Bitmap> decoded = DecodeGif(MakeGif({.transparent = 0, .indices = {1, 0, 2, 3, 3, 0}}));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(3, 2, {kR, kT, kG, kB, kB, kT}));
}

TEST(GifDecode, InterlacedRowsLandInPlace) {
  // Rows arrive as 0, 8 | 4 | 2, 6 | 1, 3, 5, 7, 9; row y has colour y % 4.
  const std::vector<int> order = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  Bytes indices;
  for (int row : order) indices.push_back(static_cast<std::uint8_t>(row % 4));
  const std::optional<Bitmap> decoded = DecodeGif(
      MakeGif({.screenWidth = 1, .screenHeight = 10, .width = 1, .height = 10, .interlaced = true, .indices = indices}));
  ASSERT_TRUE(decoded.has_value());
  const std::vector<Pixel> colours = {kK, kR, kG, kB};
  std::vector<Pixel> expected;
  for (int y = 0; y < 10; ++y) expected.push_back(colours[static_cast<std::size_t>(y % 4)]);
  EXPECT_EQ(*decoded, Picture(1, 10, expected));
}

TEST(GifDecode, FrameIsPlacedOnTheLogicalScreenWithItsLocalTable) {
  const std::optional<Bitmap> decoded = DecodeGif(MakeGif({.screenWidth = 4,
                                                           .screenHeight = 3,
                                                           .globalTable = {},
                                                           .comment = true,
                                                           .left = 1,
                                                           .top = 1,
                                                           .width = 2,
                                                           .height = 2,
                                                           .localTable = {kW, kR},
                                                           .indices = {0, 1, 1, 0}}));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(4, 3, {kT, kT, kT, kT, kT, kW, kR, kT, kT, kR, kW, kT}));
}

TEST(GifDecode, FrameOutsideTheScreenIsClipped) {
  const std::optional<Bitmap> decoded =
      DecodeGif(MakeGif({.screenWidth = 2, .screenHeight = 1, .left = 1, .width = 2, .height = 1, .indices = {1, 2}}));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(2, 1, {kT, kR}));
}

TEST(GifDecode, ZeroLogicalScreenTakesTheFrameSize) {
  const std::optional<Bitmap> decoded =
      DecodeGif(MakeGif({.screenWidth = 0, .screenHeight = 0, .width = 2, .height = 1, .indices = {3, 1}}));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(2, 1, {kB, kR}));
}

struct LzwCase {
  int minCodeSize;
  int width;
  int height;
};

void PrintTo(const LzwCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height << " with " << c.minCodeSize << "-bit colours";
}

class GifLzwTest : public testing::TestWithParam<LzwCase> {};

// Real LZW streams: the code width grows up to twelve bits, and the larger pictures fill the table
// so that the encoder has to clear it.
TEST_P(GifLzwTest, DecodesWhatTheEncoderCompressed) {
  const LzwCase& c = GetParam();
  const int colours = 1 << c.minCodeSize;
  std::vector<Pixel> table;
  for (int i = 0; i < colours; ++i) {
    table.push_back(Pixel{static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 91),
                          static_cast<std::uint8_t>(255 - i), 255});
  }
  Bytes indices;
  std::uint32_t noise = 12345;
  for (int i = 0; i < c.width * c.height; ++i) {
    noise = noise * 1103515245U + 12345U;
    // Runs with some noise: long strings for the table and new strings all along.
    const int index = i % 5 == 0 ? static_cast<int>(noise >> 16) : i / 3;
    indices.push_back(static_cast<std::uint8_t>(index % colours));
  }
  const Bytes file = MakeGif({.screenWidth = c.width,
                              .screenHeight = c.height,
                              .globalTable = table,
                              .width = c.width,
                              .height = c.height,
                              .minCodeSize = c.minCodeSize,
                              .imageData = LzwEncode(indices, c.minCodeSize)});
  std::vector<Pixel> expected;
  for (std::uint8_t i : indices) expected.push_back(table[i]);
  const std::optional<Bitmap> decoded = DecodeGif(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, Picture(c.width, c.height, expected));
}

INSTANTIATE_TEST_SUITE_P(Streams, GifLzwTest,
                         testing::Values(LzwCase{2, 3, 3}, LzwCase{2, 40, 40}, LzwCase{2, 400, 300},
                                         LzwCase{4, 300, 200}, LzwCase{8, 200, 200}, LzwCase{8, 7, 1}));

// Written by a common image library: real LZW with growing codes, and a transparent index 3.
// Pixel (x, y) has index (x / 2 + y / 4) % 4 of black, red, green, blue.
const Bytes kLibraryGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x08, 0x00, 0x83, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00,
    0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0x80, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80,
    0x80, 0x80, 0x80, 0x80, 0x40, 0x40, 0x40, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x03, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x08, 0x23, 0x00, 0x01, 0x00, 0x08, 0x10, 0x40, 0x80, 0x80, 0x01,
    0x03, 0x04, 0x12, 0x34, 0x88, 0x50, 0x61, 0xC1, 0x83, 0x09, 0x07, 0x3E, 0x44, 0xB8, 0x10, 0xA2, 0x43, 0x86,
    0x11, 0x2B, 0x36, 0x94, 0x88, 0x51, 0x60, 0x40, 0x00, 0x3B,
};

TEST(GifDecode, DecodesALibraryWrittenFile) {
  const std::optional<Bitmap> decoded = DecodeGif(kLibraryGif);
  ASSERT_TRUE(decoded.has_value());
  const std::vector<Pixel> colours = {kK, kR, kG, kT};
  std::vector<Pixel> expected;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) expected.push_back(colours[static_cast<std::size_t>((x / 2 + y / 4) % 4)]);
  }
  EXPECT_EQ(*decoded, Picture(8, 8, expected));
}

// ---- Picking the format ---------------------------------------------------------------------

TEST(DecodePicture, PicksTheFormatBySignature) {
  EXPECT_TRUE(DecodePicture(EncodeBmp24(Pattern(2, 2))).has_value());
  EXPECT_TRUE(DecodePicture(kLibraryGif).has_value());
  Bytes gif87 = kLibraryGif;
  gif87[4] = '7';
  EXPECT_TRUE(DecodePicture(gif87).has_value());
  EXPECT_FALSE(DecodePicture(Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0}).has_value());
  EXPECT_FALSE(DecodePicture(Bytes{}).has_value());
  EXPECT_FALSE(DecodeGif(EncodeBmp24(Pattern(2, 2))).has_value());
  EXPECT_FALSE(DecodeBmp(kLibraryGif).has_value());
  EXPECT_TRUE(SurelyDecodes(EncodeBmp24(Pattern(2, 2))));
  EXPECT_FALSE(SurelyDecodes(kLibraryGif)) << "a GIF is known good only once decoded";
  EXPECT_FALSE(SurelyDecodes(Bytes{}));
}

// ---- Damaged files --------------------------------------------------------------------------

struct TruncationCase {
  std::string name;
  Bytes file;
  std::size_t tolerated;  // trailing bytes a decoder may do without
};

std::vector<TruncationCase> TruncationCases() {
  std::vector<TruncationCase> cases;
  for (const BmpCase& c : BmpCases()) {
    if (c.name == "MissingFinalPadding" || c.name == "Rle8RunLongerThanTheRow") continue;
    const bool rle = c.spec.compression == 1 || c.spec.compression == 2;
    const std::size_t stride = (static_cast<std::size_t>(c.width) * c.spec.bits + 31) / 32 * 4;
    const std::size_t lastRow = (static_cast<std::size_t>(c.width) * c.spec.bits + 7) / 8;
    cases.push_back({"Bmp" + c.name, MakeBmp(c.spec), rle ? 0 : stride - lastRow});
  }
  // Larger than the head the check reads: its fields point past the bytes the check has.
  cases.push_back({"Bmp24LargerThanItsHead", EncodeBmp24(Pattern(16, 8)), 0});
  cases.push_back({"GifLibrary", kLibraryGif, 1});
  cases.push_back({"GifTransparent", MakeGif({.transparent = 0, .indices = {1, 0, 2, 3, 3, 0}}), 1});
  return cases;
}

void PrintTo(const TruncationCase& c, std::ostream* os) { *os << c.name; }

class TruncationTest : public testing::TestWithParam<TruncationCase> {};

TEST_P(TruncationTest, EveryShorterPrefixIsRefused) {
  const TruncationCase& c = GetParam();
  ASSERT_TRUE(DecodePicture(c.file).has_value());
  SurelyDecodes(c.file);
  for (std::size_t n = 0; n + c.tolerated < c.file.size(); ++n) {
    const Bytes prefix(c.file.begin(), c.file.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(DecodePicture(prefix).has_value()) << "prefix of " << n << " bytes";
    EXPECT_FALSE(SurelyDecodes(prefix)) << "prefix of " << n << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, TruncationTest, testing::ValuesIn(TruncationCases()),
                         [](const auto& info) { return info.param.name; });

struct CorruptBmpCase {
  std::string name;
  std::function<void(BmpSpec&)> damage;
};

const BmpSpec kGood24 = {.bits = 24,
                         .pixels = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0, 0, 0,
                                    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0}};

void PrintTo(const CorruptBmpCase& c, std::ostream* os) { *os << c.name; }

class CorruptBmpTest : public testing::TestWithParam<CorruptBmpCase> {};

TEST_P(CorruptBmpTest, IsRefused) {
  BmpSpec spec = kGood24;
  ASSERT_TRUE(DecodeBmp(MakeBmp(spec)).has_value());
  GetParam().damage(spec);
  EXPECT_FALSE(DecodeBmp(MakeBmp(spec)).has_value());
  EXPECT_FALSE(SurelyDecodes(MakeBmp(spec)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptBmpTest,
    testing::Values(
        CorruptBmpCase{"HeaderSizeTooSmall", [](BmpSpec& s) { s.headerSize = 11; }},
        CorruptBmpCase{"HeaderSizeUnknown", [](BmpSpec& s) { s.headerSize = 200; }},
        CorruptBmpCase{"ZeroWidth", [](BmpSpec& s) { s.width = 0; }},
        CorruptBmpCase{"NegativeWidth", [](BmpSpec& s) { s.width = -3; }},
        CorruptBmpCase{"ZeroHeight", [](BmpSpec& s) { s.height = 0; }},
        CorruptBmpCase{"MostNegativeHeight", [](BmpSpec& s) { s.height = INT32_MIN; }},
        CorruptBmpCase{"SevenBits", [](BmpSpec& s) { s.bits = 7; }},
        CorruptBmpCase{"ZeroBits", [](BmpSpec& s) { s.bits = 0; }},
        CorruptBmpCase{"UnknownCompression", [](BmpSpec& s) { s.compression = 9; }},
        CorruptBmpCase{"EmbeddedJpeg", [](BmpSpec& s) { s.compression = 4; }},
        CorruptBmpCase{"EmbeddedPng", [](BmpSpec& s) { s.compression = 5; }},
        CorruptBmpCase{"Rle8WithTwentyFourBits", [](BmpSpec& s) { s.compression = 1; }},
        CorruptBmpCase{"BitfieldsWithTwentyFourBits",
                       [](BmpSpec& s) {
                         s.compression = 3;
                         s.masks = {0xFF0000, 0xFF00, 0xFF};
                       }},
        CorruptBmpCase{"Os2Huffman",
                       [](BmpSpec& s) {
                         s.headerSize = 64;
                         s.bits = 1;
                         s.compression = 3;
                       }},
        CorruptBmpCase{"TopDownRle",
                       [](BmpSpec& s) {
                         s.height = -1;
                         s.bits = 8;
                         s.compression = 1;
                         s.palette = {kR};
                         s.pixels = {3, 0, 0, 1};
                       }},
        CorruptBmpCase{"RleWithoutEndOfBitmap",
                       [](BmpSpec& s) {
                         s.bits = 8;
                         s.compression = 1;
                         s.palette = {kR};
                         s.pixels = {3, 0, 0, 0};
                       }},
        CorruptBmpCase{"RleAbsoluteRunPastTheData",
                       [](BmpSpec& s) {
                         s.bits = 8;
                         s.compression = 1;
                         s.palette = {kR};
                         s.pixels = {0, 200, 0, 0};
                       }},
        CorruptBmpCase{"TooManyPixels",
                       [](BmpSpec& s) {
                         s.width = 100000;
                         s.height = 100000;
                       }},
        CorruptBmpCase{"RowsMissing", [](BmpSpec& s) { s.height = 3; }},
        CorruptBmpCase{"HugeRleDeclaredOnATinyFile",
                       [](BmpSpec& s) {
                         s.width = 60000;
                         s.height = 60000;
                         s.bits = 8;
                         s.compression = 1;
                         s.palette = {kR};
                         s.pixels = {0, 1};
                       }}),
    [](const auto& info) { return info.param.name; });

void PatchPixelOffset(Bytes& file, std::uint32_t offset) {
  for (int i = 0; i < 4; ++i) file[10 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(offset >> (8 * i));
}

TEST(CorruptBmp, PixelOffsetOutsideTheDataIsRefused) {
  for (const std::uint32_t offset : {0U, 20U, 53U, 1000U, 0xFFFFFFFFU}) {
    Bytes file = MakeBmp(kGood24);
    PatchPixelOffset(file, offset);
    EXPECT_FALSE(DecodeBmp(file).has_value()) << offset;
    EXPECT_FALSE(SurelyDecodes(file)) << offset;
  }
}

struct CorruptGifCase {
  std::string name;
  GifSpec spec;
};

void PrintTo(const CorruptGifCase& c, std::ostream* os) { *os << c.name; }

class CorruptGifTest : public testing::TestWithParam<CorruptGifCase> {};

TEST_P(CorruptGifTest, IsRefused) { EXPECT_FALSE(DecodeGif(MakeGif(GetParam().spec)).has_value()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptGifTest,
    testing::Values(
        CorruptGifCase{"NoColourTable", {.globalTable = {}, .indices = {1, 0, 2, 3, 3, 0}}},
        CorruptGifCase{"CodeSizeOne", {.minCodeSize = 1, .indices = {1, 0, 1, 1, 1, 0}}},
        CorruptGifCase{"CodeSizeNine", {.minCodeSize = 9, .indices = {1, 0, 2, 3, 3, 0}}},
        CorruptGifCase{"EndsBeforeEveryPixel", {.indices = {1, 0, 2}}},
        // After clear and one pixel the next free code is 6; 7 does not exist yet.
        CorruptGifCase{"CodeBeyondTheTable", {.imageData = CodesOfWidth({4, 1, 7, 5}, 3)}},
        // The same code amid clears that give all six pixels: only the check of the code refuses it.
        CorruptGifCase{"CodeBeyondTheTableAmidEnoughPixels",
                       {.imageData = CodesOfWidth({4, 1, 7, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 5}, 3)}},
        CorruptGifCase{"FirstCodeNotAColour", {.imageData = CodesOfWidth({4, 6, 5}, 3)}},
        CorruptGifCase{"EmptyFrame", {.width = 0, .height = 0, .indices = {}}},
        CorruptGifCase{"ScreenTooLarge", {.screenWidth = 65535, .screenHeight = 65535, .indices = {1, 0, 2, 3, 3, 0}}},
        CorruptGifCase{"FrameTooLarge",
                       {.screenWidth = 1, .screenHeight = 1, .width = 65535, .height = 65535, .indices = {1}}}),
    [](const auto& info) { return info.param.name; });

TEST(CorruptGif, BlocksOtherThanImagesAndExtensionsAreRefused) {
  Bytes trailerOnly = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B};
  EXPECT_FALSE(DecodeGif(trailerOnly).has_value());
  trailerOnly.back() = 0x99;
  EXPECT_FALSE(DecodeGif(trailerOnly).has_value());
}

}  // namespace
}  // namespace alm::gfx
