// Turns a key-stroke text ("^;", "%ff", "abc") into the key presses that SendInput plays.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/key_strokes.h"

namespace alm::win32 {

// "^" Ctrl, "%" Alt and "+" Shift apply to the one key that follows them; a character that no key
// of the keyboard layout types is left out, with its modifiers.
std::vector<platform::KeyStroke> ParseKeyStrokes(const std::string& keys);
// Modifier downs, the key down and up, then the modifier ups, for every stroke in order.
std::vector<INPUT> ToKeyboardInput(const std::vector<platform::KeyStroke>& strokes);

}  // namespace alm::win32
