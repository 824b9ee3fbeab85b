// What a key-stroke text of Platform::sendKeys means: one key a stroke, with the modifiers held
// around it. Both hosts read the text the same way, so tests of the program can rely on it.
#pragma once

namespace alm::platform {

struct KeyStroke {
  int virtualKey = 0;  // the Windows virtual-key code
  bool shift = false;
  bool control = false;
  bool alt = false;
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

}  // namespace alm::platform
