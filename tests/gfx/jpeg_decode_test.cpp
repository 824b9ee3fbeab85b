#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/jpeg_decode.h"
#include "gfx/picture_decode.h"

#ifndef ALM_TEST_DATA_DIR
#error "ALM_TEST_DATA_DIR must name the folder of the test pictures"
#endif

namespace alm::gfx {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The pictures and how they were made: tests/gfx/data/jpeg/make_fixtures.sh.
Bytes ReadData(const std::string& name) {
  std::ifstream in(std::string(ALM_TEST_DATA_DIR) + "/jpeg/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A binary PPM ("P6", maximum value 255) as ImageMagick writes it.
std::optional<Bitmap> ReadPpm(const Bytes& bytes) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string magic;
  int width = 0;
  int height = 0;
  int maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  in.get();  // the single white-space byte before the samples
  if (!in || magic != "P6" || maxValue != 255) return std::nullopt;
  const auto start = static_cast<std::size_t>(in.tellg());
  if (bytes.size() - start < static_cast<std::size_t>(width) * height * 3) return std::nullopt;
  Bitmap bitmap(width, height);
  const std::uint8_t* p = bytes.data() + start;
  for (Pixel& pixel : bitmap.pixels()) {
    pixel = {p[0], p[1], p[2], 255};
    p += 3;
  }
  return bitmap;
}

struct Difference {
  int largest = 0;
  double mean = 0;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
  Difference d;
  long total = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Pixel p = a.pixels()[i];
    const Pixel q = b.pixels()[i];
    for (const int delta : {p.r - q.r, p.g - q.g, p.b - q.b}) {
      d.largest = std::max(d.largest, std::abs(delta));
      total += std::abs(delta);
    }
  }
  d.mean = static_cast<double>(total) / static_cast<double>(a.pixels().size() * 3);
  return d;
}

std::optional<Bitmap> DecodeData(const std::string& name) { return DecodeJpeg(ReadData(name)); }

// ---- Pixels against the reference decodes --------------------------------------------------------

struct ReferenceCase {
  std::string name;
  int largest;  // the rounding of the library's integer transform and colour conversion differ a little
  double mean;
};

std::ostream& operator<<(std::ostream& os, const ReferenceCase& c) { return os << c.name; }

class JpegReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(JpegReferenceTest, MatchesTheReferenceDecode) {
  const ReferenceCase& c = GetParam();
  const std::optional<Bitmap> reference = ReadPpm(ReadData(c.name + ".ppm"));
  ASSERT_TRUE(reference.has_value()) << "reference picture missing";
  const std::optional<Bitmap> decoded = DecodeData(c.name + ".jpg");
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width(), reference->width());
  ASSERT_EQ(decoded->height(), reference->height());
  const Difference d = Compare(*decoded, *reference);
  EXPECT_LE(d.largest, c.largest);
  EXPECT_LE(d.mean, c.mean);
  for (const Pixel& p : decoded->pixels()) ASSERT_EQ(p.a, 255);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegReferenceTest,
    testing::Values(ReferenceCase{"rose_444", 3, 0.2}, ReferenceCase{"rose_422", 3, 0.5},
                    ReferenceCase{"rose_420", 3, 0.5}, ReferenceCase{"rose_440", 3, 0.5},
                    ReferenceCase{"rose_grey", 1, 0.1}, ReferenceCase{"rose_rgb", 1, 0.1},
                    // The library repeats four-times-subsampled chroma where this decoder interpolates
                    // it, so colour edges differ; misplaced blocks would still show in the mean.
                    ReferenceCase{"rose_411", 64, 4.0}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return info.param.name; });

// ---- The same coefficients sent in another order decode to the same pixels ------------------

struct RewriteCase {
  std::string rewritten;
  std::string baseline;
};

std::ostream& operator<<(std::ostream& os, const RewriteCase& c) { return os << c.rewritten; }

class JpegRewriteTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(JpegRewriteTest, DecodesExactlyLikeTheBaselineFile) {
  const std::optional<Bitmap> baseline = DecodeData(GetParam().baseline + ".jpg");
  const std::optional<Bitmap> rewritten = DecodeData(GetParam().rewritten + ".jpg");
  ASSERT_TRUE(baseline.has_value());
  ASSERT_TRUE(rewritten.has_value());
  EXPECT_TRUE(*rewritten == *baseline);
}

