// JPEG reading: sequential and progressive DCT with Huffman coding, 8-bit samples, greyscale or
// three-component colour. Everything the file says is checked before it is used, so a damaged file
// gives no picture rather than a crash; arithmetic coding, 12-bit samples and lossless files are refused.
#include "gfx/jpeg_decode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/picture_limits.h"

namespace alm::gfx {
namespace {

// Every block costs at least one bit in the first scan that covers it, so a file claiming more
// blocks than it has bits is refused before its planes are allocated.
constexpr std::uint64_t kMaxBlocksPerByte = 8;
// Real progressive files have a dozen scans; the cap stops a small file from making the decoder walk
// every block of a large frame thousands of times.
constexpr int kMaxScans = 256;

constexpr int kBlockSide = 8;
constexpr int kBlockSize = kBlockSide * kBlockSide;
constexpr int kLastCoefficient = kBlockSize - 1;
constexpr int kTableSlots = 4;
constexpr int kMaxSampling = 4;
constexpr int kMaxBlocksPerMcu = 10;
constexpr int kSamplePrecision = 8;
constexpr int kMaxPointTransform = 13;
constexpr int kMaxDcBits = 11;  // the largest difference category for 8-bit samples
constexpr int kMaxAcBits = 10;  // and the largest coefficient category
constexpr int kZeroRun = 15;    // a run of sixteen zero coefficients
constexpr int kMaxCodeLength = 16;
constexpr int kFastBits = 9;  // codes this short are decoded by one table look-up
constexpr int kMaxSymbols = 256;
constexpr int kSampleCentre = 128;
constexpr int kMaxSample = 255;
constexpr std::uint8_t kOpaque = 255;

enum Marker : std::uint8_t {
  kSof0 = 0xC0,  // baseline
  kSof1 = 0xC1,  // extended sequential
  kSof2 = 0xC2,  // progressive
  kDht = 0xC4,
  kRst0 = 0xD0,
  kRst7 = 0xD7,
  kSoi = 0xD8,
  kEoi = 0xD9,
  kSos = 0xDA,
  kDqt = 0xDB,
  kDri = 0xDD,
  kApp0 = 0xE0,
  kApp14 = 0xEE,
  kApp15 = 0xEF,
  kCom = 0xFE,
  kMarkerPrefix = 0xFF,
};
constexpr int kRestartMarkers = kRst7 - kRst0 + 1;

// The natural (row-major) index of each coefficient in the order the file sends them: the
// anti-diagonals of the block, alternately upwards and downwards.
constexpr std::array<std::uint8_t, kBlockSize> MakeZigzag() {
  std::array<std::uint8_t, kBlockSize> order{};
  int k = 0;
  for (int diagonal = 0; diagonal < 2 * kBlockSide - 1; ++diagonal) {
    const int first = std::max(0, diagonal - (kBlockSide - 1));
    const int last = std::min(diagonal, kBlockSide - 1);
    for (int i = 0; i <= last - first; ++i) {
      const int row = diagonal % 2 == 1 ? first + i : last - i;
      order[k++] = static_cast<std::uint8_t>(row * kBlockSide + diagonal - row);
    }
  }
  return order;
}
constexpr std::array<std::uint8_t, kBlockSize> kZigzag = MakeZigzag();
static_assert(kZigzag[1] == 1 && kZigzag[2] == 8 && kZigzag[3] == 16 && kZigzag[4] == 9 && kZigzag[63] == 63);

using Block = std::array<std::int16_t, kBlockSize>;  // coefficients in natural order
using QuantTable = std::array<std::uint16_t, kBlockSize>;

std::int16_t ClampCoefficient(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

std::uint8_t ClampSample(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, kMaxSample)); }

// Big-endian reads inside one marker segment; a read past its end gives 0 and marks it failed.
class SegmentReader {
 public:
  explicit SegmentReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool failed() const { return failed_; }
  bool atEnd() const { return pos_ >= bytes_.size(); }
  std::size_t size() const { return bytes_.size(); }

