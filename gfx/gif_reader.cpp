#include "gfx/gif_reader.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "gfx/byte_reader.h"
#include "gfx/picture_limits.h"

namespace alm::gfx {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr Pixel kTransparent{0, 0, 0, 0};
constexpr Pixel kOpaqueBlack{0, 0, 0, kOpaque};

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
  const std::size_t count = std::size_t{2} << (packed & kColorTableSizeBits);
  const auto data = r.take(count * 3);
  ColorTable table;
  if (r.failed()) return table;
  for (std::size_t i = 0; i < count; ++i)
    table.push_back({data[i * 3], data[i * 3 + 1], data[i * 3 + 2], kOpaque});
  return table;
}

// The data sub-blocks that follow an extension or an image, joined.
bool ReadSubBlocks(ByteReader& r, std::vector<std::uint8_t>& out) {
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
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}
  // -1 when the data has run out.
  int read(int bits) {
    while (count_ < bits) {
      if (pos_ >= data_.size()) return -1;
      buffer_ |= static_cast<std::uint32_t>(data_[pos_++]) << count_;
      count_ += 8;
    }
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
    out_.reserve(pixelCount_);
    BitReader bits(data);
    while (out_.size() < pixelCount_) {
      const int code = bits.read(codeSize_);
      if (code < 0 || code == end_) break;
      if (code == clear_) {
        reset();
      } else if (!step(code)) {
        return std::nullopt;
      }
    }
    if (out_.size() < pixelCount_) return std::nullopt;
    return std::move(out_);
  }

 private:
  void reset() {
    codeSize_ = minCodeSize_ + 1;
    next_ = end_ + 1;
    previous_ = -1;
  }

  bool step(int code) {
    if (previous_ < 0) {
      if (code >= clear_) return false;
      emit(code);
      previous_ = code;
      return true;
    }
    if (code > next_ || (code == next_ && next_ >= kMaxCodes)) return false;
    // The one code the encoder can send before the decoder has it: the previous string plus its own
    // first colour.
    const std::uint8_t first = code == next_ ? firstOf(previous_) : firstOf(code);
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
    if (next_ == (1 << codeSize_) && codeSize_ < kMaxCodeBits) ++codeSize_;
  }

  std::uint8_t firstOf(int code) const {
    while (code >= clear_) code = prefix_[static_cast<std::size_t>(code)];
    return suffix_[static_cast<std::size_t>(code)];
  }

  void emit(int code) {
    std::size_t depth = 0;
    for (; code >= clear_; code = prefix_[static_cast<std::size_t>(code)]) {
      stack_[depth++] = suffix_[static_cast<std::size_t>(code)];
    }
    stack_[depth++] = suffix_[static_cast<std::size_t>(code)];
    while (depth > 0) put(stack_[--depth]);
  }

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
  const std::uint64_t codes =
      static_cast<std::uint64_t>(dataBytes) * 8 / static_cast<std::uint64_t>(minCodeSize + 1);
  return codes < kMaxCodes ? codes * (codes + 1) / 2 : codes * kMaxCodes;
}

struct GifFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  ColorTable localTable;
  std::vector<std::uint8_t> indices;
  std::size_t dataBytes = 0;  // of its LZW stream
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
  if (r.failed() ||
      !AcceptableSize(static_cast<std::uint64_t>(f.width), static_cast<std::uint64_t>(f.height))) {
    return std::nullopt;
  }
  f.interlaced = (packed & kInterlaceFlag) != 0;
  if (packed & kColorTableFlag) f.localTable = ReadColorTable(r, packed);
  const int minCodeSize = r.u8();
  std::vector<std::uint8_t> data;
  if (r.failed() || minCodeSize < kMinLzwCodeSize || minCodeSize > kMaxLzwCodeSize ||
      !ReadSubBlocks(r, data)) {
    return std::nullopt;
  }
  const std::uint64_t pixels = static_cast<std::uint64_t>(f.width) * static_cast<std::uint64_t>(f.height);
  if (pixels > MaxLzwPixels(data.size(), minCodeSize)) return std::nullopt;
  auto indices = LzwDecoder(minCodeSize, static_cast<std::size_t>(pixels)).decode(data);
  if (!indices) return std::nullopt;
  f.indices = std::move(*indices);
  f.dataBytes = data.size();
  return f;
}

struct GifState {
  int screenWidth = 0;
  int screenHeight = 0;
  ColorTable globalTable;
  int transparentIndex = -1;
};

void ReadGraphicControl(ByteReader& r, GifState& s) {
  std::vector<std::uint8_t> data;
  if (!ReadSubBlocks(r, data) || data.size() < kGraphicControlSize) return;
  s.transparentIndex = (data[0] & kTransparencyFlag) ? data[3] : -1;
}

// The screen beyond the frame stays transparent: a screen larger than the frame may hold only as
// many holes as its data could, so that a few bytes cannot claim a screen of millions of pixels.
bool FrameCanCover(const GifFrame& f, std::uint64_t screenPixels) {
  const std::uint64_t framePixels = static_cast<std::uint64_t>(f.width) * static_cast<std::uint64_t>(f.height);
  return screenPixels <= framePixels || DataCanCover(f.dataBytes, screenPixels);
}

std::optional<Bitmap> Compose(const GifState& s, const GifFrame& f) {
  const ColorTable& table = f.localTable.empty() ? s.globalTable : f.localTable;
  if (table.empty()) return std::nullopt;
  // Some writers leave the logical screen at zero; the frame then sets the size.
  const int width = s.screenWidth > 0 ? s.screenWidth : f.left + f.width;
  const int height = s.screenHeight > 0 ? s.screenHeight : f.top + f.height;
  if (!AcceptableSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)) ||
      !FrameCanCover(f, static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height))) {
    return std::nullopt;
  }
  Bitmap canvas(width, height, kTransparent);
  const std::vector<int> rows = RowOrder(f.height, f.interlaced);
  for (int i = 0; i < f.height; ++i) {
    const std::uint8_t* line = f.indices.data() + static_cast<std::size_t>(i) * f.width;
    for (int x = 0; x < f.width; ++x) {
      if (line[x] == s.transparentIndex) continue;
      canvas.plot(f.left + x, f.top + rows[static_cast<std::size_t>(i)],
                  line[x] < table.size() ? table[line[x]] : kOpaqueBlack);
    }
  }
  return canvas;
}

}  // namespace

std::optional<Bitmap> DecodeGif(std::span<const std::uint8_t> bytes) {
  if (!StartsWith(bytes, "GIF87a") && !StartsWith(bytes, "GIF89a")) return std::nullopt;
  ByteReader r(bytes, kGifSignatureSize);
  GifState state;
  state.screenWidth = r.u16();
  state.screenHeight = r.u16();
  const std::uint8_t packed = r.u8();
  r.skip(2);  // background colour and aspect ratio
  if (packed & kColorTableFlag) state.globalTable = ReadColorTable(r, packed);
  while (!r.failed()) {
    const std::uint8_t block = r.u8();
    if (r.failed() || block == kTrailer) return std::nullopt;  // no image at all
    if (block == kImageSeparator) {
      const std::optional<GifFrame> frame = ReadFrame(r);
      return frame ? Compose(state, *frame) : std::nullopt;
    }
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

}  // namespace alm::gfx
