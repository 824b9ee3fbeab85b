// The list chooser's three backgrounds, one per kind of list: a title strip naming what is chosen,
// a heading over the framed list, and plain wells under the buttons.
#include "tools/artgen/backgrounds.h"

#include <string_view>

#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

struct ChooserLook {
  std::string_view title;
  std::string_view heading;
};

constexpr ChooserLook kFlight{"Select a Flight", "FLIGHTS"};
constexpr ChooserLook kWeather{"Select Weather", "WEATHER FILES"};
constexpr ChooserLook kAircraft{"Select an Aircraft", "AIRCRAFT"};

// The window's controls at their design places, in twips.
const PixelRect kList = FromTwips(255, 795, 4170, 2640);
const PixelRect kButtons[] = {
    FromTwips(1125, 3705, 1125, 510),
    FromTwips(2250, 3705, 1125, 510),
    FromTwips(3345, 3705, 1125, 510),
};

constexpr PixelRect kTitleStrip{2, 2, 310, 24};  // inside the window's two frame lines
constexpr int kTitleSize = 14;

void PaintChooser(Bitmap& picture, const Lettering& lettering, const ChooserLook& look) {
  PaintWindowGround(picture);
  DrawTitleStrip(picture, lettering, kTitleStrip, kTitleSize, look.title, kProgramName);
  DrawHeaderBar(picture, lettering, HeaderBarAbove(kList), look.heading);
  DrawPanel(picture, kList);
  for (const PixelRect& button : kButtons) ClearWell(picture, button);
}

}  // namespace

void PaintFlightChooser(Bitmap& picture, const Lettering& lettering) { PaintChooser(picture, lettering, kFlight); }

void PaintWeatherChooser(Bitmap& picture, const Lettering& lettering) { PaintChooser(picture, lettering, kWeather); }

void PaintAircraftChooser(Bitmap& picture, const Lettering& lettering) { PaintChooser(picture, lettering, kAircraft); }

}  // namespace alm::artgen
