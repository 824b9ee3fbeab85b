#include "platform/headless/headless_keys.h"

#include <array>
#include <cctype>
#include <optional>

namespace alm::headless {
namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kOem1 = 186;  // ';' and ':'
// What SendInput gives a character that no key of the layout types.
constexpr int kPacketKey = 0xE7;
constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";  // the signs over 0 to 9
constexpr std::string_view kModifierPrefixes = "^%+";

struct OemKey {
  std::string_view characters;  // unshifted, shifted
  int keyCode;
};

constexpr std::array<OemKey, 11> kOemKeys = {{
    {";:", kOem1}, {"=+", 187}, {",<", 188}, {"-_", 189}, {".>", 190}, {"/?", 191},
    {"`~", 192},   {"[{", 219}, {"\\|", 220}, {"]}", 221}, {"'\"", 222},
}};

struct ControlKey {
  char character;
  int keyCode;
};

constexpr std::array<ControlKey, 5> kControlKeys = {{
    {' ', kSpace}, {'\t', kTab}, {'\r', kReturn}, {'\b', kBackspace}, {'\x1b', kEscape},
}};

// The key and shift state that type a character on a US keyboard, as VkKeyScanA gives them.
std::optional<platform::KeyStroke> UsKeyFor(char c) {
  const auto u = static_cast<unsigned char>(c);
  platform::KeyStroke stroke;
  if (std::isalpha(u)) {
    stroke.virtualKey = std::toupper(u);
    stroke.shift = std::isupper(u) != 0;
    return stroke;
  }
  if (std::isdigit(u)) {
    stroke.virtualKey = u;
    return stroke;
  }
  if (auto at = kShiftedDigits.find(c); at != std::string_view::npos) {
    stroke.virtualKey = '0' + static_cast<int>(at);
    stroke.shift = true;
    return stroke;
  }
  for (const OemKey& key : kOemKeys) {
    if (auto at = key.characters.find(c); at != std::string_view::npos) {
      stroke.virtualKey = key.keyCode;
      stroke.shift = at == 1;
      return stroke;
    }
  }
  for (const ControlKey& key : kControlKeys) {
    if (key.character == c) {
      stroke.virtualKey = key.keyCode;
      return stroke;
    }
  }
  return std::nullopt;
}

void ApplyPrefix(char c, platform::KeyStroke& stroke) {
  if (c == '^') stroke.control = true;
  if (c == '%') stroke.alt = true;
  if (c == '+') stroke.shift = true;
}

// The simulator's shortcuts are bound to key positions: letters and digits are their own keys and
// ';' its key, without the shift a capital would take.
std::optional<platform::KeyStroke> StrokeFor(char c, platform::KeyStroke pending) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u) || c == ';') {
    pending.virtualKey = c == ';' ? kOem1 : std::toupper(u);
    return pending;
  }
  const auto key = UsKeyFor(c);
  if (!key) return std::nullopt;
  pending.virtualKey = key->virtualKey;
  pending.shift = pending.shift || key->shift;
  return pending;
}

}  // namespace

int KeyCodeForCharacter(char c) {
  if (c == '\n') return kReturn;
  const auto key = UsKeyFor(c);
  return key ? key->virtualKey : kPacketKey;
}

std::vector<platform::KeyStroke> ParseKeyStrokes(std::string_view keys) {
  std::vector<platform::KeyStroke> strokes;
  platform::KeyStroke pending;
  for (char c : keys) {
    if (kModifierPrefixes.find(c) != std::string_view::npos) {
      ApplyPrefix(c, pending);
      continue;
    }
    if (auto stroke = StrokeFor(c, pending)) strokes.push_back(*stroke);
    pending = platform::KeyStroke{};
  }
  return strokes;
}

}  // namespace alm::headless
