#include "gfx/bmp_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "gfx/bmp_format.h"
#include "gfx/byte_reader.h"
#include "gfx/picture_limits.h"

namespace alm::gfx {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr Pixel kTransparent{0, 0, 0, 0};
constexpr Pixel kOpaqueBlack{0, 0, 0, kOpaque};

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kOs2MinHeaderSize = 16;
constexpr std::uint32_t kV2HeaderSize = 52;  // RGB masks inside the header
constexpr std::uint32_t kV3HeaderSize = 56;  // and the alpha mask
constexpr std::uint32_t kOs2V2HeaderSize = 64;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::size_t kMaskOffsetInHeader = 40;
constexpr std::size_t kMaskSize = 4;

enum Compression : std::uint32_t {
  kBiRgb = kBmpUncompressed,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  kOs2Huffman = 3,  // the same number in an OS/2 header
  kOs2Rle24 = 4,
  kBiAlphaBitfields = 6,
};

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits whatever its width.
class Channel {
 public:
  Channel() = default;
  explicit Channel(std::uint32_t mask)
      : mask_(mask),
        shift_(mask ? std::countr_zero(mask) : 0),
        bits_(mask ? std::bit_width(mask) - shift_ : 0) {}

  bool present() const { return mask_ != 0; }
  std::uint8_t extract(std::uint32_t value) const {
    if (!present()) return 0;
    const std::uint32_t v = (value & mask_) >> shift_;
    if (bits_ >= 8) return static_cast<std::uint8_t>(v >> (bits_ - 8));
    const std::uint32_t max = (1U << bits_) - 1;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }

