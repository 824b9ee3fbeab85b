/*
 * Decodes BMP and GIF pictures from bytes into Bitmaps, hands bytes with the JPEG signature to
 * DecodeJpeg, and writes a Bitmap out as a 24-bit BMP. DecodePicture picks a decoder by the
 * leading signature. For BMP, ReadBmpHeader checks the headers, masks, palette position and size,
 * then either RowDecoder reads each stored row or RleDecoder expands the runs. For GIF, the block
 * loop reads the screen and any graphic control, ReadFrame turns the first image's LZW data into
 * colour indices, and Compose paints them onto a transparent canvas. Every field read goes through
 * ByteReader, and malformed input ends in nullopt.
 */
#include "ui/picture_io.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

namespace alm::ui {
namespace {

// Pictures larger than this are refused before anything is allocated for them.
constexpr std::uint64_t kMaxPixels = 64ULL * 1024 * 1024;
// Alpha for pixels the file stores as fully visible.
constexpr std::uint8_t kOpaque = 255;
constexpr Pixel kTransparent{0, 0, 0, 0};
constexpr Pixel kBlack{0, 0, 0, kOpaque};

// Each side is limited on its own before the product is taken, so the product stays below 2^52 and
// cannot wrap; for example 8192 × 8192 is exactly kMaxPixels and passes, while 8193 × 8192 is
// refused.
bool AcceptableSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxPixels && height <= kMaxPixels &&
         width * height <= kMaxPixels;
}

// Little-endian reads that never go past the bytes: a read past the end gives 0 and marks the
// reader failed, so parsers check once after a group of fields.
class ByteReader {
 public:
  // pos lets a reader start partway in, for instance at a header field or at the pixel data.
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t pos = 0) : bytes_(bytes), pos_(pos) {}

  // The first test keeps the subtraction from wrapping should pos ever be past the end.
  bool has(std::size_t n) const { return pos_ <= bytes_.size() && n <= bytes_.size() - pos_; }
  bool failed() const { return failed_; }
  std::size_t pos() const { return pos_; }

  // A failed read also moves pos to the end, so every later read fails too and yields 0.
  std::uint8_t u8() { return has(1) ? bytes_[pos_++] : fail(); }
  std::uint16_t u16() {
    // The low byte is read in its own statement so that the two reads happen in file order; both
    // reads inside one expression would have no guaranteed order.
    const std::uint16_t lo = u8();
    return static_cast<std::uint16_t>(lo | (u8() << 8));
  }
  std::uint32_t u32() {
    const std::uint32_t lo = u16();
    return lo | (static_cast<std::uint32_t>(u16()) << 16);
  }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  std::span<const std::uint8_t> take(std::size_t n) {
    if (!has(n)) {
      fail();
      return {};
    }
    const auto out = bytes_.subspan(pos_, n);
    pos_ += n;
    return out;
  }
  // A skip past the end fails the reader the same way a read does.
  void skip(std::size_t n) { take(n); }

