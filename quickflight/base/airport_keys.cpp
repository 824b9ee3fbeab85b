#include "quickflight/base/airport_keys.h"

#include <algorithm>
#include <cstdint>

namespace alm::quickflight {
namespace {

constexpr std::size_t kIcaoOffset = 0;
constexpr std::size_t kNameOffset = 4 + kDisplayKeySeparator.size();

// Each byte of the Windows-1252 text to its small letter, so that a name typed in any case finds
// "ZÜRICH" and "Priština" as the user reads them: A to Z, the accented capitals from À to Þ
// (without ×), and Š, Œ, Ž and Ÿ.
struct LetterPair {
  std::uint8_t capital;
  std::uint8_t small;
};
constexpr LetterPair kOtherPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
constexpr std::uint8_t kMultiplicationSign = 0xD7;
constexpr int kCaseDistance = 'a' - 'A';

constexpr std::array<char, 256> MakeFoldTable() {
  std::array<char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    int small = c;
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != kMultiplicationSign)) small = c + kCaseDistance;
    table[static_cast<std::size_t>(c)] = static_cast<char>(small);
  }
  for (const LetterPair& p : kOtherPairs) table[p.capital] = static_cast<char>(p.small);
  return table;
}
constexpr std::array<char, 256> kFold = MakeFoldTable();

char Folded(char c) { return kFold[static_cast<unsigned char>(c)]; }

template <std::size_t N>
void FoldInto(const FixedText<N>& text, char* to) {
  for (std::size_t i = 0; i < N; ++i) to[i] = Folded(text[i]);
}

}  // namespace

std::string DisplayKeyOf(const AirportRecord& airport) {
  std::string key;
  key.reserve(kDisplayKeyLength);
  key.append(TextOf(airport.icao)).append(kDisplayKeySeparator).append(TextOf(airport.name));
  return key;
}

bool IsDisplayKeyOf(std::string_view text, const AirportRecord& airport) {
  return text.size() == kDisplayKeyLength && text.substr(kIcaoOffset, airport.icao.size()) == TextOf(airport.icao) &&
         text.substr(airport.icao.size(), kDisplayKeySeparator.size()) == kDisplayKeySeparator &&
         text.substr(kNameOffset) == TextOf(airport.name);
}

KeySearch::KeySearch(std::string_view typed) : folded_(typed) {
  std::transform(folded_.begin(), folded_.end(), folded_.begin(), Folded);
}

bool KeySearch::foundIn(std::string_view key) const {
  std::array<char, kDisplayKeyLength> shortKey;
  std::string longKey;
  char* folded = shortKey.data();
  if (key.size() > shortKey.size()) {
    longKey.resize(key.size());
    folded = longKey.data();
  }
  std::transform(key.begin(), key.end(), folded, Folded);
  return foundInFolded(std::string_view(folded, key.size()));
}

bool KeySearch::foundIn(const AirportRecord& airport) const {
  std::array<char, kDisplayKeyLength> folded;
  FoldInto(airport.icao, folded.data() + kIcaoOffset);
  std::copy(kDisplayKeySeparator.begin(), kDisplayKeySeparator.end(), folded.begin() + airport.icao.size());
  FoldInto(airport.name, folded.data() + kNameOffset);
  return foundInFolded(std::string_view(folded.data(), folded.size()));
}

bool KeySearch::foundInFolded(std::string_view folded) const { return folded.find(folded_) != std::string_view::npos; }

}  // namespace alm::quickflight