 private:
  std::uint32_t mask_ = 0;
  int shift_ = 0;
  int bits_ = 0;
};

struct Masks {
  Channel r, g, b, a;
};

struct BmpHeader {
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative when the rows run top-down
  int bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colorsUsed = 0;
  std::size_t paletteStart = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t pixelOffset = 0;
  Masks masks;
};

bool IsOs2Header(std::uint32_t size) {
  return size == kOs2V2HeaderSize || (size >= kOs2MinHeaderSize && size < kBmpInfoHeaderSize);
}

Masks DefaultMasks(int bitCount) {
  if (bitCount == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()};
  return {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel()};
}

bool HasMaskFields(std::uint32_t compression) {
  return compression == kBiBitfields || compression == kBiAlphaBitfields;
}

// The masks, which sit in the larger headers and right after a plain BITMAPINFOHEADER.
bool ReadMasks(std::span<const std::uint8_t> bytes, BmpHeader& h) {
  const std::size_t headerStart = kBmpFileHeaderSize;
  h.masks = DefaultMasks(h.bitCount);
  const bool inHeader = h.headerSize >= kV2HeaderSize;
  if (!HasMaskFields(h.compression) && h.headerSize < kV4HeaderSize) return true;
  ByteReader r(bytes, headerStart + kMaskOffsetInHeader);
  const std::size_t count = h.compression == kBiAlphaBitfields || h.headerSize >= kV3HeaderSize ? 4 : 3;
  const std::uint32_t red = r.u32();
  const std::uint32_t green = r.u32();
  const std::uint32_t blue = r.u32();
  const std::uint32_t alpha = count == 4 ? r.u32() : 0;
  if (r.failed()) return false;
  if (HasMaskFields(h.compression)) h.masks = {Channel(red), Channel(green), Channel(blue), Channel()};
  // An alpha channel only where the header says so in its own field; other 32-bit files often carry
  // junk in the fourth byte.
  const bool alphaField = h.headerSize >= kV4HeaderSize || h.compression == kBiAlphaBitfields;
  if (alphaField && (h.bitCount == 16 || h.bitCount == 32)) h.masks.a = Channel(alpha);
  if (!inHeader) h.paletteStart += count * kMaskSize;
  return true;
}

bool ReadCoreHeader(ByteReader& r, BmpHeader& h) {
  h.width = r.u16();
  h.height = r.u16();
  r.u16();  // planes
  h.bitCount = r.u16();
  h.paletteEntrySize = 3;
  return !r.failed();
}

bool ReadInfoHeader(ByteReader& r, BmpHeader& h) {
  h.width = r.i32();
  h.height = r.i32();
  r.u16();  // planes
  h.bitCount = r.u16();
  const auto field = [&](std::size_t end) { return h.headerSize >= end ? r.u32() : 0; };
  h.compression = field(20);
  field(24);  // image size
  field(28);  // horizontal resolution
  field(32);  // vertical resolution
  h.colorsUsed = field(36);
  if (IsOs2Header(h.headerSize) && (h.compression == kOs2Huffman || h.compression == kOs2Rle24)) return false;
  return !r.failed();
}

bool ValidDepth(const BmpHeader& h) {
  switch (h.compression) {
    case kBiRgb:
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
             h.bitCount == 32;
    case kBiRle8: return h.bitCount == 8 && h.height > 0;
    case kBiRle4: return h.bitCount == 4 && h.height > 0;
    case kBiBitfields:
    case kBiAlphaBitfields: return h.bitCount == 16 || h.bitCount == 32;
    default: return false;
  }
}

// The header is read from the file's first bytes alone; where its fields point is checked against
// the whole file's size, which may be larger than the bytes at hand.
std::optional<BmpHeader> ReadBmpHeader(std::span<const std::uint8_t> bytes, std::uint64_t fileSize) {
  ByteReader r(bytes, 2);
  r.skip(8);  // file size and reserved words, which writers fill in carelessly
  BmpHeader h;
  h.pixelOffset = r.u32();
  h.headerSize = r.u32();
  if (r.failed() || h.headerSize < kCoreHeaderSize || h.headerSize > kV5HeaderSize) return std::nullopt;
  if (!r.has(h.headerSize - 4)) return std::nullopt;
  const bool ok = h.headerSize == kCoreHeaderSize ? ReadCoreHeader(r, h) : ReadInfoHeader(r, h);
  if (!ok || !ValidDepth(h)) return std::nullopt;
  h.paletteStart = kBmpFileHeaderSize + h.headerSize;
  if (!ReadMasks(bytes, h)) return std::nullopt;
  if (h.pixelOffset < h.paletteStart || h.pixelOffset > fileSize) return std::nullopt;
  const std::int64_t rows = h.height < 0 ? -h.height : h.height;
  if (!AcceptableSize(static_cast<std::uint64_t>(std::max<std::int64_t>(h.width, 0)),
                      static_cast<std::uint64_t>(rows))) {
    return std::nullopt;
  }
  return h;
}

using Palette = std::array<Pixel, 256>;

// Palettes may be shorter than the depth allows; the missing entries are black.
Palette ReadPalette(std::span<const std::uint8_t> bytes, const BmpHeader& h) {
  Palette palette;
  palette.fill(kOpaqueBlack);
  if (h.bitCount > 8) return palette;
  const std::size_t full = std::size_t{1} << h.bitCount;
  const std::size_t declared = h.colorsUsed != 0 && h.colorsUsed < full ? h.colorsUsed : full;
  const std::size_t room = (h.pixelOffset - h.paletteStart) / h.paletteEntrySize;
  const std::size_t count = std::min(declared, room);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + h.paletteStart + i * h.paletteEntrySize;
    palette[i] = Pixel{e[2], e[1], e[0], kOpaque};
  }
  return palette;
}

struct RowDecoder {
  const BmpHeader& header;
  const Palette& palette;

  Pixel indexed(std::span<const std::uint8_t> row, int x) const {
    const int bits = header.bitCount;
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
    const int shift = 8 - bits - static_cast<int>(bit % 8);
    return palette[(row[bit / 8] >> shift) & ((1 << bits) - 1)];
  }

  Pixel masked(std::uint32_t v) const {
    const Masks& m = header.masks;
    return {m.r.extract(v), m.g.extract(v), m.b.extract(v), m.a.present() ? m.a.extract(v) : kOpaque};
  }

