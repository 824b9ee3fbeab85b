// Readable names of key strokes as the stand-in logs them: "Ctrl+;", "Alt+F", "F".
#pragma once

#include <string>

namespace standin {

struct Modifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// True for the keys that only modify others; they are not logged on their own.
bool isModifierKey(unsigned virtualKey);
std::string keyName(unsigned virtualKey);
std::string keyStrokeText(unsigned virtualKey, Modifiers modifiers);

}  // namespace standin
