// A started program with its quick-flight window, for the tests of the quick flight: the saved
// choices and installed aircraft put on the disk before start-up, the window opened from the main
// window, input in each control's own units, and the state read back.
//
// Extending it: a test (or a fixture derived from this one) puts the program's data on the disk in
// prepareData(), which runs just before start-up, and changes the started program's tables in
// afterStartUp(), which runs right after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/picture_buttons.h"
#include "gfx/bitmap.h"
#include "quickflight/window/quick_flight_state.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/base/saved_quick_flight.h"
#include "support/program_fixture.h"

namespace alm::testing {

class QuickFlightFixture : public ProgramFixture {
 protected:
  // --- Before start().
  // The section QUICK FLT as an earlier run's OK left it; only the keys given are written.
  void saveChoices(const quickflight::SavedQuickFlight& saved);
  // An aircraft folder of the simulator with its title.
  void installAircraft(const std::string& folder, const std::string& title);
  // The program's data beside it (databases and the like), put on the disk before start-up.
  virtual void prepareData() {}
  // Changes to the started program's tables, right after start-up.
  virtual void afterStartUp() {}

  // Start-up as a user starts the program, with a simulator and settings that name it; the test
  // fails when the program ends.
  void start();
  // The main window's Quick Flight, as the user clicks it (start() first when not started).
  void open();

  app::Application& program() { return app(); }
  quickflight::Alm4& window();

  // --- Input, each one event as the user gives it; false when the control takes no input
  // (disabled, or behind a modal window).
  bool click(ui::Control& control);
  // The user picks the item of that text.
  bool choose(ui::ComboBox& list, const std::string& item);
  // Focuses the box (its focus rule runs) and types the text, "\n" as Enter.
  bool type(ui::TextBox& box, std::string_view text);
  // The focus moves from the box to the background, so that the box's lost-focus rule runs.
  bool leave(ui::TextBox& box);
  // Over a button: its hover rule.
  bool hover(ui::PictureBox& button);
  // On the background, in twips of BgPIC.
  bool moveOverBackground(double x, double y, int buttons = 0);
  bool pressOnBackground(int button, double x, double y);
  bool releaseOnBackground(int button, double x, double y);
  // On the map, in map units: a left drag from one point to another and release there; a move
  // with any buttons; a right click.
  bool dragOnMap(double fromX, double fromY, double toX, double toY);
  bool moveOnMap(double x, double y, int buttons);
  bool rightClickOnMap(double x, double y);
  // A move with the left button held over a dial (asi, hdg), in dial pixels.
  bool dragNeedle(ui::PictureBox& dial, double x, double y);

  // --- State.
  const common::PictureButtonRecord& button(std::size_t alm4Button);
  short state(std::size_t alm4Button) { return button(alm4Button).state; }
  // The file name of the picture the button shows ("ok_d.bmp"), from the path it recorded.
  std::string shownPicture(std::size_t alm4Button);
  quickflight::ReadinessFlags& flags() { return app().quickFlight.readiness; }
  // The window as the screen shows it.
  gfx::Bitmap screen();
};

}  // namespace alm::testing
