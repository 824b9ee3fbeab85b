// Plain event records that the hosts fill and the windows' handlers read.
#pragma once

namespace alm::ui {

// Mouse buttons as bit flags, as the platform reports them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseEvent {
  int button = 0;  // down/up: the button that changed; move: every button held
  int shift = 0;   // 1 Shift, 2 Ctrl, 4 Alt
  double x = 0;    // in the control's own coordinate units (a picture box: its scale)
  double y = 0;
};

// A handler may set keyCode (or keyAscii) to 0 to discard the key.
struct KeyEvent {
  int keyCode = 0;
  int shift = 0;
};

struct KeyPressEvent {
  int keyAscii = 0;
};

constexpr int kKeyReturn = 13;
constexpr int kKeyBackspace = 8;

}  // namespace alm::ui
