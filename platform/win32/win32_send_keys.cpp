// Key strokes for Platform::sendKeys: the modifier prefixes, letters and digits as their own virtual
// keys, ';' as VK_OEM_1 whatever the layout, anything else through VkKeyScanA.
#include "platform/win32/win32_send_keys.h"

#include <cctype>

namespace alm::win32 {
namespace {

// VkKeyScanA's high byte.
constexpr int kScanShift = 1;
constexpr int kScanControl = 2;
constexpr int kScanAlt = 4;
constexpr SHORT kNoSuchKey = -1;

bool IsModifierPrefix(char c) { return c == '^' || c == '%' || c == '+'; }

void ApplyPrefix(char c, platform::KeyStroke& stroke) {
  if (c == '^') stroke.control = true;
  if (c == '%') stroke.alt = true;
  if (c == '+') stroke.shift = true;
}

// The simulator's shortcuts are bound to key positions, so ';' is the US key whatever the layout.
bool KeyForCharacter(char c, platform::KeyStroke& stroke) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u) || std::isdigit(u)) {
    stroke.virtualKey = std::toupper(u);
    return true;
  }
  if (c == ';') {
    stroke.virtualKey = VK_OEM_1;
    return true;
  }
  const SHORT scan = VkKeyScanA(c);
  if (scan == kNoSuchKey) return false;
  stroke.virtualKey = scan & 0xFF;
  const int state = (scan >> 8) & 0xFF;
  stroke.shift = stroke.shift || (state & kScanShift) != 0;
  stroke.control = stroke.control || (state & kScanControl) != 0;
  stroke.alt = stroke.alt || (state & kScanAlt) != 0;
  return true;
}

INPUT KeyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

std::vector<platform::KeyStroke> ParseKeyStrokes(const std::string& keys) {
  std::vector<platform::KeyStroke> strokes;
  platform::KeyStroke pending;
  for (char c : keys) {
    if (IsModifierPrefix(c)) {
      ApplyPrefix(c, pending);
      continue;
    }
    if (KeyForCharacter(c, pending)) strokes.push_back(pending);
    pending = platform::KeyStroke{};
  }
  return strokes;
}

std::vector<INPUT> ToKeyboardInput(const std::vector<platform::KeyStroke>& strokes) {
  struct Modifier {
    bool platform::KeyStroke::*held;
    WORD virtualKey;
  };
  static constexpr Modifier kModifiers[] = {{&platform::KeyStroke::control, VK_CONTROL},
                                            {&platform::KeyStroke::alt, VK_MENU},
                                            {&platform::KeyStroke::shift, VK_SHIFT}};
  std::vector<INPUT> inputs;
  for (const platform::KeyStroke& stroke : strokes) {
    for (const Modifier& m : kModifiers) {
      if (stroke.*m.held) inputs.push_back(KeyInput(m.virtualKey, false));
    }
    const auto key = static_cast<WORD>(stroke.virtualKey);
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it) {
      if (stroke.*(it->held)) inputs.push_back(KeyInput(it->virtualKey, true));
    }
  }
  return inputs;
}

}  // namespace alm::win32