 private:
  std::uint8_t fail() {
    failed_ = true;
    pos_ = bytes_.size();
    return 0;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_;
  bool failed_ = false;
};

// Compares byte by byte, so signatures with bytes above 0x7F match no matter whether char is
// signed.
bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
  return bytes.size() >= signature.size() &&
         std::equal(signature.begin(), signature.end(), bytes.begin(),
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// ============================================================================================
// BMP
// ============================================================================================

constexpr std::size_t kFileHeaderSize = 14;
// A header's size tells its kind; these are the sizes the parser tells apart.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kOs2MinHeaderSize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV2HeaderSize = 52;  // RGB masks inside the header
constexpr std::uint32_t kV3HeaderSize = 56;  // and the alpha mask
constexpr std::uint32_t kOs2V2HeaderSize = 64;
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
constexpr std::size_t kMaskOffsetInHeader = 40;
constexpr std::size_t kMaskSize = 4;

enum Compression : std::uint32_t {
  kBiRgb = 0,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  // The same value as kBiBitfields, so it can only be told apart by also checking IsOs2Header.
  kOs2Huffman = 3,  // the same number in an OS/2 header
  kOs2Rle24 = 4,
  kBiAlphaBitfields = 6,
};

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits whatever its width.
class Channel {
 public:
  Channel() = default;
  // shift is the mask's lowest set bit and bits its width; for 0x03E0 that is shift 5 and bits 5.
  explicit Channel(std::uint32_t mask)
      : mask_(mask),
        shift_(mask ? std::countr_zero(mask) : 0),
        bits_(mask ? std::bit_width(mask) - shift_ : 0) {}

  bool present() const { return mask_ != 0; }
  std::uint8_t extract(std::uint32_t value) const {
    if (!present()) return 0;
    const std::uint32_t v = (value & mask_) >> shift_;
    // Channels of 8 bits or more keep their top 8 bits; a 10-bit channel is shifted right by 2.
    if (bits_ >= 8) return static_cast<std::uint8_t>(v >> (bits_ - 8));
    const std::uint32_t max = (1U << bits_) - 1;
    // Narrow channels are stretched to 0–255 with rounding: for a 5-bit value of 16 this is
    // (16·255 + 15) / 31 = 132, and 31 gives 255.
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
  // The other fields are filled from the info or core header; width is refused later unless
  // positive.
  std::int64_t height = 0;  // negative when the rows run top-down
  int bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t colorsUsed = 0;
  // Starts right after the header and moves on by 12 or 16 bytes when the masks follow a plain
  // 40-byte header.
  std::size_t paletteStart = 0;
  std::size_t paletteEntrySize = 4;
  std::size_t pixelOffset = 0;
  Masks masks;
};

// 64-byte headers and any size from 16 up to, but not including, 40 are treated as OS/2.
bool IsOs2Header(std::uint32_t size) {
  return size == kOs2V2HeaderSize || (size >= kOs2MinHeaderSize && size < kInfoHeaderSize);
}

// Without mask fields, 16-bit pixels are 5-5-5 and 32-bit pixels are 8-8-8 with the top byte
// ignored.
Masks DefaultMasks(int bitCount) {
  if (bitCount == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F), Channel()};
  return {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF), Channel()};
}

bool HasMaskFields(std::uint32_t compression) {
  return compression == kBiBitfields || compression == kBiAlphaBitfields;
}

// The masks, which sit in the larger headers and right after a plain BITMAPINFOHEADER.
bool ReadMasks(std::span<const std::uint8_t> bytes, BmpHeader& h) {
  // The masks are always counted from the start of the header, 14 bytes into the file.
  const std::size_t headerStart = kFileHeaderSize;
  h.masks = DefaultMasks(h.bitCount);
  const bool inHeader = h.headerSize >= kV2HeaderSize;
  // Without mask fields, only headers of V4 size or larger have anything to read here: their alpha
  // mask.
  if (!HasMaskFields(h.compression) && h.headerSize < kV4HeaderSize) return true;
  ByteReader r(bytes, headerStart + kMaskOffsetInHeader);
  // Three masks follow a plain header; four when the compression names alpha or the header is
  // large enough to hold the alpha mask.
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
  // Masks that sat after the header push the palette along; for BI_BITFIELDS with a 40-byte header
  // that is 12 bytes, so it starts at 66.
  if (!inHeader) h.paletteStart += count * kMaskSize;
  return true;
}

// The core header has 16-bit, unsigned sizes, so its rows are always bottom-up.
bool ReadCoreHeader(ByteReader& r, BmpHeader& h) {
  h.width = r.u16();
  h.height = r.u16();
  r.u16();  // planes
  h.bitCount = r.u16();
  // Core-header palettes store three bytes per colour, with no fourth byte.
  h.paletteEntrySize = 3;
  return !r.failed();
}

bool ReadInfoHeader(ByteReader& r, BmpHeader& h) {
  h.width = r.i32();
  h.height = r.i32();
  r.u16();  // planes
  h.bitCount = r.u16();
  // Reads a field only when the header reaches the given end offset, so a 16-byte OS/2 header
  // stops after bitCount and leaves compression at BI_RGB.
  const auto field = [&](std::size_t end) { return h.headerSize >= end ? r.u32() : 0; };
  h.compression = field(20);
  field(24);  // image size
  field(28);  // horizontal resolution
  field(32);  // vertical resolution
  h.colorsUsed = field(36);
  // Codes 3 and 4 mean Huffman or 24-bit RLE in OS/2 headers, which are not decoded, so those are
  // refused here.
  if (IsOs2Header(h.headerSize) && (h.compression == kOs2Huffman || h.compression == kOs2Rle24)) return false;
  return !r.failed();
}

// Matches depth to compression; any other pairing, or an unknown compression, is refused.
bool ValidDepth(const BmpHeader& h) {
  switch (h.compression) {
    case kBiRgb:
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 || h.bitCount == 24 ||
             h.bitCount == 32;
    // Run-length data is only accepted bottom-up, so the RLE decoder can count rows up from the
    // bottom.
    case kBiRle8: return h.bitCount == 8 && h.height > 0;
    case kBiRle4: return h.bitCount == 4 && h.height > 0;
    case kBiBitfields:
    case kBiAlphaBitfields: return h.bitCount == 16 || h.bitCount == 32;
    default: return false;
  }
}

std::optional<BmpHeader> ReadBmpHeader(std::span<const std::uint8_t> bytes) {
  // Reading starts after the two signature bytes.
  ByteReader r(bytes, 2);
  r.skip(8);  // file size and reserved words, which writers fill in carelessly
  BmpHeader h;
  // Bytes 10–13 give the pixel data offset and 14–17 the header size.
  h.pixelOffset = r.u32();
  h.headerSize = r.u32();
  if (r.failed() || h.headerSize < kCoreHeaderSize || h.headerSize > kV5HeaderSize) return std::nullopt;
  // Four of the header's bytes were the size just read; the rest must all be present before any
  // field is parsed.
  if (!r.has(h.headerSize - 4)) return std::nullopt;
  const bool ok = h.headerSize == kCoreHeaderSize ? ReadCoreHeader(r, h) : ReadInfoHeader(r, h);
  if (!ok || !ValidDepth(h)) return std::nullopt;
  // The palette starts by default right after the file header and the info header.
  h.paletteStart = kFileHeaderSize + h.headerSize;
  if (!ReadMasks(bytes, h)) return std::nullopt;
  // The pixel offset must fall between the end of the palette area and the end of the file, which
  // also keeps palette reads within the bytes.
  if (h.pixelOffset < h.paletteStart || h.pixelOffset > bytes.size()) return std::nullopt;
  // A negative height is flipped here only for the size check; the sign still tells the decoder
  // the row order.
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
  palette.fill(kBlack);
  if (h.bitCount > 8) return palette;
  // full is the colour count the depth allows, for instance 16 at 4 bits.
  const std::size_t full = std::size_t{1} << h.bitCount;
  // A colorsUsed of 0, or one at or above that depth's full count, means the full count.
  const std::size_t declared = h.colorsUsed != 0 && h.colorsUsed < full ? h.colorsUsed : full;
  // Entries are also limited to those that fit before the pixel data; any beyond are left black.
  const std::size_t room = (h.pixelOffset - h.paletteStart) / h.paletteEntrySize;
  const std::size_t count = std::min(declared, room);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + h.paletteStart + i * h.paletteEntrySize;
    // Entries are stored blue, green, red; the fourth byte of 4-byte entries is ignored and
    // palette colours are always opaque.
    palette[i] = Pixel{e[2], e[1], e[0], kOpaque};
  }
  return palette;
}

