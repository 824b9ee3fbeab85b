// The quick-flight window's background: a search bar along the top holding the zoom buttons, the
// airport box and list, Set and the runway list; a framed well under the map, the altitude bar, the
// two dials, the number boxes and the read-out; a tab naming each instrument; plain wells under the
// picture buttons; and the program's name below them.
#include "tools/artgen/backgrounds.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "quickflight/window/quick_flight_layout.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/window_art.h"

namespace alm::artgen {
namespace {

namespace p = palette;

// How the background seats a control.
enum class Seat {
  Well,    // a picture button: plain black exactly under it
  Recess,  // a box, list or picture with a black background: black with a frame just outside
  Field,   // a transparent label: a framed black field a little larger than it
};

// Which part of the window a control belongs to.
enum class Group { SearchBar, Panel };

// A control the background seats; its rectangle comes from the window's own design table, so the
// picture follows the layout.
struct SeatedControl {
  std::string_view name;
  Seat seat;
  Group group;
};

constexpr SeatedControl kControls[] = {
    {"ZoomInPIC", Seat::Well, Group::SearchBar},
    {"ZoomOutPIC", Seat::Well, Group::SearchBar},
    {"AptTEXT", Seat::Recess, Group::SearchBar},
    {"aptCOMBO", Seat::Recess, Group::SearchBar},
    {"SetPIC", Seat::Well, Group::SearchBar},
    {"rwyCOMBO", Seat::Recess, Group::SearchBar},
    {"acftCOMBO", Seat::Recess, Group::Panel},
    {"timeCOMBO", Seat::Recess, Group::Panel},
    {"seasonCOMBO", Seat::Recess, Group::Panel},
    {"aptmap", Seat::Recess, Group::Panel},
    {"altpic", Seat::Recess, Group::Panel},
    {"asi", Seat::Recess, Group::Panel},
    {"hdg", Seat::Recess, Group::Panel},
    {"asiTEXT", Seat::Recess, Group::Panel},
    {"altTEXT", Seat::Recess, Group::Panel},
    {"hdgTEXT", Seat::Recess, Group::Panel},
    {"infoTEXT", Seat::Field, Group::Panel},
    {"selacftPIC", Seat::Well, Group::Panel},
    {"acftLABEL", Seat::Field, Group::Panel},
    {"CancelPIC", Seat::Well, Group::Panel},
    {"HelpPIC", Seat::Well, Group::Panel},
    {"OkPIC", Seat::Well, Group::Panel},
};

// An upright tab to the right of an instrument, naming it.
struct InstrumentTab {
  std::string_view control;
  std::string_view caption;
};

constexpr InstrumentTab kTabs[] = {{"altpic", "ALTITUDE"}, {"asi", "AIRSPEED"}, {"hdg", "HEADING"}};

// The artwork's own sizes, in pixels. The tabs fit the ten pixels between an instrument's frame and
// its neighbour's (or the window's) frame.
constexpr int kPanelFrame = 2;  // the frame lines a recess adds outside its control
constexpr int kTabGap = 1;
constexpr int kTabWidth = 8;
constexpr int kTabCaptionSize = 9;
constexpr double kTabCaptionTracking = 1.2;
constexpr double kTabShade = 0.55;  // how far the tab darkens towards its top, as the window's bars do
constexpr int kSearchBarEnds = 5;  // the bar's blue beyond its outermost controls
constexpr int kSearchBarEdges = 3;
constexpr int kNameSize = 11;
constexpr int kNameBelowButtons = 12;  // from the buttons' bottom to the name's baseline
constexpr const char* kWindowName = "Quick Flight";

int WholeTwips(double twips) { return static_cast<int>(std::lround(twips)); }

// Where the window places a control, in pixels at 96 dots per inch, from the window's design: a
// control on the background is placed in the background's frame. One inside another box (the map's
// caption, the altitude bar's sky) is none the background seats.
PixelRect PlaceOf(std::string_view name) {
  const quickflight::ControlDesign& design = quickflight::DesignOf(name);
  quickflight::Place t = design.place;
  if (design.container == quickflight::design::kBg) {
    const quickflight::Place& background = quickflight::DesignOf(design.container).place;
    t.left += background.left;
    t.top += background.top;
  } else if (!design.container.empty()) {
    throw std::logic_error(std::string(name) + " lies inside " + std::string(design.container) +
                           ", not on the quick-flight window's background");
  }
  return FromTwips(WholeTwips(t.left), WholeTwips(t.top), WholeTwips(t.width), WholeTwips(t.height));
}

PixelRect GroupBox(Group group) {
  PixelRect all{};
  bool first = true;
  for (const SeatedControl& c : kControls) {
    if (c.group != group) continue;
    const PixelRect place = PlaceOf(c.name);
    all = first ? place : Enclosing(all, place);
    first = false;
  }
  return all;
}

void DrawSearchBar(Bitmap& picture) {
  const PixelRect row = GroupBox(Group::SearchBar);
  const PixelRect bar{row.left - kSearchBarEnds, row.top - kSearchBarEdges, row.width + 2 * kSearchBarEnds,
                      row.height + 2 * kSearchBarEdges};
  DrawPanel(picture, bar);
  FillBar(picture, bar);
}

void SeatControl(Bitmap& picture, const SeatedControl& c) {
  const PixelRect place = PlaceOf(c.name);
  switch (c.seat) {
    case Seat::Well:
      ClearWell(picture, place);
      break;
    case Seat::Recess:
      DrawPanel(picture, place);
      break;
    case Seat::Field:
      DrawLabelField(picture, place);
      break;
  }
}

void DrawTab(Bitmap& picture, const Lettering& lettering, const InstrumentTab& tab) {
  const PixelRect instrument = PlaceOf(tab.control);
  const PixelRect box{instrument.left + instrument.width + kPanelFrame + kTabGap, instrument.top, kTabWidth,
                      instrument.height};
  FillBox(picture, box, VerticalGradient(box.top, box.top + box.height, Mix(p::kOptionBlue, p::kBlack, kTabShade),
                                         p::kOptionBlue));
  DrawUpwards(picture, lettering, TextStyle{Weight::Bold, kTabCaptionSize, kTabCaptionTracking}, box, tab.caption,
              p::kCyan);
}

// The window's name and the program's, quietly, in the strip below the buttons.
void DrawNames(Bitmap& picture, const Lettering& lettering) {
  const PixelRect cancel = PlaceOf("CancelPIC");
  const PixelRect ok = PlaceOf("OkPIC");
  const int baseline = cancel.top + cancel.height + kNameBelowButtons;
  lettering.Draw(picture, TextStyle{Weight::Bold, kNameSize}, cancel.left, baseline, kWindowName, p::kCyan);
  const TextStyle quiet{Weight::Regular, kNameSize};
  lettering.Draw(picture, quiet, ok.left + ok.width - lettering.Width(quiet, kProgramName), baseline, kProgramName,
                 p::kCaptionCyan);
}

}  // namespace

void PaintQuickFlightWindow(Bitmap& picture, const Lettering& lettering) {
  PaintWindowGround(picture);
  DrawSearchBar(picture);
  for (const SeatedControl& c : kControls) SeatControl(picture, c);
  for (const InstrumentTab& tab : kTabs) DrawTab(picture, lettering, tab);
  DrawNames(picture, lettering);
}

}  // namespace alm::artgen