  std::uint8_t u8() {
    if (pos_ >= bytes_.size()) {
      failed_ = true;
      return 0;
    }
    return bytes_[pos_++];
  }
  std::uint16_t u16() {
    const int high = u8();
    return static_cast<std::uint16_t>(high << 8 | u8());
  }
  std::span<const std::uint8_t> take(std::size_t n) {
    if (n > bytes_.size() - pos_) {
      failed_ = true;
      pos_ = bytes_.size();
      return {};
    }
    const auto out = bytes_.subspan(pos_, n);
    pos_ += n;
    return out;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

// The bits of one entropy-coded segment, with the stuffed zero after each 0xFF taken out. At a
// marker or the end of the file it supplies zeros, and notes when any of those are used: valid
// data never needs them.
class EntropyReader {
 public:
  EntropyReader(std::span<const std::uint8_t> bytes, std::size_t pos) : bytes_(bytes), pos_(pos) {}

  // n is 1..16.
  std::uint32_t peek(int n) {
    refill();
    return static_cast<std::uint32_t>(buffer_ >> (count_ - n)) & ((1U << n) - 1);
  }
  void consume(int n) {
    count_ -= n;
    if (count_ < padding_) {
      overrun_ = true;
      padding_ = count_;
    }
  }
  std::uint32_t bits(int n) {
    if (n == 0) return 0;
    const std::uint32_t v = peek(n);
    consume(n);
    return v;
  }
  // A value of the given category: the low half of the range stands for the negative values.
  int receiveExtend(int category) {
    if (category == 0) return 0;
    const auto v = static_cast<int>(bits(category));
    return v < (1 << (category - 1)) ? v - (1 << category) + 1 : v;
  }

  bool overrun() const { return overrun_; }
  // Where the segment ends: the next marker, or the end of the file.
  std::size_t end() const { return pos_; }

  // Steps over the restart marker with the given number, which must come next.
  bool restart(int number) {
    buffer_ = 0;
    count_ = 0;
    padding_ = 0;
    while (pos_ + 1 < bytes_.size() && bytes_[pos_] == kMarkerPrefix && bytes_[pos_ + 1] == kMarkerPrefix) ++pos_;
    if (pos_ + 1 >= bytes_.size() || bytes_[pos_] != kMarkerPrefix || bytes_[pos_ + 1] != kRst0 + number) {
      return false;
    }
    pos_ += 2;
    return true;
  }

 private:
  static constexpr int kRefillBelow = 57;  // room for one more byte in the 64-bit buffer

  void refill() {
    while (count_ < kRefillBelow) {
      buffer_ = buffer_ << 8 | nextByte();
      count_ += 8;
    }
  }
  std::uint8_t nextByte() {
    if (pos_ < bytes_.size() && bytes_[pos_] != kMarkerPrefix) return bytes_[pos_++];
    if (pos_ + 1 < bytes_.size() && bytes_[pos_] == kMarkerPrefix && bytes_[pos_ + 1] == 0) {
      pos_ += 2;
      return kMarkerPrefix;
    }
    padding_ += 8;
    return 0;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_;
  std::uint64_t buffer_ = 0;
  int count_ = 0;    // bits in the buffer, the oldest highest
  int padding_ = 0;  // how many of the lowest of them are made-up zeros
  bool overrun_ = false;
};

// A canonical Huffman code as a DHT segment defines it: the number of codes of each length, then
// the symbols in code order.
class HuffmanTable {
 public:
  bool defined() const { return defined_; }

  bool build(std::span<const std::uint8_t> counts, std::span<const std::uint8_t> symbols) {
    *this = HuffmanTable();
    std::copy(symbols.begin(), symbols.end(), symbols_.begin());
    symbolCount_ = static_cast<int>(symbols.size());
    int code = 0;
    int index = 0;
    for (int length = 1; length <= kMaxCodeLength; ++length) {
      const int n = counts[length - 1];
      offset_[length] = index - code;
      for (int i = 0; i < n; ++i, ++code, ++index) {
        if (code >= (1 << length)) return false;  // more codes than this length can hold
        if (length <= kFastBits) addFast(code, length, symbols_[index]);
      }
      if (n > 0) maxCode_[length] = code - 1;
      code <<= 1;
    }
    defined_ = true;
    return true;
  }

  // The next symbol, or -1 for a bit pattern that is no code.
  int decode(EntropyReader& r) const {
    if (const std::uint16_t entry = fast_[r.peek(kFastBits)]) {
      r.consume(entry >> kFastSymbolBits);
      return entry & kFastSymbolMask;
    }
    for (int length = kFastBits + 1; length <= kMaxCodeLength; ++length) {
      const auto code = static_cast<int>(r.peek(length));
      if (code > maxCode_[length]) continue;
      const int index = code + offset_[length];
      if (index < 0 || index >= symbolCount_) return -1;
      r.consume(length);
      return symbols_[index];
    }
    return -1;
  }

 private:
  static constexpr int kFastSymbolBits = 8;
  static constexpr int kFastSymbolMask = (1 << kFastSymbolBits) - 1;

  // Every kFastBits-bit pattern that starts with the code decodes to its symbol.
  void addFast(int code, int length, std::uint8_t symbol) {
    const int spare = kFastBits - length;
    const auto entry = static_cast<std::uint16_t>(length << kFastSymbolBits | symbol);
    for (int tail = 0; tail < (1 << spare); ++tail) fast_[code << spare | tail] = entry;
  }

  bool defined_ = false;
  int symbolCount_ = 0;
  std::array<std::uint8_t, kMaxSymbols> symbols_{};
  std::array<std::uint16_t, 1 << kFastBits> fast_{};  // length and symbol; 0 for longer codes
  std::array<int, kMaxCodeLength + 1> maxCode_ = MakeMaxCodes();
  std::array<int, kMaxCodeLength + 1> offset_{};  // from a code to its symbol's index

  static constexpr std::array<int, kMaxCodeLength + 1> MakeMaxCodes() {
    std::array<int, kMaxCodeLength + 1> m{};
    m.fill(-1);
    return m;
  }
};

struct Component {
  int id = 0;
  int h = 1;  // sampling factors
  int v = 1;
  int quantSlot = 0;
  int width = 0;  // in samples
  int height = 0;
  int blocksWide = 0;  // the blocks a scan of this component alone codes
  int blocksHigh = 0;
  int paddedBlocksWide = 0;  // and those interleaved scans code, whole MCUs
  int paddedBlocksHigh = 0;
  bool quantLatched = false;
  bool scanned = false;
  QuantTable quant{};
  std::vector<Block> coefficients;  // progressive files only: filled in over the scans
  std::vector<std::uint8_t> samples;

  std::size_t stride() const { return static_cast<std::size_t>(paddedBlocksWide) * kBlockSide; }
  Block& coefficientsAt(int bx, int by) {
    return coefficients[static_cast<std::size_t>(by) * static_cast<std::size_t>(paddedBlocksWide) +
                        static_cast<std::size_t>(bx)];
  }
};

struct Frame {
  bool progressive = false;
  int width = 0;
  int height = 0;
  int hMax = 1;
  int vMax = 1;
  int mcusWide = 0;
  int mcusHigh = 0;
  std::vector<Component> components;
};

struct ScanComponent {
  Component* component = nullptr;
  const HuffmanTable* dc = nullptr;
  const HuffmanTable* ac = nullptr;
  int predictor = 0;
};

struct Scan {
  std::vector<ScanComponent> components;
  int ss = 0;  // the first and last coefficient, in zigzag order
  int se = kLastCoefficient;
  int ah = 0;  // the previous and current point transform
  int al = 0;
};

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// ---- Inverse DCT ----------------------------------------------------------------------------

using Basis = std::array<std::array<float, kBlockSide>, kBlockSide>;

// basis[x][u] = C(u)/2 * cos((2x+1)u*pi/16), so that a row and then a column pass give the 2-D
// transform with its 1/4 C(u) C(v) factor.
const Basis& IdctBasis() {
  static const Basis basis = [] {
    Basis b{};
    for (int x = 0; x < kBlockSide; ++x) {
      for (int u = 0; u < kBlockSide; ++u) {
        const double scale = u == 0 ? 1.0 / std::numbers::sqrt2 : 1.0;
        b[x][u] = static_cast<float>(scale / 2 * std::cos((2 * x + 1) * u * std::numbers::pi / (2 * kBlockSide)));
      }
    }
    return b;
  }();
  return basis;
}

std::uint8_t ToSample(float v) {
  return static_cast<std::uint8_t>(std::clamp(v + kSampleCentre + 0.5F, 0.0F, kMaxSample + 0.5F));
}

void InverseDct(const Block& block, const QuantTable& quant, std::uint8_t* out, std::size_t stride) {
  std::array<float, kBlockSize> f{};
  bool flat = true;
  for (int i = 0; i < kBlockSize; ++i) {
    f[i] = static_cast<float>(block[i]) * quant[i];
    if (i > 0 && block[i] != 0) flat = false;
  }
  if (flat) {  // most blocks of smooth pictures: the DC term alone is a flat square
    const std::uint8_t v = ToSample(f[0] / kBlockSide);
    for (int y = 0; y < kBlockSide; ++y) std::fill_n(out + y * stride, kBlockSide, v);
    return;
  }
  const Basis& k = IdctBasis();
  std::array<float, kBlockSize> rows{};
  for (int v = 0; v < kBlockSide; ++v) {
    for (int x = 0; x < kBlockSide; ++x) {
      float sum = 0;
      for (int u = 0; u < kBlockSide; ++u) sum += f[v * kBlockSide + u] * k[x][u];
      rows[v * kBlockSide + x] = sum;
    }
  }
  for (int y = 0; y < kBlockSide; ++y) {
    for (int x = 0; x < kBlockSide; ++x) {
      float sum = 0;
      for (int v = 0; v < kBlockSide; ++v) sum += rows[v * kBlockSide + x] * k[y][v];
      out[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)] = ToSample(sum);
    }
  }
}

void StoreBlock(Component& c, int bx, int by, const Block& block) {
  const std::size_t at =
      static_cast<std::size_t>(by) * kBlockSide * c.stride() + static_cast<std::size_t>(bx) * kBlockSide;
  InverseDct(block, c.quant, c.samples.data() + at, c.stride());
}

// ---- Scan decoding --------------------------------------------------------------------------

class ScanDecoder {
 public:
  ScanDecoder(std::span<const std::uint8_t> bytes, std::size_t pos, const Frame& frame, Scan& scan, int restartInterval)
      : reader_(bytes, pos), frame_(frame), scan_(scan), restartInterval_(restartInterval) {}

  bool run() {
    const bool interleaved = scan_.components.size() > 1;
    const Component& only = *scan_.components.front().component;
    const int wide = interleaved ? frame_.mcusWide : only.blocksWide;
    const int high = interleaved ? frame_.mcusHigh : only.blocksHigh;
    const std::int64_t total = static_cast<std::int64_t>(wide) * high;
    for (std::int64_t mcu = 0; mcu < total; ++mcu) {
      if (restartInterval_ > 0 && mcu > 0 && mcu % restartInterval_ == 0 && !restart()) return false;
      const auto x = static_cast<int>(mcu % wide);
      const auto y = static_cast<int>(mcu / wide);
      if (!(interleaved ? decodeMcu(x, y) : decodeAt(scan_.components.front(), x, y))) return false;
      if (reader_.overrun()) return false;
    }
    return true;
  }

  std::size_t end() const { return reader_.end(); }

 private:
  bool restart() {
    if (!reader_.restart(restarts_++ % kRestartMarkers)) return false;
    for (ScanComponent& sc : scan_.components) sc.predictor = 0;
    eobRun_ = 0;
    return true;
  }

  bool decodeMcu(int mcuX, int mcuY) {
    for (ScanComponent& sc : scan_.components) {
      const Component& c = *sc.component;
      for (int v = 0; v < c.v; ++v) {
        for (int h = 0; h < c.h; ++h) {
          if (!decodeAt(sc, mcuX * c.h + h, mcuY * c.v + v)) return false;
        }
      }
    }
    return true;
  }

  // Sequential files go straight to samples; progressive ones keep their coefficients for later scans.
  bool decodeAt(ScanComponent& sc, int bx, int by) {
    Component& c = *sc.component;
    if (frame_.progressive) {
      return decodeProgressive(sc, c.coefficientsAt(bx, by));
    }
    Block block{};
    if (!decodeSequential(sc, block)) return false;
    StoreBlock(c, bx, by, block);
    return true;
  }

  bool decodeProgressive(ScanComponent& sc, Block& block) {
    if (scan_.ss == 0) return scan_.ah == 0 ? decodeDc(sc, block) : refineDc(block);
    return scan_.ah == 0 ? decodeAc(*sc.ac, block) : refineAc(*sc.ac, block);
  }

  bool decodeDc(ScanComponent& sc, Block& block) {
    const int category = sc.dc->decode(reader_);
    if (category < 0 || category > kMaxDcBits) return false;
    sc.predictor = ClampCoefficient(sc.predictor + reader_.receiveExtend(category));
    block[0] = ClampCoefficient(sc.predictor * (1 << scan_.al));
    return true;
  }

  bool decodeSequential(ScanComponent& sc, Block& block) {
    if (!decodeDc(sc, block)) return false;
    for (int k = 1; k <= kLastCoefficient;) {
      const int symbol = sc.ac->decode(reader_);
      if (symbol < 0) return false;
      const int run = symbol >> 4;
      const int category = symbol & 0x0F;
      if (category == 0) {
        if (run != kZeroRun) break;  // end of block
        k += kZeroRun + 1;
        continue;
      }
      k += run;
      if (category > kMaxAcBits || k > kLastCoefficient) return false;
      block[kZigzag[k++]] = ClampCoefficient(reader_.receiveExtend(category));
    }
    return true;
  }

  bool refineDc(Block& block) {
    if (reader_.bits(1)) block[0] = static_cast<std::int16_t>(block[0] | (1 << scan_.al));
    return true;
  }

  bool decodeAc(const HuffmanTable& table, Block& block) {
    if (eobRun_ > 0) {
      --eobRun_;
      return true;
    }
    for (int k = scan_.ss; k <= scan_.se;) {
      const int symbol = table.decode(reader_);
      if (symbol < 0) return false;
      const int run = symbol >> 4;
      const int category = symbol & 0x0F;
      if (category == 0) {
        if (run != kZeroRun) {  // this block and the next (2^run - 1 + extra bits) end here
          eobRun_ = (1 << run) - 1 + static_cast<int>(reader_.bits(run));
          return true;
        }
        k += kZeroRun + 1;
        continue;
      }
      k += run;
      if (category > kMaxAcBits || k > scan_.se) return false;
      block[kZigzag[k++]] = ClampCoefficient(reader_.receiveExtend(category) * (1 << scan_.al));
    }
    return true;
  }

  // A coefficient already known to be nonzero gets its next lower bit from one correction bit.
  void refineNonzero(std::int16_t& c) {
    const int bit = 1 << scan_.al;
    if (reader_.bits(1) && (c & bit) == 0) c = ClampCoefficient(c >= 0 ? c + bit : c - bit);
  }

  bool refineAc(const HuffmanTable& table, Block& block) {
    int k = scan_.ss;
    if (eobRun_ == 0) {
      for (; k <= scan_.se; ++k) {
        const int symbol = table.decode(reader_);
        if (symbol < 0) return false;
        int zeros = symbol >> 4;
        const int category = symbol & 0x0F;
        int value = 0;
        if (category == 1) {
          value = reader_.bits(1) ? 1 << scan_.al : -(1 << scan_.al);
        } else if (category != 0) {
          return false;  // a refinement adds at most one bit
        } else if (zeros != kZeroRun) {
          eobRun_ = (1 << zeros) + static_cast<int>(reader_.bits(zeros));
          break;
        }
        // Skip the given number of still-zero coefficients, refining the nonzero ones on the way;
        // the new value, if any, goes in the zero after them.
        for (; k <= scan_.se; ++k) {
          std::int16_t& c = block[kZigzag[k]];
          if (c != 0) {
            refineNonzero(c);
          } else if (zeros-- == 0) {
            break;
          }
        }
        if (value == 0) continue;
        if (k > scan_.se) return false;
        block[kZigzag[k]] = static_cast<std::int16_t>(value);
      }
    }
    if (eobRun_ > 0) {  // past the end of block only the nonzero coefficients are refined
      for (; k <= scan_.se; ++k) {
        std::int16_t& c = block[kZigzag[k]];
        if (c != 0) refineNonzero(c);
      }
      --eobRun_;
    }
    return true;
  }

  EntropyReader reader_;
  const Frame& frame_;
  Scan& scan_;
  int restartInterval_;
  int restarts_ = 0;
  int eobRun_ = 0;  // blocks still to skip in a progressive AC scan
};

// ---- Output ---------------------------------------------------------------------------------

enum class ColourModel { kGrey, kYCbCr, kRgb };

// Where an output pixel falls between two stored samples of a subsampled component: centred
// linear interpolation, weights out of `scale`.
struct Tap {
  int first = 0;
  int second = 0;
  int weight = 0;  // of the second sample
};

std::vector<Tap> Taps(int outputs, int factor, int maxFactor, int samples) {
  std::vector<Tap> taps(static_cast<std::size_t>(outputs));
  const int scale = 2 * maxFactor;
  for (int i = 0; i < outputs; ++i) {
    // The sample position of output i, times 2*maxFactor: (i + 1/2) * factor/maxFactor - 1/2.
    const int pos = (2 * i + 1) * factor - maxFactor;
    const int first = pos >= 0 ? pos / scale : -1;
    const int weight = pos - first * scale;
    taps[i] = {std::clamp(first, 0, samples - 1), std::clamp(first + 1, 0, samples - 1), weight};
  }
  return taps;
}

class Upsampler {
 public:
  Upsampler(const Frame& f, const Component& c)
      : c_(c),
        scaleX_(2 * f.hMax),
        scaleY_(2 * f.vMax),
        columns_(Taps(f.width, c.h, f.hMax, c.width)),
        rows_(Taps(f.height, c.v, f.vMax, c.height)),
        out_(static_cast<std::size_t>(f.width)) {}

  const std::vector<std::uint8_t>& row(int y) {
    const Tap& r = rows_[y];
    const std::uint8_t* top = c_.samples.data() + static_cast<std::size_t>(r.first) * c_.stride();
    const std::uint8_t* bottom = c_.samples.data() + static_cast<std::size_t>(r.second) * c_.stride();
    const int scale = scaleX_ * scaleY_;
    for (std::size_t x = 0; x < out_.size(); ++x) {
      const Tap& t = columns_[x];
      const int upper = top[t.first] * (scaleX_ - t.weight) + top[t.second] * t.weight;
      const int lower = bottom[t.first] * (scaleX_ - t.weight) + bottom[t.second] * t.weight;
      out_[x] = static_cast<std::uint8_t>((upper * (scaleY_ - r.weight) + lower * r.weight + scale / 2) / scale);
    }
    return out_;
  }

 private:
  const Component& c_;
  int scaleX_;
  int scaleY_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<std::uint8_t> out_;
};

// The JFIF conversion, in 16-bit fixed point.
constexpr int kFixedBits = 16;
constexpr int kFixedHalf = 1 << (kFixedBits - 1);
constexpr int kCrToR = 91881;   // 1.402
constexpr int kCbToG = 22554;   // 0.344136
constexpr int kCrToG = 46802;   // 0.714136
constexpr int kCbToB = 116130;  // 1.772

Pixel FromYCbCr(int y, int cb, int cr) {
  cb -= kSampleCentre;
  cr -= kSampleCentre;
  return {ClampSample(y + ((kCrToR * cr + kFixedHalf) >> kFixedBits)),
          ClampSample(y + ((-kCbToG * cb - kCrToG * cr + kFixedHalf) >> kFixedBits)),
          ClampSample(y + ((kCbToB * cb + kFixedHalf) >> kFixedBits)), kOpaque};
}

Bitmap ToBitmap(const Frame& f, ColourModel model) {
  std::vector<Upsampler> planes;
  planes.reserve(f.components.size());
  for (const Component& c : f.components) planes.emplace_back(f, c);
  Bitmap out(f.width, f.height);
  Pixel* pixel = out.pixels().data();
  for (int y = 0; y < f.height; ++y) {
    if (model == ColourModel::kGrey) {
      for (const std::uint8_t g : planes[0].row(y)) *pixel++ = {g, g, g, kOpaque};
      continue;
    }
    const auto& a = planes[0].row(y);
    const auto& b = planes[1].row(y);
    const auto& c = planes[2].row(y);
    for (std::size_t x = 0; x < a.size(); ++x) {
      *pixel++ = model == ColourModel::kRgb ? Pixel{a[x], b[x], c[x], kOpaque} : FromYCbCr(a[x], b[x], c[x]);
    }
  }
  return out;
}

// ---- Markers --------------------------------------------------------------------------------

bool StartsWithText(std::span<const std::uint8_t> bytes, std::string_view text) {
  return bytes.size() >= text.size() && std::equal(text.begin(), text.end(), bytes.begin(), [](char c, std::uint8_t b) {
           return static_cast<std::uint8_t>(c) == b;
         });
}

bool IsUnsupportedFrame(std::uint8_t marker) {
  // Lossless (C3), the differential frames (C5-C7) and every arithmetic-coded frame or table (C8-CF).
  return marker == 0xC3 || (marker >= 0xC5 && marker <= 0xCF);
}

class JpegDecoder {
 public:
  explicit JpegDecoder(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<Bitmap> decode() {
    if (bytes_.size() < 2 || bytes_[0] != kMarkerPrefix || bytes_[1] != kSoi) return std::nullopt;
    pos_ = 2;
    for (;;) {
      const std::optional<std::uint8_t> marker = nextMarker();
      if (!marker) return std::nullopt;
      if (*marker == kEoi) return finish();
      if (!handle(*marker)) return std::nullopt;
    }
  }

 private:
  std::optional<std::uint8_t> nextMarker() {
    if (pos_ >= bytes_.size() || bytes_[pos_] != kMarkerPrefix) return std::nullopt;
    while (pos_ < bytes_.size() && bytes_[pos_] == kMarkerPrefix) ++pos_;  // fill bytes
    if (pos_ >= bytes_.size() || bytes_[pos_] == 0) return std::nullopt;
    return bytes_[pos_++];
  }

  std::optional<std::span<const std::uint8_t>> segment() {
    if (bytes_.size() - pos_ < 2) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(bytes_[pos_]) << 8 | bytes_[pos_ + 1];
    if (length < 2 || length > bytes_.size() - pos_) return std::nullopt;
    const auto body = bytes_.subspan(pos_ + 2, length - 2);
    pos_ += length;
    return body;
  }

  bool handle(std::uint8_t marker) {
    if (IsUnsupportedFrame(marker)) return false;
    const std::optional<std::span<const std::uint8_t>> body = segment();
    if (!body) return false;
    SegmentReader r(*body);
    switch (marker) {
      case kSof0:
      case kSof1:
      case kSof2:
        return readFrame(r, marker == kSof2);
      case kDht:
        return readHuffmanTables(r);
      case kDqt:
        return readQuantTables(r);
      case kDri:
        return readRestartInterval(r);
      case kSos:
        return readScan(r);
      case kApp0:
        sawJfif_ = sawJfif_ || StartsWithText(*body, std::string_view("JFIF\0", 5));
        return true;
      case kApp14:
        readAdobe(*body);
        return true;
      case kCom:
        return true;
      default:
        return marker > kApp0 && marker < kApp15 + 1;  // other application data is skipped
    }
  }

  bool readQuantTables(SegmentReader& r) {
    while (!r.atEnd()) {
      const std::uint8_t spec = r.u8();
      const int precision = spec >> 4;
      const int slot = spec & 0x0F;
      if (precision > 1 || slot >= kTableSlots) return false;
      QuantTable& table = quant_[slot];
      for (const std::uint8_t natural : kZigzag) table[natural] = precision == 0 ? r.u8() : r.u16();
      if (r.failed()) return false;
      quantDefined_[slot] = true;
    }
    return true;
  }

  bool readHuffmanTables(SegmentReader& r) {
    constexpr int kDcClass = 0;
    constexpr int kAcClass = 1;
    while (!r.atEnd()) {
      const std::uint8_t spec = r.u8();
      const int tableClass = spec >> 4;
      const int slot = spec & 0x0F;
      if ((tableClass != kDcClass && tableClass != kAcClass) || slot >= kTableSlots) return false;
      const std::span<const std::uint8_t> counts = r.take(kMaxCodeLength);
      int total = 0;
      for (const std::uint8_t n : counts) total += n;
      if (r.failed() || total > kMaxSymbols) return false;
      const std::span<const std::uint8_t> symbols = r.take(static_cast<std::size_t>(total));
      auto& tables = tableClass == kDcClass ? dc_ : ac_;
      if (r.failed() || !tables[slot].build(counts, symbols)) return false;
    }
    return true;
  }

  bool readRestartInterval(SegmentReader& r) {
    restartInterval_ = r.u16();
    return !r.failed() && r.atEnd();
  }

  void readAdobe(std::span<const std::uint8_t> body) {
    constexpr std::size_t kTransformOffset = 11;  // after "Adobe", the version and two flag words
    if (StartsWithText(body, "Adobe") && body.size() > kTransformOffset) adobeTransform_ = body[kTransformOffset];
  }

  bool readFrame(SegmentReader& r, bool progressive) {
    if (frame_) return false;
    Frame f;
    f.progressive = progressive;
    const int precision = r.u8();
    f.height = r.u16();
    f.width = r.u16();
    const int count = r.u8();
    if (r.failed() || precision != kSamplePrecision || (count != 1 && count != 3)) return false;
    if (r.size() != 6 + 3 * static_cast<std::size_t>(count)) return false;
    for (int i = 0; i < count; ++i) {
      Component c;
      c.id = r.u8();
      const std::uint8_t sampling = r.u8();
      c.h = sampling >> 4;
      c.v = sampling & 0x0F;
      c.quantSlot = r.u8();
      if (c.h < 1 || c.h > kMaxSampling || c.v < 1 || c.v > kMaxSampling || c.quantSlot >= kTableSlots) return false;
      for (const Component& other : f.components) {
        if (other.id == c.id) return false;
      }
      f.components.push_back(c);
    }
    if (!layOut(f)) return false;
    frame_ = std::move(f);
    return true;
  }

  // Sizes every component and allocates its planes, once the frame is known to be plausible.
  bool layOut(Frame& f) const {
    const auto width = static_cast<std::uint64_t>(f.width);
    const auto height = static_cast<std::uint64_t>(f.height);
    if (width == 0 || height == 0 || width * height > kMaxPixels) return false;  // a zero height needs DNL
    for (const Component& c : f.components) {
      f.hMax = std::max(f.hMax, c.h);
      f.vMax = std::max(f.vMax, c.v);
    }
    f.mcusWide = CeilDiv(f.width, kBlockSide * f.hMax);
    f.mcusHigh = CeilDiv(f.height, kBlockSide * f.vMax);
    std::uint64_t codedBlocks = 0;
    for (Component& c : f.components) {
      c.width = CeilDiv(f.width * c.h, f.hMax);
      c.height = CeilDiv(f.height * c.v, f.vMax);
      c.blocksWide = CeilDiv(c.width, kBlockSide);
      c.blocksHigh = CeilDiv(c.height, kBlockSide);
      c.paddedBlocksWide = f.mcusWide * c.h;
      c.paddedBlocksHigh = f.mcusHigh * c.v;
      codedBlocks += static_cast<std::uint64_t>(c.blocksWide) * static_cast<std::uint64_t>(c.blocksHigh);
    }
    if (codedBlocks > bytes_.size() * kMaxBlocksPerByte) return false;
    for (Component& c : f.components) {
      const auto blocks = static_cast<std::size_t>(c.paddedBlocksWide) * static_cast<std::size_t>(c.paddedBlocksHigh);
      c.samples.assign(blocks * kBlockSize, 0);
      if (f.progressive) c.coefficients.assign(blocks, Block{});
    }
    return true;
  }

  bool validScanRange(const Scan& s) const {
    if (s.ah > kMaxPointTransform || s.al > kMaxPointTransform) return false;
    if (!frame_->progressive) return s.ss == 0 && s.se == kLastCoefficient && s.ah == 0 && s.al == 0;
    if (s.ss == 0) return s.se == 0;
    return s.ss <= s.se && s.se <= kLastCoefficient && s.components.size() == 1;
  }

  bool readScanComponent(SegmentReader& r, Scan& s) {
    const int id = r.u8();
    const std::uint8_t tables = r.u8();
    const auto found = std::find_if(frame_->components.begin(), frame_->components.end(),
                                    [&](const Component& c) { return c.id == id; });
    if (r.failed() || found == frame_->components.end()) return false;
    for (const ScanComponent& other : s.components) {
      if (other.component == &*found) return false;
    }
    const int dcSlot = tables >> 4;
    const int acSlot = tables & 0x0F;
    if (dcSlot >= kTableSlots || acSlot >= kTableSlots) return false;
    s.components.push_back({&*found, &dc_[dcSlot], &ac_[acSlot], 0});
    return true;
  }

  // The tables this scan uses must exist now; the quantisation table is fixed at a component's
  // first scan, as later tables may reuse its slot.
  bool latchTables(const Scan& s) {
    const bool needsDc = !frame_->progressive || (s.ss == 0 && s.ah == 0);
    const bool needsAc = !frame_->progressive || s.ss > 0;
    for (const ScanComponent& sc : s.components) {
      if ((needsDc && !sc.dc->defined()) || (needsAc && !sc.ac->defined())) return false;
      Component& c = *sc.component;
      if (!c.quantLatched) {
        if (!quantDefined_[c.quantSlot]) return false;
        c.quant = quant_[c.quantSlot];
        c.quantLatched = true;
      }
      c.scanned = true;
    }
    return true;
  }

  bool readScan(SegmentReader& r) {
    if (!frame_ || ++scans_ > kMaxScans) return false;
    Scan s;
    const int count = r.u8();
    if (r.failed() || count < 1 || static_cast<std::size_t>(count) > frame_->components.size()) return false;
    if (r.size() != 4 + 2 * static_cast<std::size_t>(count)) return false;
    int blocksPerMcu = 0;
    for (int i = 0; i < count; ++i) {
      if (!readScanComponent(r, s)) return false;
      blocksPerMcu += s.components.back().component->h * s.components.back().component->v;
    }
    if (count > 1 && blocksPerMcu > kMaxBlocksPerMcu) return false;
    s.ss = r.u8();
    s.se = r.u8();
    const std::uint8_t approximation = r.u8();
    s.ah = approximation >> 4;
    s.al = approximation & 0x0F;
    if (r.failed() || !validScanRange(s) || !latchTables(s)) return false;
    ScanDecoder decoder(bytes_, pos_, *frame_, s, restartInterval_);
    if (!decoder.run()) return false;
    pos_ = decoder.end();
    return true;
  }

  ColourModel colourModel() const {
    if (frame_->components.size() == 1) return ColourModel::kGrey;
    if (adobeTransform_) return *adobeTransform_ == 0 ? ColourModel::kRgb : ColourModel::kYCbCr;
    // Without JFIF or Adobe markers, component ids spelling "RGB" are the common sign of RGB data.
    const auto& c = frame_->components;
    if (!sawJfif_ && c[0].id == 'R' && c[1].id == 'G' && c[2].id == 'B') return ColourModel::kRgb;
    return ColourModel::kYCbCr;
  }

  std::optional<Bitmap> finish() {
    if (!frame_) return std::nullopt;
    for (Component& c : frame_->components) {
      if (!c.scanned) return std::nullopt;
      if (!frame_->progressive) continue;
      for (int by = 0; by < c.paddedBlocksHigh; ++by) {
        for (int bx = 0; bx < c.paddedBlocksWide; ++bx) {
          StoreBlock(c, bx, by, c.coefficientsAt(bx, by));
        }
      }
      std::vector<Block>().swap(c.coefficients);
    }
    return ToBitmap(*frame_, colourModel());
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::optional<Frame> frame_;
  std::array<HuffmanTable, kTableSlots> dc_{};
  std::array<HuffmanTable, kTableSlots> ac_{};
  std::array<QuantTable, kTableSlots> quant_{};
  std::array<bool, kTableSlots> quantDefined_{};
  int restartInterval_ = 0;
  int scans_ = 0;
  bool sawJfif_ = false;
  std::optional<std::uint8_t> adobeTransform_;
};

}  // namespace

std::optional<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes) {
  // Even a picture within the cap may not fit in a 32-bit program's memory.
  try {
    return JpegDecoder(bytes).decode();
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace alm::gfx
