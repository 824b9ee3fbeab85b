// One host of the platform interface under the shared platform cases: the headless host natively,
// the Win32 host under Windows (or Wine). Each gives its platform and sets up its machine by its own
// means, as a user or an installer would have left it before the program ran.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/key_strokes.h"
#include "platform/platform.h"
#include "platform_cases.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/ui_context.h"

namespace alm::platform_cases {

// The registry's two views on 64-bit Windows; a 32-bit Windows has the one view only.
enum class RegistryView { Bits32, Bits64 };

class HostUnderTest {
 public:
  virtual ~HostUnderTest() = default;

  virtual platform::Platform& platform() = 0;

  // --- Files
  // A new, empty folder for one case, as a full Windows path without a trailing backslash. Its own
  // name is always "work", so that a case can climb out of it with ".." and come back.
  virtual std::string freshFolder() = 0;
  virtual bool makeFolder(const std::string& path) = 0;
  virtual bool setHidden(const std::string& path) = 0;
  virtual bool setSystem(const std::string& path) = 0;
  virtual bool setReadOnly(const std::string& path) = 0;
  virtual bool isReadOnly(const std::string& path) = 0;

  // --- Registry, HKEY_LOCAL_MACHINE
  virtual bool setMachineRegistryText(RegistryView view, const std::string& key, const std::string& value,
                                      const std::string& text) = 0;
  // Whether the two views are apart: 64-bit Windows, where the 32-bit program reads the 32-bit one.
  virtual bool hasTwoRegistryViews() = 0;

  // --- Key strokes: what the host plays for a key-stroke text of Platform::sendKeys.
  virtual std::vector<platform::KeyStroke> keyStrokes(const std::string& keys) = 0;

  // Whether this host is Wine and departs from Windows in that way (platform_cases.h).
  virtual bool departs(WineDeparture) { return false; }

  // --- Windows' own INI reads, where the host is Windows: GetPrivateProfileStringA with the
  // default and buffer the program's INI helpers use, and GetPrivateProfileIntA with default 0.
  virtual std::optional<std::string> windowsProfileString(const std::string&, const std::string&,
                                                          const std::string&) {
    return std::nullopt;
  }
  virtual std::optional<int> windowsProfileInt(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
  }

  // --- Windows: forms of the control layer on this host's window host.
  // The control layer on the host at that resolution, once a case.
  virtual ui::UiContext& controlLayer(int dpi) = 0;
  // Shows the form and returns once the host has drawn it; false when the host cannot show windows.
  virtual bool show(ui::Form& form) = 0;
  // The user clicks the middle of the control with the left button.
  virtual void click(ui::Control& control) = 0;
  // The user moves the pointer, no button held, to that offset of the control.
  virtual void moveOver(ui::Control& control, PixelOffset at) = 0;
  // The user presses the left button at one offset of the control, moves the pointer with the
  // button held to the other (which may lie outside the control) and lets go there.
  virtual void drag(ui::Control& control, PixelOffset from, PixelOffset to) = 0;
  // What the form's client area shows, pixel by pixel.
  virtual gfx::Bitmap picture(ui::Form& form) = 0;
  // The part of the text box's text that the user sees selected: its start and length.
  virtual std::pair<int, int> shownSelection(ui::TextBox& box) = 0;
  // Whether the host puts windows on a screen, where a form reads back where it stands.
  virtual bool placesWindows() { return false; }
  // The program waits for input until everything that came meanwhile has been handled.
  virtual void idle() {}
};

// The host of this build.
std::unique_ptr<HostUnderTest> MakeHostUnderTest();

}  // namespace alm::platform_cases