  Pixel at(std::span<const std::uint8_t> row, int x) const {
    const std::size_t i = static_cast<std::size_t>(x);
    switch (header.bitCount) {
      case 16: return masked(static_cast<std::uint32_t>(row[i * 2] | (row[i * 2 + 1] << 8)));
      case 24: return {row[i * 3 + 2], row[i * 3 + 1], row[i * 3], kOpaque};
      case 32:
        return masked(static_cast<std::uint32_t>(row[i * 4]) |
                      static_cast<std::uint32_t>(row[i * 4 + 1]) << 8 |
                      static_cast<std::uint32_t>(row[i * 4 + 2]) << 16 |
                      static_cast<std::uint32_t>(row[i * 4 + 3]) << 24);
      default: return indexed(row, x);
    }
  }
};

// A file whose alpha mask is set but whose alpha bytes are all zero was written by a program that
// ignores alpha; showing it invisible would help nobody.
void OpaqueIfAllTransparent(Bitmap& bitmap) {
  auto& pixels = bitmap.pixels();
  if (std::all_of(pixels.begin(), pixels.end(), [](const Pixel& p) { return p.a == 0; })) {
    for (Pixel& p : pixels) p.a = kOpaque;
  }
}

std::uint64_t RowStride(const BmpHeader& h) { return (static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32 * 4; }
std::uint64_t RowBytes(const BmpHeader& h) { return (static_cast<std::uint64_t>(h.width) * h.bitCount + 7) / 8; }

// The last row's padding is often left off; the pixels themselves must all be there.
bool RowsPresent(std::uint64_t fileSize, const BmpHeader& h) {
  const std::uint64_t rows = static_cast<std::uint64_t>(h.height < 0 ? -h.height : h.height);
  return RowStride(h) * (rows - 1) + RowBytes(h) <= fileSize - h.pixelOffset;
}

bool RunLengthCoded(const BmpHeader& h) { return h.compression == kBiRle4 || h.compression == kBiRle8; }

std::optional<Bitmap> DecodeBmpRows(std::span<const std::uint8_t> bytes, const BmpHeader& h) {
  const auto width = static_cast<int>(h.width);
  const auto height = static_cast<int>(h.height < 0 ? -h.height : h.height);
  const std::uint64_t stride = RowStride(h);
  const std::uint64_t lastRow = RowBytes(h);
  if (!RowsPresent(bytes.size(), h)) return std::nullopt;
  const Palette palette = ReadPalette(bytes, h);
  const RowDecoder decoder{h, palette};
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    const auto row = bytes.subspan(h.pixelOffset + static_cast<std::size_t>(stride) * y, lastRow);
    const int targetY = h.height < 0 ? y : height - 1 - y;
    if (h.bitCount == 24) {
      // The program's own pictures: a straight copy of each row, without a branch per pixel.
      Pixel* out = bitmap.pixels().data() + static_cast<std::size_t>(targetY) * static_cast<std::size_t>(width);
      const std::uint8_t* in = row.data();
      for (int x = 0; x < width; ++x, in += 3) out[x] = Pixel{in[2], in[1], in[0], kOpaque};
      continue;
    }
    for (int x = 0; x < width; ++x) bitmap.set(x, targetY, decoder.at(row, x));
  }
  if (h.masks.a.present()) OpaqueIfAllTransparent(bitmap);
  return bitmap;
}

// Run-length data: pixels the runs skip (by a delta or an early end of line) stay transparent.
class RleDecoder {
 public:
  RleDecoder(const BmpHeader& h, const Palette& palette)
      : palette_(palette),
        nibbles_(h.bitCount == 4),
        bitmap_(static_cast<int>(h.width), static_cast<int>(h.height), kTransparent) {}

  std::optional<Bitmap> decode(ByteReader& r) {
    while (y_ < bitmap_.height()) {
      const std::uint8_t count = r.u8();
      const std::uint8_t value = r.u8();
      if (r.failed()) return std::nullopt;
      if (count > 0) {
        run(count, value);
      } else if (!escape(value, r)) {
        return std::nullopt;
      } else if (finished_) {
        break;
      }
    }
    return std::move(bitmap_);
  }

