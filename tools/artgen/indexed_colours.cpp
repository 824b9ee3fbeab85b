#include "tools/artgen/indexed_colours.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace alm::artgen {
namespace {

using gfx::Pixel;

constexpr std::uint8_t kHalfAlpha = 128;
constexpr double kFull = 255.0;
constexpr Pixel kSeeThrough{0, 0, 0, 0};

std::uint32_t Key(Pixel p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

struct Tally {
  Pixel colour;
  std::size_t count;
};

using Channel = std::uint8_t Pixel::*;
constexpr std::array<Channel, 3> kChannels = {&Pixel::r, &Pixel::g, &Pixel::b};

// A box of the colour space holding some of the picture's colours.
struct Box {
  std::vector<Tally> colours;

  int range(Channel c) const {
    const auto [low, high] = std::minmax_element(colours.begin(), colours.end(),
                                                 [c](const Tally& a, const Tally& b) { return a.colour.*c < b.colour.*c; });
    return high->colour.*c - low->colour.*c;
  }
  Channel widest() const {
    Channel best = kChannels[0];
    for (Channel c : kChannels) {
      if (range(c) > range(best)) best = c;
    }
    return best;
  }
  // How far apart the box's colours lie along its widest channel; -1 for a box of one colour.
  int spread() const { return colours.size() < 2 ? -1 : range(widest()); }
  Pixel average() const {
    std::array<double, 3> sum{};
    double weight = 0;
    for (const Tally& t : colours) {
      for (std::size_t i = 0; i < kChannels.size(); ++i) sum[i] += static_cast<double>(t.colour.*kChannels[i]) * t.count;
      weight += static_cast<double>(t.count);
    }
    auto mean = [&](std::size_t i) { return static_cast<std::uint8_t>(std::clamp(sum[i] / weight + 0.5, 0.0, kFull)); };
    return Pixel{mean(0), mean(1), mean(2), 255};
  }
};

// Splits the box at the median pixel along its widest channel, so each half holds about as many
// pixels; a box of one colour cannot be split.
bool Split(Box& box, Box& upper) {
  if (box.colours.size() < 2) return false;
  const Channel c = box.widest();
  std::sort(box.colours.begin(), box.colours.end(), [c](const Tally& a, const Tally& b) {
    return a.colour.*c != b.colour.*c ? a.colour.*c < b.colour.*c : Key(a.colour) < Key(b.colour);
  });
  std::size_t total = 0;
  for (const Tally& t : box.colours) total += t.count;
  std::size_t seen = 0;
  std::size_t cut = 1;
  for (; cut < box.colours.size() - 1; ++cut) {
    seen += box.colours[cut - 1].count;
    if (2 * seen >= total) break;
  }
  upper.colours.assign(box.colours.begin() + static_cast<std::ptrdiff_t>(cut), box.colours.end());
  box.colours.resize(cut);
  return true;
}

// The palette of at most limit colours, and each opaque colour's entry in it.
std::vector<Pixel> Reduce(const std::vector<Tally>& colours, std::size_t limit, std::map<std::uint32_t, int>& entryOf) {
  std::vector<Box> boxes{Box{colours}};
  while (boxes.size() < limit) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box& a, const Box& b) { return a.spread() < b.spread(); });
    Box upper;
    if (!Split(*widest, upper)) break;
    boxes.push_back(std::move(upper));
  }
  std::vector<Pixel> palette;
  for (const Box& box : boxes) {
    for (const Tally& t : box.colours) entryOf[Key(t.colour)] = static_cast<int>(palette.size());
    palette.push_back(box.average());
  }
  return palette;
}

}  // namespace

IndexedPicture ToIndexed(const gfx::Bitmap& picture) {
  std::map<std::uint32_t, Tally> tallies;
  bool anyTransparent = false;
  for (const Pixel& p : picture.pixels()) {
    if (p.a < kHalfAlpha) {
      anyTransparent = true;
      continue;
    }
    auto [it, added] = tallies.try_emplace(Key(p), Tally{Pixel{p.r, p.g, p.b, 255}, 0});
    ++it->second.count;
  }
  std::vector<Tally> colours;
  for (const auto& [key, tally] : tallies) colours.push_back(tally);
  const std::size_t limit = kGifMaxColours - (anyTransparent ? 1 : 0);
  std::map<std::uint32_t, int> entryOf;
  IndexedPicture out{picture.width(), picture.height(), {}, {}, -1};
  if (!colours.empty()) out.palette = Reduce(colours, limit, entryOf);
  if (anyTransparent) {
    out.transparentIndex = static_cast<int>(out.palette.size());
    out.palette.push_back(Pixel{0, 0, 0, 255});
  }
  out.indices.reserve(picture.pixels().size());
  for (const Pixel& p : picture.pixels()) {
    out.indices.push_back(static_cast<std::uint8_t>(p.a < kHalfAlpha ? out.transparentIndex : entryOf[Key(p)]));
  }
  return out;
}

gfx::Bitmap FromIndexed(const IndexedPicture& picture) {
  gfx::Bitmap out(picture.width, picture.height, kSeeThrough);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int index = picture.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                                        static_cast<std::size_t>(x)];
      if (index == picture.transparentIndex) continue;
      Pixel c = picture.palette[static_cast<std::size_t>(index)];
      c.a = 255;
      out.set(x, y, c);
    }
  }
  return out;
}

gfx::Bitmap CutOut(const gfx::Bitmap& onMatte, const gfx::Bitmap& coverage, double threshold) {
  gfx::Bitmap out(onMatte.width(), onMatte.height(), kSeeThrough);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      if (coverage.at(x, y).r < threshold * kFull) continue;
      Pixel c = onMatte.at(x, y);
      c.a = 255;
      out.set(x, y, c);
    }
  }
  return out;
}

}  // namespace alm::artgen