// Turns one stored row into pixels; it holds references, so the header and palette must outlive
// it.
struct RowDecoder {
  const BmpHeader& header;
  const Palette& palette;

  Pixel indexed(std::span<const std::uint8_t> row, int x) const {
    const int bits = header.bitCount;
    const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
    // Pixels are packed from the high bit of each byte down: at 4 bits, x = 2 is the high nibble
    // of byte 1 (shift 4) and x = 3 its low nibble (shift 0).
    const int shift = 8 - bits - static_cast<int>(bit % 8);
    return palette[(row[bit / 8] >> shift) & ((1 << bits) - 1)];
  }

  Pixel masked(std::uint32_t v) const {
    const Masks& m = header.masks;
    // Pixels are opaque unless an alpha mask was set up by ReadMasks.
    return {m.r.extract(v), m.g.extract(v), m.b.extract(v), m.a.present() ? m.a.extract(v) : kOpaque};
  }

  Pixel at(std::span<const std::uint8_t> row, int x) const {
    const std::size_t i = static_cast<std::size_t>(x);
    switch (header.bitCount) {
      // 16-bit pixels are little-endian words split up by the masks.
      case 16: return masked(static_cast<std::uint32_t>(row[i * 2] | (row[i * 2 + 1] << 8)));
      // 24-bit pixels are stored blue, green, red and ignore the masks.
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

// Width and height fit in int because AcceptableSize limited them to 2^26.
std::optional<Bitmap> DecodeBmpRows(std::span<const std::uint8_t> bytes, const BmpHeader& h) {
  const auto width = static_cast<int>(h.width);
  const auto height = static_cast<int>(h.height < 0 ? -h.height : h.height);
  // Rows are padded to 4 bytes: a 3-pixel 24-bit row holds 9 bytes of pixels and takes up 12.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * h.bitCount + 31) / 32 * 4;
  const std::uint64_t lastRow = (static_cast<std::uint64_t>(width) * h.bitCount + 7) / 8;
  // The last row's padding is often left off; the pixels themselves must all be there.
  if (stride * (height - 1) + lastRow > bytes.size() - h.pixelOffset) return std::nullopt;
  const Palette palette = ReadPalette(bytes, h);
  const RowDecoder decoder{h, palette};
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    const auto row = bytes.subspan(h.pixelOffset + static_cast<std::size_t>(stride) * y, lastRow);
    // Bottom-up files store their last row first, so row 0 of the data goes to the bottom of the
    // bitmap.
    const int targetY = h.height < 0 ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) bitmap.set(x, targetY, decoder.at(row, x));
  }
  // Only files given an alpha mask can come out all transparent.
  if (h.masks.a.present()) OpaqueIfAllTransparent(bitmap);
  return bitmap;
}

// Run-length data: pixels the runs skip (by a delta or an early end of line) stay transparent.
class RleDecoder {
 public:
  // Starts fully transparent so that pixels the runs never reach stay see-through.
  RleDecoder(const BmpHeader& h, const Palette& palette)
      : palette_(palette),
        nibbles_(h.bitCount == 4),
        bitmap_(static_cast<int>(h.width), static_cast<int>(h.height), kTransparent) {}

