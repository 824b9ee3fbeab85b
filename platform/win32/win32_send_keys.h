// Turns a key-stroke text ("^;", "%ff", "abc") into the key presses that SendInput plays.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace alm::win32 {

struct KeyStroke {
  WORD virtualKey = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// "^" Ctrl, "%" Alt and "+" Shift apply to the one key that follows them.
std::vector<KeyStroke> ParseKeyStrokes(const std::string& keys);
// Modifier downs, the key down and up, then the modifier ups, for every stroke in order.
std::vector<INPUT> ToKeyboardInput(const std::vector<KeyStroke>& strokes);

}  // namespace alm::win32
