// The virtual-key code a US keyboard sends for a typed character.
#pragma once

namespace alm::headless {

// Letters give their capital, digits and their shifted signs the digit key, other signs their
// OEM key; a character no key types gives the packet key, as injected input does.
int KeyCodeForCharacter(char c);

}  // namespace alm::headless