  // Reads two-byte commands: a nonzero first byte is a run of that many pixels, a zero first byte
  // starts an escape.
  std::optional<Bitmap> decode(ByteReader& r) {
    // The loop also stops once line ends or deltas have moved past the top row.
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
    // Reaching this point without an end-of-bitmap code is still a success; only data ending
    // partway through a command fails.
    return std::move(bitmap_);
  }

 private:
  static constexpr std::uint8_t kEndOfLine = 0;
  static constexpr std::uint8_t kEndOfBitmap = 1;
  static constexpr std::uint8_t kDelta = 2;

  // With 4 bits per index, even positions use the high nibble and odd ones the low, so a run
  // repeats two colours in turn.
  std::uint8_t indexOf(std::uint8_t byte, int i) const {
    if (!nibbles_) return byte;
    return static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }

  void put(int offset, std::uint8_t index) {
    const int x = x_ + offset;
    // Rows are counted from the bottom, so row y_ maps to bitmap row height − 1 − y_.
    if (x < bitmap_.width()) bitmap_.set(x, bitmap_.height() - 1 - y_, palette_[index]);
  }

  // x stops at the width so that long runs on a narrow picture cannot overflow it.
  void advance(int n) { x_ = std::min(x_ + n, bitmap_.width()); }

  // Pixels past the right edge are dropped, but x still moves on, up to the width.
  void run(int count, std::uint8_t value) {
    for (int i = 0; i < count && x_ + i < bitmap_.width(); ++i) put(i, indexOf(value, i));
    advance(count);
  }