INSTANTIATE_TEST_SUITE_P(Files, JpegRewriteTest,
                         testing::Values(RewriteCase{"rose_420_progressive", "rose_420"},
                                         RewriteCase{"rose_420_restart", "rose_420"},
                                         RewriteCase{"rose_444_progressive_restart", "rose_444"},
                                         RewriteCase{"rose_grey_progressive", "rose_grey"}),
                         [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.rewritten; });

// ---- Known colours ---------------------------------------------------------------------------

class JpegGradientTest : public testing::TestWithParam<std::string> {};

// ImageMagick's red-to-blue gradient: each row mixes the two in proportion to its height.
TEST_P(JpegGradientTest, RowsRunFromRedToBlue) {
  constexpr int kTolerance = 4;
  const std::optional<Bitmap> decoded = DecodeData(GetParam());
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width(), 64);
  ASSERT_EQ(decoded->height(), 48);
  for (int y = 0; y < decoded->height(); ++y) {
    const int blue = (255 * y + (decoded->height() - 1) / 2) / (decoded->height() - 1);
    for (int x = 0; x < decoded->width(); ++x) {
      const Pixel p = decoded->at(x, y);
      ASSERT_NEAR(p.r, 255 - blue, kTolerance) << x << "," << y;
      ASSERT_NEAR(p.g, 0, kTolerance) << x << "," << y;
      ASSERT_NEAR(p.b, blue, kTolerance) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegGradientTest, testing::Values("gradient.jpg", "gradient_progressive.jpg"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

TEST(JpegDecode, DecodePictureRecognisesJpeg) {
  const Bytes bytes = ReadData("rose_420.jpg");
  const std::optional<Bitmap> picture = DecodePicture(bytes);
  ASSERT_TRUE(picture.has_value());
  EXPECT_TRUE(*picture == *DecodeJpeg(bytes));
}

// ---- Segment surgery on a good file ----------------------------------------------------------

// Where the first segment with this marker starts (at its 0xFF), walking the segments from SOI; 0 if
// there is none before the first scan's data.
std::size_t SegmentOrZero(const Bytes& b, std::uint8_t marker) {
  std::size_t pos = 2;
  while (pos + 4 <= b.size() && b[pos] == 0xFF) {
    if (b[pos + 1] == marker) return pos;
    if (b[pos + 1] == 0xDA) break;  // entropy-coded data follows
    pos += 2 + (static_cast<std::size_t>(b[pos + 2]) << 8 | b[pos + 3]);
  }
  return 0;
}

std::size_t FindSegment(const Bytes& b, std::uint8_t marker) {
  const std::size_t at = SegmentOrZero(b, marker);
  if (at == 0) ADD_FAILURE() << "no segment with marker " << static_cast<int>(marker);
  return at;
}

std::size_t SegmentEnd(const Bytes& b, std::size_t at) {
  return at + 2 + (static_cast<std::size_t>(b[at + 2]) << 8 | b[at + 3]);
}

void RemoveSegments(Bytes& b, std::uint8_t marker) {
  for (std::size_t at = FindSegment(b, marker); at != 0; at = SegmentOrZero(b, marker)) {
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(SegmentEnd(b, at)));
  }
}

// Where the two-byte marker first occurs at or after `from`, or the end.
Bytes::const_iterator FindMarker(const Bytes& b, std::size_t from, std::uint8_t marker) {
  const std::array<std::uint8_t, 2> pattern = {0xFF, marker};
  return std::search(b.begin() + static_cast<std::ptrdiff_t>(from), b.end(), pattern.begin(), pattern.end());
}

void Insert(Bytes& b, std::size_t at, const Bytes& extra) {
  b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
}

void Put16(Bytes& b, std::size_t at, int v) {
  b[at] = static_cast<std::uint8_t>(v >> 8);
  b[at + 1] = static_cast<std::uint8_t>(v);
}

// Offsets inside the start-of-frame segment and the first component's fields.
constexpr std::size_t kSofPrecision = 4;
constexpr std::size_t kSofHeight = 5;
constexpr std::size_t kSofWidth = 7;
constexpr std::size_t kSofSampling = 11;
constexpr std::size_t kSofQuantSlot = 12;
constexpr std::size_t kSosFirstId = 5;
constexpr std::size_t kSosFirstTables = 6;

Bytes WithSofByte(std::size_t offset, std::uint8_t value) {
  Bytes b = ReadData("rose_420.jpg");
  b[FindSegment(b, 0xC0) + offset] = value;
  return b;
}

Bytes WithSofSize(int width, int height) {
  Bytes b = ReadData("rose_420.jpg");
  const std::size_t sof = FindSegment(b, 0xC0);
  Put16(b, sof + kSofWidth, width);
  Put16(b, sof + kSofHeight, height);
  return b;
}

Bytes WithSosByte(std::size_t offset, std::uint8_t value) {
  Bytes b = ReadData("rose_420.jpg");
  b[FindSegment(b, 0xDA) + offset] = value;
  return b;
}

Bytes Without(std::uint8_t marker) {
  Bytes b = ReadData("rose_420.jpg");
  RemoveSegments(b, marker);
  return b;
}

Bytes InsertedBeforeScan(const Bytes& segment) {
  Bytes b = ReadData("rose_420.jpg");
  Insert(b, FindSegment(b, 0xDA), segment);
  return b;
}

// A DC table 0 with three codes of one bit, which no prefix code can have.
Bytes OverfullHuffmanTable() {
  // The marker, the length, class and slot, the sixteen code counts and the three symbols.
  return {0xFF, 0xC4, 0x00, 0x16, 0x00, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};
}

Bytes WithRestartMarker(std::uint8_t replacement) {
  Bytes b = ReadData("rose_420_restart.jpg");
  const auto at = FindMarker(b, FindSegment(b, 0xDA), 0xD0);
  if (at == b.end()) {
    ADD_FAILURE() << "no restart marker";
    return b;
  }
  b[static_cast<std::size_t>(at - b.begin()) + 1] = replacement;
  return b;
}

Bytes WithoutFirstRestartMarker() {
  Bytes b = ReadData("rose_420_restart.jpg");
  const auto at = FindMarker(b, FindSegment(b, 0xDA), 0xD0);
  if (at != b.end()) b.erase(at, at + 2);
  return b;
}

Bytes SofChanged(std::uint8_t marker) {
  Bytes b = ReadData("rose_420.jpg");
  b[FindSegment(b, 0xC0) + 1] = marker;
  return b;
}

Bytes TablesAndFrameOnly() {
  Bytes b = ReadData("rose_420.jpg");
  b.resize(FindSegment(b, 0xDA));
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

struct CorruptCase {
  std::string name;
  std::function<Bytes()> make;
};

std::ostream& operator<<(std::ostream& os, const CorruptCase& c) { return os << c.name; }

class CorruptJpegTest : public testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptJpegTest, IsRefused) {
  const Bytes bytes = GetParam().make();
  EXPECT_FALSE(DecodeJpeg(bytes).has_value());
  EXPECT_FALSE(DecodePicture(bytes).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptJpegTest,
    testing::Values(CorruptCase{"Empty", [] { return Bytes{}; }},
                    CorruptCase{"OnlyStartOfImage",
                                [] {
                                  return Bytes{0xFF, 0xD8};
                                }},
                    CorruptCase{"NoFrameBeforeTheEnd",
                                [] {
                                  return Bytes{0xFF, 0xD8, 0xFF, 0xD9};
                                }},
                    CorruptCase{"NoScan", TablesAndFrameOnly},
                    CorruptCase{"ArithmeticCoding", [] { return SofChanged(0xC9); }},
                    CorruptCase{"ProgressiveArithmeticCoding", [] { return SofChanged(0xCA); }},
                    CorruptCase{"Lossless", [] { return SofChanged(0xC3); }},
                    CorruptCase{"TwelveBitSamples", [] { return WithSofByte(kSofPrecision, 12); }},
                    CorruptCase{"ZeroWidth", [] { return WithSofSize(0, 30); }},
                    CorruptCase{"ZeroHeight", [] { return WithSofSize(45, 0); }},
                    CorruptCase{"LargerThanTheCap", [] { return WithSofSize(65535, 65535); }},
                    CorruptCase{"MoreBlocksThanTheDataCanHold", [] { return WithSofSize(8000, 8000); }},
                    CorruptCase{"SamplingFactorZero", [] { return WithSofByte(kSofSampling, 0x02); }},
                    CorruptCase{"SamplingFactorFive", [] { return WithSofByte(kSofSampling, 0x52); }},
                    CorruptCase{"QuantTableSlotOutOfRange", [] { return WithSofByte(kSofQuantSlot, 4); }},
                    CorruptCase{"NoHuffmanTables", [] { return Without(0xC4); }},
                    CorruptCase{"NoQuantTables", [] { return Without(0xDB); }},
                    CorruptCase{"NoFrame", [] { return Without(0xC0); }},
                    CorruptCase{"TwoFrames",
                                [] {
                                  Bytes b = ReadData("rose_420.jpg");
                                  const std::size_t sof = FindSegment(b, 0xC0);
                                  const Bytes frame(b.begin() + static_cast<std::ptrdiff_t>(sof),
                                                    b.begin() + static_cast<std::ptrdiff_t>(SegmentEnd(b, sof)));
                                  Insert(b, sof, frame);
                                  return b;
                                }},
                    CorruptCase{"OverfullHuffmanTable", [] { return InsertedBeforeScan(OverfullHuffmanTable()); }},
                    CorruptCase{"ArithmeticConditioningTable",
                                [] {
                                  return InsertedBeforeScan({0xFF, 0xCC, 0x00, 0x04, 0x00, 0x00});
                                }},
                    CorruptCase{"NumberOfLinesMarker",
                                [] {
                                  return InsertedBeforeScan({0xFF, 0xDC, 0x00, 0x04, 0x00, 0x1E});
                                }},
                    CorruptCase{"ScanOfAnUnknownComponent", [] { return WithSosByte(kSosFirstId, 9); }},
                    CorruptCase{"ScanTableSlotOutOfRange", [] { return WithSosByte(kSosFirstTables, 0x40); }},
                    CorruptCase{"SegmentLengthBelowTwo",
                                [] {
                                  Bytes b = ReadData("rose_420.jpg");
                                  Put16(b, FindSegment(b, 0xDB) + 2, 1);
                                  return b;
                                }},
                    CorruptCase{"SegmentLengthPastTheEnd",
                                [] {
                                  Bytes b = ReadData("rose_420.jpg");
                                  Put16(b, 4, 0xFFFF);
                                  return b;
                                }},
                    CorruptCase{"StrayByteBetweenSegments",
                                [] {
                                  Bytes b = ReadData("rose_420.jpg");
                                  Insert(b, FindSegment(b, 0xDB), {0x00});
                                  return b;
                                }},
                    CorruptCase{"WrongRestartNumber", [] { return WithRestartMarker(0xD3); }},
                    CorruptCase{"RestartMarkerReplacedByAnotherMarker", [] { return WithRestartMarker(0xE1); }},
                    CorruptCase{"MissingRestartMarker", WithoutFirstRestartMarker}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

TEST(JpegDecode, ExtendedSequentialFrameDecodesLikeBaseline) {
  EXPECT_TRUE(DecodeJpeg(SofChanged(0xC1)) == DecodeData("rose_420.jpg"));
}

// ---- Truncation ------------------------------------------------------------------------------

class JpegTruncationTest : public testing::TestWithParam<std::string> {};

TEST_P(JpegTruncationTest, EveryShorterPrefixIsRefused) {
  const Bytes whole = ReadData(GetParam());
  ASSERT_TRUE(DecodeJpeg(whole).has_value());
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    ASSERT_FALSE(DecodeJpeg(prefix).has_value()) << "prefix of " << n << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegTruncationTest,
                         testing::Values("rose_420.jpg", "rose_420_restart.jpg", "rose_grey.jpg",
                                         "rose_420_progressive.jpg", "rose_444_progressive_restart.jpg"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

// An end-of-image marker where the only scan is cut short: its data runs out, which valid data never
// does, so no picture is made of the rest. (A progressive file cut between scans is still valid.)
class JpegCutScanTest : public testing::TestWithParam<std::string> {};

TEST_P(JpegCutScanTest, ScanEndedEarlyByTheEndMarkerIsRefused) {
  const Bytes whole = ReadData(GetParam());
  const std::size_t data = SegmentEnd(whole, FindSegment(whole, 0xDA));
  ASSERT_EQ(FindMarker(whole, data, 0xDA), whole.end()) << "one scan only";
  for (std::size_t n = data; n + 2 < whole.size(); ++n) {
    Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    cut.insert(cut.end(), {0xFF, 0xD9});
    ASSERT_FALSE(DecodeJpeg(cut).has_value()) << "cut after " << n << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Files, JpegCutScanTest,
                         testing::Values("rose_420.jpg", "rose_420_restart.jpg", "rose_grey.jpg", "rose_444.jpg"),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace alm::gfx
