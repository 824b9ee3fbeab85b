// The quick-flight window with its instrument panel in use: each instrument picture beside the
// program as a plain picture of its own colour (so a test can tell which one a dial or the bar
// shows, and every needle stands out on it), the panel put into the state that setting an airport
// leaves, and the input and read-backs the instrument tests need.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "gfx/bitmap.h"
#include "gfx/color.h"
#include "quickflight/instruments/instrument_panel.h"
#include "support/quick_flight_fixture.h"

namespace alm::gfx {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ")"; }
}  // namespace alm::gfx

namespace alm::quickflight {
inline void PrintTo(const DialPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace alm::quickflight

namespace alm::testing {

class InstrumentFixture : public QuickFlightFixture {
 protected:
  void prepareData() override;

  // The colour of the plain picture that stands for one of the instrument pictures
  // ("light-asi.bmp", "alt_dusk.bmp", "altjet.gif", ...).
  static gfx::Color pictureColour(std::string_view file);
  // Removes one of them from the disk, as a damaged installation would lack it.
  void removePicture(std::string_view file);

  // What setting an airport of that elevation does to the instrument panel, through the
  // instruments' own procedures: the bar and both dials drawn, the lists, boxes, bar and dials
  // enabled, both needles dragged to the top of their dials, then the saved heading and airspeed
  // applied through their boxes' rules, and the readiness flags as Set leaves them. It stands in
  // for Set itself, so that these tests do not depend on the airport search.
  void setAirportAsSetDoes(int elevation = 0);
  // Opens the window and sets an airport of that elevation, with the type and time chosen as the
  // saved choices would choose them.
  void openWithAirport(int elevation = 0, const std::string& type = "Lt Aircraft", const std::string& time = "Mid-day");

  // --- Input as the user gives it.
  bool pressOnImage(ui::Image& image, int button, double xTwips, double yTwips);
  bool moveOnImage(ui::Image& image, double xTwips, double yTwips, int buttons);
  bool releaseOnImage(ui::Image& image, int button, double xTwips, double yTwips);
  // A move over a dial with these buttons held, in dial pixels.
  bool moveOverDial(ui::PictureBox& dial, double x, double y, int buttons);
  // Focuses the box (which empties it) and pastes the text into it, as the Edit menu's Paste does.
  bool paste(ui::TextBox& box, std::string_view text);
  // Focuses the box, types the text and moves the focus away, so that its rule runs.
  bool typeAndLeave(ui::TextBox& box, std::string_view text);

  // --- Read-backs.
  static gfx::Color colourAt(const ui::PictureBox& box, int x, int y);
  static gfx::Color colourAt(const gfx::Bitmap& bitmap, int x, int y);
  // The colour an image shows at its own pixel, or black without a picture.
  static gfx::Color shownColour(const ui::Image& image);
  // The bar's icon top in pixels, as it is drawn.
  double iconTop() { return window().altacft.top(); }
};

}  // namespace alm::testing
