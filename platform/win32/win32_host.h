// The Win32 window host: mirrors each shown ui::Form as a native top-level window with child windows
// for its controls, and feeds the user's input back into the control layer.
#pragma once

#include <windows.h>

#include "platform/win32/win32_host_state.h"
#include "ui/native_host.h"

namespace alm::win32 {

class Win32Host final : public ui::NativeHost {
 public:
  explicit Win32Host(HINSTANCE instance);
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  void formShown(ui::Form& form) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;
  void formChanged(ui::Form& form, ui::Change what) override;
  void controlChanged(ui::Control& control, ui::Change what) override;
  void refresh(ui::Control& control) override;
  void setFocus(ui::Control& control) override;
  void runModal(ui::Form& form) override;
  void timerChanged(ui::Timer& timer) override;
  void bringToFront(ui::Form& form) override;
  void prepare(ui::Form& form) override;
  void whenIdle(std::function<void()> work) override;

  // The window that owns message boxes and dialogs: the program's active form, if any.
  HWND dialogOwner() const;
  // Destroys every native window while the forms they mirror still exist (before the program's
  // objects go away).
  void destroyAll();
  // Plays a WAV file on the host's sound thread and returns at once; the thread starts it once the
  // running handler has returned.
  void playSound(const std::string& wavPath);

 private:
  HostState state_;
};

}  // namespace alm::win32
