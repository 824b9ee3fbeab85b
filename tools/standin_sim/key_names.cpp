#include "tools/standin_sim/key_names.h"

#include <windows.h>

#include <array>
#include <cstdio>

namespace standin {

namespace {

struct NamedKey {
  unsigned virtualKey;
  const char* name;
};

// Punctuation as it sits on a US keyboard, which is what the program's key strokes assume.
constexpr std::array kNamedKeys{
    NamedKey{VK_OEM_1, ";"},        NamedKey{VK_OEM_PLUS, "="},     NamedKey{VK_OEM_COMMA, ","},
    NamedKey{VK_OEM_MINUS, "-"},    NamedKey{VK_OEM_PERIOD, "."},   NamedKey{VK_OEM_2, "/"},
    NamedKey{VK_OEM_3, "`"},        NamedKey{VK_OEM_4, "["},        NamedKey{VK_OEM_5, "\\"},
    NamedKey{VK_OEM_6, "]"},        NamedKey{VK_OEM_7, "'"},        NamedKey{VK_SPACE, "Space"},
    NamedKey{VK_RETURN, "Enter"},   NamedKey{VK_ESCAPE, "Esc"},     NamedKey{VK_TAB, "Tab"},
    NamedKey{VK_BACK, "Backspace"}, NamedKey{VK_LEFT, "Left"},      NamedKey{VK_RIGHT, "Right"},
    NamedKey{VK_UP, "Up"},          NamedKey{VK_DOWN, "Down"},      NamedKey{VK_HOME, "Home"},
    NamedKey{VK_END, "End"},        NamedKey{VK_PRIOR, "PageUp"},   NamedKey{VK_NEXT, "PageDown"},
    NamedKey{VK_INSERT, "Insert"},  NamedKey{VK_DELETE, "Delete"},  NamedKey{VK_PAUSE, "Pause"},
};

constexpr std::array kModifierKeys{VK_SHIFT,   VK_CONTROL,  VK_MENU,     VK_LSHIFT, VK_RSHIFT,
                                   VK_LCONTROL, VK_RCONTROL, VK_LMENU,   VK_RMENU,  VK_LWIN,
                                   VK_RWIN,    VK_CAPITAL};

bool isLetterOrDigit(unsigned virtualKey) {
  return (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9');
}

bool isFunctionKey(unsigned virtualKey) { return virtualKey >= VK_F1 && virtualKey <= VK_F24; }

}  // namespace

bool isModifierKey(unsigned virtualKey) {
  for (unsigned key : kModifierKeys) {
    if (key == virtualKey) return true;
  }
  return false;
}

std::string keyName(unsigned virtualKey) {
  if (isLetterOrDigit(virtualKey)) return std::string(1, static_cast<char>(virtualKey));
  if (isFunctionKey(virtualKey)) {
    char text[8];
    std::snprintf(text, sizeof text, "F%u", virtualKey - VK_F1 + 1);
    return text;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtualKey == virtualKey) return key.name;
  }
  char text[16];
  std::snprintf(text, sizeof text, "VK_%02X", virtualKey);
  return text;
}

std::string keyStrokeText(unsigned virtualKey, Modifiers modifiers) {
  std::string text;
  if (modifiers.ctrl) text += "Ctrl+";
  if (modifiers.alt) text += "Alt+";
  if (modifiers.shift) text += "Shift+";
  return text + keyName(virtualKey);
}

}  // namespace standin
