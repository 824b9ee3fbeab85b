#include "tools/dbgen/windows1252.h"

#include <array>
#include <optional>

#include "tools/dbgen/transliteration_table.h"

namespace alm::dbgen {
namespace {

constexpr char32_t kNoCharacter = 0xFFFFFFFF;
constexpr char32_t kFirstHighByte = 0x80;
constexpr char32_t kFirstLatin1Letter = 0xA0;  // Latin-1 and Windows-1252 agree from here to 0xFF
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPrintable = 0x20;

// Windows-1252's bytes 0x80 to 0x9F; 0 where a byte is unassigned.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<char> Windows1252Byte(char32_t c) {
  if (c < kFirstHighByte || (c >= kFirstLatin1Letter && c <= kLastLatin1)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == c && c != 0) return static_cast<char>(kFirstHighByte + i);
  }
  return std::nullopt;
}

// The UTF-8 lead bytes: the bits that mark them, the bits of the code point they carry and how many
// continuation bytes follow.
struct LeadByte {
  unsigned char mark;
  unsigned char markMask;
  std::size_t continuations;
};
constexpr std::array<LeadByte, 3> kLeadBytes = {{{0xC0, 0xE0, 1}, {0xE0, 0xF0, 2}, {0xF0, 0xF8, 3}}};
constexpr unsigned char kContinuationMark = 0x80;
constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr unsigned kBitsPerContinuation = 6;

// The next code point of the text, advancing past it; kNoCharacter for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < kFirstHighByte) return lead;
  for (const LeadByte& kind : kLeadBytes) {
    if ((lead & kind.markMask) != kind.mark) continue;
    char32_t c = lead & static_cast<unsigned char>(~kind.markMask);
    for (std::size_t i = 0; i < kind.continuations; ++i) {
      if (at >= text.size() || (static_cast<unsigned char>(text[at]) & kContinuationMask) != kContinuationMark) {
        return kNoCharacter;
      }
      c = (c << kBitsPerContinuation) | (static_cast<unsigned char>(text[at++]) & kContinuationBits);
    }
    return c;
  }
  return kNoCharacter;
}

void Append(std::string& out, char32_t c) {
  if (c == kNoCharacter || c == kDelete || (c >= kFirstHighByte && c < kFirstLatin1Letter)) return;
  if (c < kFirstPrintable) {
    if (c == '\t' || c == '\r' || c == '\n') out += ' ';
    return;
  }
  if (const auto byte = Windows1252Byte(c)) {
    out += *byte;
  } else if (const auto spelling = TransliterationOf(c)) {
    out += *spelling;
  }
}

bool IsLooseEnd(char c) {
  constexpr std::string_view kLooseEnds = " -/\x96\x97";  // blank, hyphen, slash, en and em dash
  return kLooseEnds.find(c) != std::string_view::npos;
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  std::size_t at = 0;
  while (at < utf8.size()) Append(out, NextCodePoint(utf8, at));
  return out;
}

std::string TidyName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && IsLooseEnd(out.back())) out.pop_back();
  return out;
}

std::string BlankFilled(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

}  // namespace alm::dbgen
