#include "platform/headless/headless_keys.h"

#include <array>
#include <cctype>
#include <string_view>

namespace alm::headless {
namespace {

constexpr int kBackspace = 8;
constexpr int kReturn = 13;
constexpr int kSpace = 32;
// What SendInput gives a character that no key of the layout types.
constexpr int kPacketKey = 0xE7;
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";  // the signs over 0 to 9

struct OemKey {
  std::string_view characters;  // unshifted, shifted
  int keyCode;
};

constexpr std::array<OemKey, 11> kOemKeys = {{
    {";:", 186}, {"=+", 187}, {",<", 188}, {"-_", 189}, {".>", 190}, {"/?", 191},
    {"`~", 192}, {"[{", 219}, {"\\|", 220}, {"]}", 221}, {"'\"", 222},
}};

}  // namespace

int KeyCodeForCharacter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return std::toupper(u);
  if (std::isdigit(u)) return u;
  if (c == ' ') return kSpace;
  if (c == '\r' || c == '\n') return kReturn;
  if (c == '\b') return kBackspace;
  if (auto at = kShiftedDigits.find(c); at != std::string_view::npos) return '0' + static_cast<int>(at);
  for (const OemKey& key : kOemKeys) {
    if (key.characters.find(c) != std::string_view::npos) return key.keyCode;
  }
  return kPacketKey;
}

}  // namespace alm::headless
