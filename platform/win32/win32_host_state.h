// What the Win32 host knows about the native side: the window of each shown form and of each of its
// controls, the mouse button being tracked, running modal loops and timers. One struct, HostState,
// that every window procedure reaches through GWLP_USERDATA or its subclass data.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/win32/win32_back_buffer.h"
#include "platform/win32/win32_gdi.h"
#include "platform/win32/win32_sound.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/ui_context.h"

namespace alm::win32 {

// What a native list box or drop-down list holds, so unchanged contents are not sent again.
struct ListMirror {
  std::vector<std::string> items;
  std::uint64_t rewrites = 0;  // the list's itemRewrites when items was last sent whole
  int topIndex = -1;
  bool pending = false;  // the contents changed; sent once the handler that changed them returns
};

// An image control's picture stretched to its size, kept until the picture or the size changes.
struct StretchCache {
  std::shared_ptr<const gfx::Bitmap> source;
  int width = 0;
  int height = 0;
  gfx::Bitmap result;
};

struct ControlWindow {
  ui::Control* control = nullptr;
  HWND hwnd = nullptr;  // none for labels, images and windowless boxes: the surface under them draws them
  // A picture box drawn by the surface it lies on (win32_windowless.cpp): its container's, or that of
  // an earlier box under it (none for the form's own surface); and where on that surface's client
  // area it (or a frame's strips) was last drawn: a change repaints that and where it goes.
  bool windowless = false;
  ui::PictureBox* surface = nullptr;
  RECT drawnAt{};
  // The parts of frames' strips above this window that its window region leaves to its surface, in
  // the window's coordinates.
  std::vector<RECT> stripsLeftOut;
  // A text box whose focus handler selected text, and whether a left click brought that focus.
  bool selectedOnFocus = false;
  bool clickFocused = false;
  ListMirror list;
  StretchCache stretched;
  // The window is invalidated and its WM_PAINT is still to come: further drawing into the bitmap
  // needs no new invalidation. Drawing a map is thousands of lines, and under Wine every
  // invalidation is a round trip to the window server.
  bool paintPending = false;
  bool mirrored = false;  // MirrorAll has run once
};

struct FormWindow {
  ui::Form* form = nullptr;
  HWND hwnd = nullptr;
  HWND toolTips = nullptr;  // the form's tool tip window, once a control asks for a tip
  std::vector<HWND> tipWindows;  // the windows its tools name, whose mouse messages it is handed
  std::unordered_map<const ui::Control*, std::unique_ptr<ControlWindow>> controls;
  // How far the control windows are built: created, then mirrored, in the form's control order.
  std::size_t created = 0;
  std::size_t mirrored = 0;
  bool complete = false;
  // The picture boxes its surfaces draw instead of windows of their own, each with the box whose
  // surface draws it (none for the form's), chosen before the first control window is made.
  std::unordered_map<const ui::Control*, ui::PictureBox*> windowless;
  bool windowlessChosen = false;
  std::size_t buffered = 0;  // how far the picture boxes' buffers are made ahead, in the control order
  bool placed = false;  // placed where it first appears, which waits for its first show
};

// Where a mouse button went down: moves and the release go there while a button is held.
struct MouseTrack {
  ui::Control* control = nullptr;
  HWND hwnd = nullptr;
  bool clickArmed = false;  // a left press whose release inside the control is a Click
};

struct ModalFrame {
  ui::Form* form = nullptr;
  std::vector<HWND> disabled;  // the other windows switched off while the form is up
};

struct HostState {
  HINSTANCE instance = nullptr;
  // Never shown: owns the forms that keep out of the task bar, runs the timers and deferred work.
  HWND anchor = nullptr;
  std::unordered_map<const ui::Form*, std::unique_ptr<FormWindow>> forms;
  std::unordered_map<HWND, FormWindow*> formByHwnd;
  std::unordered_map<HWND, ControlWindow*> controlByHwnd;
  std::unordered_map<UINT_PTR, ui::Timer*> timerById;
  std::unordered_map<const ui::Timer*, UINT_PTR> idByTimer;
  UINT_PTR nextTimerId = 1;
  std::vector<ModalFrame*> modals;
  // Windows of unloaded forms; destroyed once the handlers running inside them have returned.
  std::vector<HWND> doomed;
  bool workPosted = false;
  int ownMoves = 0;  // SetWindowPos calls in progress whose WM_MOVE must not be reported back
  HWND lastActive = nullptr;
  HWND focusArriving = nullptr;  // the native control whose focus handlers are running
  // The windowless box on whose behalf its surface's window is taking the native focus.
  ui::Control* focusInto = nullptr;
  // Where the last button press on a surface went (win32_mouse.cpp), only compared: a double click
  // is one only there.
  const void* lastPressed = nullptr;
  MouseTrack mouse;
  GdiCache gdi;
  // The off-screen band every surface is composed in, as wide as the widest surface painted.
  std::unique_ptr<BackBuffer> band;
  // The screen's size, until the display changes.
  std::optional<SIZE> screenSize;
  // The form whose window is being shown, until its window has been painted.
  const ui::Form* showing = nullptr;
  // Work put off until the program waits for input, then forms whose windows are built ahead of
  // their first show meanwhile; both run on the anchor's prepare timer.
  std::deque<std::function<void()>> idleWork;
  std::vector<ui::Form*> preparing;
  bool preparingNow = false;  // a prepare step is running
  SoundOutput sound;
  std::optional<std::string> soundWaiting;  // to play once the running handler has returned
};

}  // namespace alm::win32
