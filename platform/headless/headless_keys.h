// The keys of a US keyboard, as the tests' machine has them: the virtual-key code a typed character
// comes from, and the key strokes of a key-stroke text as Windows plays them with that layout.
#pragma once

#include <string_view>
#include <vector>

#include "platform/key_strokes.h"

namespace alm::headless {

// Letters give their capital, digits and their shifted signs the digit key, other signs their
// OEM key; a character no key types gives the packet key, as injected input does.
int KeyCodeForCharacter(char c);

// As the Win32 host reads Platform::sendKeys's text: "^" Ctrl, "%" Alt and "+" Shift before a key;
// letters and digits as their own keys, ";" as its key, other characters as the layout types them
// (shift included); a character that no key types is left out with its modifiers.
std::vector<platform::KeyStroke> ParseKeyStrokes(std::string_view keys);

}  // namespace alm::headless
