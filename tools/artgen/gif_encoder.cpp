#include "tools/artgen/gif_encoder.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace alm::artgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr char kSignature[] = "GIF89a";
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kColourResolution8Bits = 0x70;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kGraphicControlSize = 4;
constexpr std::uint8_t kTransparencyFlag = 0x01;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr int kMaxDimension = 0xFFFF;
constexpr int kMinCodeSize = 2;  // the smallest the format allows, also for two colours
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;
constexpr std::size_t kMaxSubBlock = 255;
constexpr int kByteBits = 8;

void PutU16(Bytes& out, int value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> kByteBits) & 0xFF));
}

// The bits the colour table's size needs: 2^bits entries hold the palette, at least two.
int TableBits(std::size_t colours) {
  int bits = 1;
  while ((std::size_t{1} << bits) < colours) ++bits;
  return bits;
}

void Check(const IndexedPicture& p) {
  if (p.width <= 0 || p.height <= 0 || p.width > kMaxDimension || p.height > kMaxDimension)
    throw std::invalid_argument("a GIF picture needs a size from 1 to 65535 each way");
  if (p.palette.empty() || p.palette.size() > kGifMaxColours)
    throw std::invalid_argument("a GIF palette holds 1 to 256 colours");
  if (p.indices.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
    throw std::invalid_argument("a GIF picture needs one index per pixel");
  for (std::uint8_t index : p.indices) {
    if (index >= p.palette.size()) throw std::invalid_argument("a GIF pixel's index lies beyond the palette");
  }
  if (p.transparentIndex >= static_cast<int>(p.palette.size()))
    throw std::invalid_argument("the transparent index lies beyond the palette");
}

// Codes packed from the least significant bit up, cut into sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  void put(int code, int bits) {
    buffer_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += bits;
    while (count_ >= kByteBits) {
      bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= kByteBits;
      count_ -= kByteBits;
    }
  }

  void finishInto(Bytes& out) {
    if (count_ > 0) bytes_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    for (std::size_t at = 0; at < bytes_.size(); at += kMaxSubBlock) {
      const std::size_t size = std::min(kMaxSubBlock, bytes_.size() - at);
      out.push_back(static_cast<std::uint8_t>(size));
      out.insert(out.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    out.push_back(0);
  }

 private:
  Bytes bytes_;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

// The LZW coder. A reader learns each new string one code after the coder made it, and widens its
// codes when its own table reaches the next power of two; the coder follows the reader's count, so
// both agree on every code's width. A full table is started again with a clear code.
class LzwEncoder {
 public:
  explicit LzwEncoder(int minCodeSize)
      : minCodeSize_(minCodeSize), clear_(1 << minCodeSize), end_(clear_ + 1), codeSize_(minCodeSize + 1) {}

  void encode(const std::vector<std::uint8_t>& indices, Bytes& out) {
    emitClear();
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
      const std::uint8_t next = indices[i];
      const auto known = strings_.find(Key(prefix, next));
      if (known != strings_.end()) {
        prefix = known->second;
        continue;
      }
      emitData(prefix);
      strings_.emplace(Key(prefix, next), nextCode_++);
      prefix = next;
      if (nextCode_ == kMaxCodes) emitClear();
    }
    emitData(prefix);
    writer_.put(end_, codeSize_);
    writer_.finishInto(out);
  }

 private:
  static std::uint32_t Key(int prefix, std::uint8_t next) {
    return (static_cast<std::uint32_t>(prefix) << kByteBits) | next;
  }

  void emitClear() {
    writer_.put(clear_, codeSize_);
    strings_.clear();
    nextCode_ = end_ + 1;
    codeSize_ = minCodeSize_ + 1;
    readerNext_ = end_ + 1;
    firstAfterClear_ = true;
  }

  void emitData(int code) {
    writer_.put(code, codeSize_);
    if (!firstAfterClear_ && readerNext_ < kMaxCodes) {
      ++readerNext_;
      if (readerNext_ == (1 << codeSize_) && codeSize_ < kMaxCodeBits) ++codeSize_;
    }
    firstAfterClear_ = false;
  }

  int minCodeSize_;
  int clear_;
  int end_;
  int codeSize_ = 0;
  int nextCode_ = 0;
  int readerNext_ = 0;
  bool firstAfterClear_ = true;
  std::unordered_map<std::uint32_t, int> strings_;
  CodeWriter writer_;
};

void PutHeader(Bytes& out, const IndexedPicture& p, int tableBits) {
  for (const char c : std::string_view(kSignature)) out.push_back(static_cast<std::uint8_t>(c));
  PutU16(out, p.width);
  PutU16(out, p.height);
  out.push_back(static_cast<std::uint8_t>(kColourTableFlag | kColourResolution8Bits | (tableBits - 1)));
  out.push_back(0);  // background colour
  out.push_back(0);  // square pixels
  for (int i = 0; i < (1 << tableBits); ++i) {
    const gfx::Pixel c = i < static_cast<int>(p.palette.size()) ? p.palette[static_cast<std::size_t>(i)] : gfx::Pixel{};
    out.push_back(c.r);
    out.push_back(c.g);
    out.push_back(c.b);
  }
}

void PutGraphicControl(Bytes& out, int transparentIndex) {
  out.push_back(kExtensionIntroducer);
  out.push_back(kGraphicControlLabel);
  out.push_back(kGraphicControlSize);
  out.push_back(transparentIndex >= 0 ? kTransparencyFlag : 0);
  PutU16(out, 0);  // no delay: a still picture
  out.push_back(static_cast<std::uint8_t>(transparentIndex >= 0 ? transparentIndex : 0));
  out.push_back(0);
}

void PutImage(Bytes& out, const IndexedPicture& p, int tableBits) {
  out.push_back(kImageSeparator);
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, p.width);
  PutU16(out, p.height);
  out.push_back(0);  // no local table, not interlaced
  const int minCodeSize = std::max(kMinCodeSize, tableBits);
  out.push_back(static_cast<std::uint8_t>(minCodeSize));
  LzwEncoder(minCodeSize).encode(p.indices, out);
}

}  // namespace

std::vector<std::uint8_t> EncodeGif89a(const IndexedPicture& picture) {
  Check(picture);
  const int tableBits = TableBits(picture.palette.size());
  Bytes out;
  PutHeader(out, picture, tableBits);
  PutGraphicControl(out, picture.transparentIndex);
  PutImage(out, picture, tableBits);
  out.push_back(kTrailer);
  return out;
}

}  // namespace alm::artgen