 private:
  static constexpr std::uint8_t kEndOfLine = 0;
  static constexpr std::uint8_t kEndOfBitmap = 1;
  static constexpr std::uint8_t kDelta = 2;

  std::uint8_t indexOf(std::uint8_t byte, int i) const {
    if (!nibbles_) return byte;
    return static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }

  void put(int offset, std::uint8_t index) {
    const int x = x_ + offset;
    if (x < bitmap_.width()) bitmap_.set(x, bitmap_.height() - 1 - y_, palette_[index]);
  }

  // x stops at the width so that long runs on a narrow picture cannot overflow it.
  void advance(int n) { x_ = std::min(x_ + n, bitmap_.width()); }

  void run(int count, std::uint8_t value) {
    for (int i = 0; i < count && x_ + i < bitmap_.width(); ++i) put(i, indexOf(value, i));
    advance(count);
  }

  bool absolute(int count, ByteReader& r) {
    const std::size_t bytes =
        nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : static_cast<std::size_t>(count);
    const auto data = r.take(bytes + bytes % 2);  // padded to a 16-bit boundary
    if (r.failed()) return false;
    for (int i = 0; i < count && x_ + i < bitmap_.width(); ++i) {
      put(i, indexOf(data[nibbles_ ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i)], i));
    }
    advance(count);
    return true;
  }

  bool escape(std::uint8_t code, ByteReader& r) {
    switch (code) {
      case kEndOfLine:
        x_ = 0;
        ++y_;
        return true;
      case kEndOfBitmap: finished_ = true; return true;
      case kDelta: {
        const std::uint8_t dx = r.u8();
        const std::uint8_t dy = r.u8();
        advance(dx);
        y_ += dy;
        return !r.failed();
      }
      default: return absolute(code, r);
    }
  }

  const Palette& palette_;
  bool nibbles_;
  Bitmap bitmap_;
  int x_ = 0;
  int y_ = 0;  // counted from the bottom row
  bool finished_ = false;
};

std::optional<Bitmap> DecodeBmpRle(std::span<const std::uint8_t> bytes, const BmpHeader& h) {
  const std::uint64_t pixels = static_cast<std::uint64_t>(h.width) * static_cast<std::uint64_t>(h.height);
  // A run codes at most 255 pixels in two bytes; skips (a delta, an early end of line or of the
  // picture) can leave any number out.
  if (!DataCanCover(bytes.size() - h.pixelOffset, pixels)) return std::nullopt;
  const Palette palette = ReadPalette(bytes, h);
  ByteReader r(bytes, h.pixelOffset);
  return RleDecoder(h, palette).decode(r);
}

}  // namespace

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes) {
  if (!StartsWith(bytes, "BM")) return std::nullopt;
  const std::optional<BmpHeader> header = ReadBmpHeader(bytes, bytes.size());
  if (!header) return std::nullopt;
  if (RunLengthCoded(*header)) return DecodeBmpRle(bytes, *header);
  return DecodeBmpRows(bytes, *header);
}

// Rows of plain or masked pixels decode whenever the header is sound and they are all there; only
// run-length data can turn out damaged half-way.
bool BmpSurelyDecodes(std::span<const std::uint8_t> bytes) { return BmpHeadSurelyDecodes(bytes, bytes.size()); }

bool BmpHeadSurelyDecodes(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
  static_assert(kBmpHeadSize >= kBmpFileHeaderSize + kV5HeaderSize, "the largest header lies in the head");
  // A head cut shorter than the file would refuse a header that the whole file holds.
  if (head.size() > fileSize || (head.size() < fileSize && head.size() < kBmpHeadSize)) return false;
  if (!StartsWith(head, "BM")) return false;
  const std::optional<BmpHeader> header = ReadBmpHeader(head, fileSize);
  return header && !RunLengthCoded(*header) && RowsPresent(fileSize, *header);
}

}  // namespace alm::gfx