  bool absolute(int count, ByteReader& r) {
    const std::size_t bytes =
        nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : static_cast<std::size_t>(count);
    // Four-bit absolute runs of 5 pixels take 3 bytes, padded to 4, so reading goes on at the next
    // command.
    const auto data = r.take(bytes + bytes % 2);  // padded to a 16-bit boundary
    if (r.failed()) return false;
    for (int i = 0; i < count && x_ + i < bitmap_.width(); ++i) {
      put(i, indexOf(data[nibbles_ ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i)], i));
    }
    advance(count);
    return true;
  }

  // Escape codes 0–2 steer the position; any other value is the length of an absolute run.
  bool escape(std::uint8_t code, ByteReader& r) {
    switch (code) {
      case kEndOfLine:
        // An end of line starts the next row up; the rest of the current row stays transparent.
        x_ = 0;
        ++y_;
        return true;
      case kEndOfBitmap: finished_ = true; return true;
      case kDelta: {
        const std::uint8_t dx = r.u8();
        const std::uint8_t dy = r.u8();
        // A delta moves right, clamped at the width, and up by dy rows, which may go past the top
        // and end the loop.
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

// The palette is a local that outlives the decoder, which holds a reference to it.
std::optional<Bitmap> DecodeBmpRle(std::span<const std::uint8_t> bytes, const BmpHeader& h) {
  const Palette palette = ReadPalette(bytes, h);
  ByteReader r(bytes, h.pixelOffset);
  return RleDecoder(h, palette).decode(r);
}

// ============================================================================================
// GIF
// ============================================================================================

constexpr std::size_t kGifSignatureSize = 6;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kColorTableFlag = 0x80;
constexpr std::uint8_t kColorTableSizeBits = 0x07;
constexpr std::uint8_t kInterlaceFlag = 0x40;
constexpr std::uint8_t kTransparencyFlag = 0x01;
constexpr std::size_t kGraphicControlSize = 4;
constexpr int kMinLzwCodeSize = 2;
constexpr int kMaxLzwCodeSize = 8;
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

using ColorTable = std::vector<Pixel>;

ColorTable ReadColorTable(ByteReader& r, std::uint8_t packed) {
  // The low three bits give the size as a power of two, counted from 2: 7 gives 256 entries, or
  // 768 bytes.
  const std::size_t count = std::size_t{2} << (packed & kColorTableSizeBits);
  const auto data = r.take(count * 3);
  ColorTable table;
  // A table cut short comes back empty, and the reader is left failed.
  if (r.failed()) return table;
  for (std::size_t i = 0; i < count; ++i)
    table.push_back({data[i * 3], data[i * 3 + 1], data[i * 3 + 2], kOpaque});
  return table;
}

// The data sub-blocks that follow an extension or an image, joined.
bool ReadSubBlocks(ByteReader& r, std::vector<std::uint8_t>& out) {
  // Each sub-block starts with its length; a zero length ends the sequence.
  for (;;) {
    const std::uint8_t size = r.u8();
    if (r.failed()) return false;
    if (size == 0) return true;
    const auto block = r.take(size);
    if (r.failed()) return false;
    out.insert(out.end(), block.begin(), block.end());
  }
}

// Codes are packed from the least significant bit up.
class BitReader {
 public:
  // Holds up to 7 leftover bits plus one new byte, which is enough for the 12-bit codes.
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}
  // -1 when the data has run out.
  int read(int bits) {
    while (count_ < bits) {
      if (pos_ >= data_.size()) return -1;
      buffer_ |= static_cast<std::uint32_t>(data_[pos_++]) << count_;
      count_ += 8;
    }
    // Takes the lowest bits first, so a 3-bit code read from 0b10110101 is 0b101 = 5.
    const int code = static_cast<int>(buffer_ & ((1U << bits) - 1));
    buffer_ >>= bits;
    count_ -= bits;
    return code;
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

class LzwDecoder {
 public:
  LzwDecoder(int minCodeSize, std::size_t pixelCount)
      : minCodeSize_(minCodeSize), clear_(1 << minCodeSize), end_(clear_ + 1), pixelCount_(pixelCount) {
    for (int i = 0; i < clear_; ++i) suffix_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    reset();
  }

  // The colour indices; nullopt when the data is corrupt or ends before every pixel is there.
  std::optional<std::vector<std::uint8_t>> decode(std::span<const std::uint8_t> data) {
    // Decoding stops once every pixel is there, ignoring any codes after that.
    out_.reserve(pixelCount_);
    BitReader bits(data);
    while (out_.size() < pixelCount_) {
      const int code = bits.read(codeSize_);
      // An end code, or data that runs out, stops decoding; whether it is enough is checked below.
      if (code < 0 || code == end_) break;
      if (code == clear_) {
        reset();
      } else if (!step(code)) {
        return std::nullopt;
      }
    }
    // A frame that ends early is refused, not padded.
    if (out_.size() < pixelCount_) return std::nullopt;
    return std::move(out_);
  }

 private:
  // After a reset, with a minimum size of 2, codes are 3 bits wide and the next new code is 6.
  void reset() {
    codeSize_ = minCodeSize_ + 1;
    next_ = end_ + 1;
    previous_ = -1;
  }

  bool step(int code) {
    if (previous_ < 0) {
      // The first code after a reset must be a single colour, since the table has nothing else
      // yet.
      if (code >= clear_) return false;
      emit(code);
      previous_ = code;
      return true;
    }
    // Codes not yet in the table are refused, and so is the next code when the table is already
    // full.
    if (code > next_ || (code == next_ && next_ >= kMaxCodes)) return false;
    // The one code the encoder can send before the decoder has it: the previous string plus its own
    // first colour.
    const std::uint8_t first = code == next_ ? firstOf(previous_) : firstOf(code);
    // That string is the previous string plus its own first colour, so it is written out from the
    // previous code plus one more pixel.
    if (code == next_) {
      emit(previous_);
      put(first);
    } else {
      emit(code);
    }
    addCode(first);
    previous_ = code;
    return true;
  }

  void addCode(std::uint8_t first) {
    // A full table stays as it is until the encoder sends a clear code.
    if (next_ >= kMaxCodes) return;
    prefix_[static_cast<std::size_t>(next_)] = static_cast<std::uint16_t>(previous_);
    suffix_[static_cast<std::size_t>(next_)] = first;
    ++next_;
    // The width grows once the next code needs another bit: with codes 3 bits wide, it becomes 4
    // when next_ reaches 8, and it stops growing at 12.
    if (next_ == (1 << codeSize_) && codeSize_ < kMaxCodeBits) ++codeSize_;
  }

  // Follows prefixes back to a single colour, which is the string's first colour.
  std::uint8_t firstOf(int code) const {
    while (code >= clear_) code = prefix_[static_cast<std::size_t>(code)];
    return suffix_[static_cast<std::size_t>(code)];
  }

  void emit(int code) {
    std::size_t depth = 0;
    // Suffixes are collected last first while walking back, then written out in reverse to give
    // the string's order.
    for (; code >= clear_; code = prefix_[static_cast<std::size_t>(code)]) {
      stack_[depth++] = suffix_[static_cast<std::size_t>(code)];
    }
    stack_[depth++] = suffix_[static_cast<std::size_t>(code)];
    while (depth > 0) put(stack_[--depth]);
  }

  // Output is capped at the pixel count, so a long last string cannot grow past the frame.
  void put(std::uint8_t index) {
    if (out_.size() < pixelCount_) out_.push_back(index);
  }

  int minCodeSize_;
  int clear_;
  int end_;
  std::size_t pixelCount_;
  int codeSize_ = 0;
  int next_ = 0;
  int previous_ = -1;
  std::array<std::uint16_t, kMaxCodes> prefix_{};
  std::array<std::uint8_t, kMaxCodes> suffix_{};
  std::array<std::uint8_t, kMaxCodes + 1> stack_{};
  std::vector<std::uint8_t> out_;
};

// The most pixels an LZW stream of this many bytes can hold: the n-th code after a clear stands for
// at most n colours, and no code for more than the table holds. Refuses tiny files that claim huge
// frames before anything is allocated for them.
std::uint64_t MaxLzwPixels(std::size_t dataBytes, int minCodeSize) {
  // Every code takes at least minCodeSize + 1 bits, so this bounds how many codes the bytes can
  // hold.
  const std::uint64_t codes =
      static_cast<std::uint64_t>(dataBytes) * 8 / static_cast<std::uint64_t>(minCodeSize + 1);
  // For example, 3 bytes at a minimum size of 2 hold at most 8 codes and 8·9/2 = 36 pixels, so a
  // 10×10 frame with that data is refused.
  return codes < kMaxCodes ? codes * (codes + 1) / 2 : codes * kMaxCodes;
}

// One image's position on the logical screen, its own colour table if it has one, and its decoded
// colour indices in the order they were sent.
struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  ColorTable localTable;
  std::vector<std::uint8_t> indices;
};

// The order in which an interlaced image sends its rows: every eighth from 0, every eighth from 4,
// every fourth from 2, every second from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(height));
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  // With a height of 5 the rows come as 0, 4, 2, 1, 3.
  constexpr std::array<std::pair<int, int>, 4> kPasses = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
  for (const auto& [start, step] : kPasses) {
    for (int y = start; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

std::optional<GifFrame> ReadFrame(ByteReader& r) {
  GifFrame f;
  f.left = r.u16();
  f.top = r.u16();
  f.width = r.u16();
  f.height = r.u16();
  const std::uint8_t packed = r.u8();
  // The frame's own size is checked before its data is read or decoded.
  if (r.failed() ||
      !AcceptableSize(static_cast<std::uint64_t>(f.width), static_cast<std::uint64_t>(f.height))) {
    return std::nullopt;
  }
  f.interlaced = (packed & kInterlaceFlag) != 0;
  // A local table, when present, comes right after the image descriptor.
  if (packed & kColorTableFlag) f.localTable = ReadColorTable(r, packed);
  const int minCodeSize = r.u8();
  std::vector<std::uint8_t> data;
  if (r.failed() || minCodeSize < kMinLzwCodeSize || minCodeSize > kMaxLzwCodeSize ||
      !ReadSubBlocks(r, data)) {
    return std::nullopt;
  }
  const std::uint64_t pixels = static_cast<std::uint64_t>(f.width) * static_cast<std::uint64_t>(f.height);
  // Refuses frames whose data is too short to hold their pixels before the index vector is
  // reserved.
  if (pixels > MaxLzwPixels(data.size(), minCodeSize)) return std::nullopt;
  auto indices = LzwDecoder(minCodeSize, static_cast<std::size_t>(pixels)).decode(data);
  if (!indices) return std::nullopt;
  f.indices = std::move(*indices);
  return f;
}

struct GifState {
  int screenWidth = 0;
  int screenHeight = 0;
  ColorTable globalTable;
  // -1 means no transparent colour, and no byte index can equal it.
  int transparentIndex = -1;
};

void ReadGraphicControl(ByteReader& r, GifState& s) {
  std::vector<std::uint8_t> data;
  if (!ReadSubBlocks(r, data) || data.size() < kGraphicControlSize) return;
  // The fourth byte of the control block is the transparent index, used only when the flag bit in
  // its first byte is set.
  s.transparentIndex = (data[0] & kTransparencyFlag) ? data[3] : -1;
}

// A local table wins over the global one; with neither, there is nothing to colour the indices.
std::optional<Bitmap> Compose(const GifState& s, const GifFrame& f) {
  const ColorTable& table = f.localTable.empty() ? s.globalTable : f.localTable;
  if (table.empty()) return std::nullopt;
  // Some writers leave the logical screen at zero; the frame then sets the size.
  const int width = s.screenWidth > 0 ? s.screenWidth : f.left + f.width;
  const int height = s.screenHeight > 0 ? s.screenHeight : f.top + f.height;
  if (!AcceptableSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
    return std::nullopt;
  Bitmap canvas(width, height, kTransparent);
  const std::vector<int> rows = RowOrder(f.height, f.interlaced);
  for (int i = 0; i < f.height; ++i) {
    const std::uint8_t* line = f.indices.data() + static_cast<std::size_t>(i) * f.width;
    for (int x = 0; x < f.width; ++x) {
      // Transparent indices are skipped, leaving the canvas's transparent pixel.
      if (line[x] == s.transparentIndex) continue;
      // Indices are stored in transmission order, so i is mapped through RowOrder to the row it
      // belongs in; indices beyond the table are drawn black.
      canvas.plot(f.left + x, f.top + rows[static_cast<std::size_t>(i)],
                  line[x] < table.size() ? table[line[x]] : kBlack);
    }
  }
  return canvas;
}

}  // namespace

// Run-length compressions go to the RLE decoder; every other accepted compression is stored as
// rows.
std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes) {
  if (!StartsWith(bytes, "BM")) return std::nullopt;
  const std::optional<BmpHeader> header = ReadBmpHeader(bytes);
  if (!header) return std::nullopt;
  if (header->compression == kBiRle4 || header->compression == kBiRle8) return DecodeBmpRle(bytes, *header);
  return DecodeBmpRows(bytes, *header);
}

// Only the first image is decoded; later frames of an animation are never read.
std::optional<Bitmap> DecodeGif(std::span<const std::uint8_t> bytes) {
  if (!StartsWith(bytes, "GIF87a") && !StartsWith(bytes, "GIF89a")) return std::nullopt;
  ByteReader r(bytes, kGifSignatureSize);
  GifState state;
  state.screenWidth = r.u16();
  state.screenHeight = r.u16();
  const std::uint8_t packed = r.u8();
  // The packed byte is read before these two, but the colour table that it may announce comes
  // after them.
  r.skip(2);  // background colour and aspect ratio
  if (packed & kColorTableFlag) state.globalTable = ReadColorTable(r, packed);
  while (!r.failed()) {
    const std::uint8_t block = r.u8();
    // Reaching the trailer, or the end of the bytes, before any image gives no picture.
    if (r.failed() || block == kTrailer) return std::nullopt;  // no image at all
    if (block == kImageSeparator) {
      const std::optional<GifFrame> frame = ReadFrame(r);
      return frame ? Compose(state, *frame) : std::nullopt;
    }
    // Only extensions may come between the header and the image; any other block is refused.
    if (block != kExtensionIntroducer) return std::nullopt;
    const std::uint8_t label = r.u8();
    if (label == kGraphicControlLabel) {
      ReadGraphicControl(r, state);
    } else {
      std::vector<std::uint8_t> ignored;
      ReadSubBlocks(r, ignored);
    }
  }
  return std::nullopt;
}

// Chooses by the leading bytes; anything with an unknown signature gives no picture.
std::optional<Bitmap> DecodePicture(std::span<const std::uint8_t> bytes) {
  if (StartsWith(bytes, "BM")) return DecodeBmp(bytes);
  if (StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) return DecodeGif(bytes);
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return DecodeJpeg(bytes);
  return std::nullopt;
}

// ============================================================================================
// Writing
// ============================================================================================

namespace {

// Written as both resolutions, the metric equivalent of 96 dots per inch.
constexpr std::uint32_t kPixelsPerMetre96Dpi = 3780;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes the low 16 bits first, so the whole value ends up little-endian.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

// Always writes a 40-byte info header and 24-bit rows; alpha is dropped.
std::vector<std::uint8_t> EncodeBmp24(const Bitmap& bitmap) {
  const auto width = static_cast<std::uint32_t>(bitmap.width());
  const auto height = static_cast<std::uint32_t>(bitmap.height());
  // Rows are padded to 4 bytes: 5 pixels take 15 bytes and one padding byte.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t imageSize = stride * height;
  std::vector<std::uint8_t> out;
  out.reserve(dataOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  Put32(out, dataOffset + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, dataOffset);
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up rows
  Put16(out, 1);       // planes
  Put16(out, 24);      // bits per pixel
  Put32(out, kBiRgb);
  Put32(out, imageSize);
  Put32(out, kPixelsPerMetre96Dpi);
  Put32(out, kPixelsPerMetre96Dpi);
  Put32(out, 0);  // colours used
  Put32(out, 0);  // important colours
  // The bitmap's bottom row is written first, as the positive height declares.
  for (int y = bitmap.height() - 1; y >= 0; --y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      const Pixel p = bitmap.at(x, y);
      out.insert(out.end(), {p.b, p.g, p.r});
    }
    // Appends the row's padding as zero bytes.
    out.resize(out.size() + (stride - width * 3), 0);
  }
  return out;
}

}  // namespace alm::ui
