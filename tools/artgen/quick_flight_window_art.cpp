// The quick-flight window's background: a search bar along the top holding the zoom buttons, the
// airport box and list, Set and the runway list; a framed well under the map, the altitude bar, the
// two dials, the number boxes and the read-out; a tab naming each instrument; plain wells under the
// picture buttons; and the program's name below them.
#include "tools/artgen/backgrounds.h"

#include <stdexcept>
#include <string>
#include <string_view>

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

struct ControlPlace {
  std::string_view name;
  int left;  // twips, as the window places the control
  int top;
  int width;
  int height;
  Seat seat;
  Group group;
};

constexpr ControlPlace kControls[] = {
    {"ZoomInPIC", 570, 135, 300, 240, Seat::Well, Group::SearchBar},
    {"ZoomOutPIC", 180, 135, 300, 240, Seat::Well, Group::SearchBar},
    {"AptTEXT", 1065, 135, 2115, 285, Seat::Recess, Group::SearchBar},
    {"aptCOMBO", 3300, 120, 2790, 315, Seat::Recess, Group::SearchBar},
    {"SetPIC", 6165, 135, 855, 285, Seat::Well, Group::SearchBar},
    {"rwyCOMBO", 7155, 120, 2250, 315, Seat::Recess, Group::SearchBar},
    {"acftCOMBO", 6015, 630, 1305, 315, Seat::Recess, Group::Panel},
    {"timeCOMBO", 7605, 630, 1695, 315, Seat::Recess, Group::Panel},
    {"seasonCOMBO", 7605, 1110, 1695, 315, Seat::Recess, Group::Panel},
    {"aptmap", 165, 600, 5640, 5640, Seat::Recess, Group::Panel},
    {"altpic", 6000, 1065, 1320, 4920, Seat::Recess, Group::Panel},
    {"asi", 7530, 1587, 1860, 1860, Seat::Recess, Group::Panel},
    {"hdg", 7530, 4059, 1860, 1860, Seat::Recess, Group::Panel},
    {"asiTEXT", 7755, 3603, 1425, 300, Seat::Recess, Group::Panel},
    {"altTEXT", 6015, 6075, 1305, 300, Seat::Recess, Group::Panel},
    {"hdgTEXT", 7755, 6075, 1425, 300, Seat::Recess, Group::Panel},
    {"infoTEXT", 135, 6375, 5670, 270, Seat::Field, Group::Panel},
    {"selacftPIC", 105, 6720, 1515, 405, Seat::Well, Group::Panel},
    {"acftLABEL", 1695, 6780, 4095, 270, Seat::Field, Group::Panel},
    {"CancelPIC", 6060, 6555, 990, 390, Seat::Well, Group::Panel},
    {"HelpPIC", 7200, 6555, 990, 390, Seat::Well, Group::Panel},
    {"OkPIC", 8280, 6555, 990, 390, Seat::Well, Group::Panel},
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

PixelRect PlaceOf(const ControlPlace& c) { return FromTwips(c.left, c.top, c.width, c.height); }

const ControlPlace& Control(std::string_view name) {
  for (const ControlPlace& c : kControls) {
    if (c.name == name) return c;
  }
  throw std::logic_error("no control " + std::string(name) + " in the quick-flight window's layout");
}

PixelRect GroupBox(Group group) {
  PixelRect all{};
  bool first = true;
  for (const ControlPlace& c : kControls) {
    if (c.group != group) continue;
    all = first ? PlaceOf(c) : Enclosing(all, PlaceOf(c));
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

void SeatControl(Bitmap& picture, const ControlPlace& c) {
  const PixelRect place = PlaceOf(c);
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
  const PixelRect instrument = PlaceOf(Control(tab.control));
  const PixelRect box{instrument.left + instrument.width + kPanelFrame + kTabGap, instrument.top, kTabWidth,
                      instrument.height};
  FillBox(picture, box, VerticalGradient(box.top, box.top + box.height, Mix(p::kOptionBlue, p::kBlack, kTabShade),
                                         p::kOptionBlue));
  DrawUpwards(picture, lettering, TextStyle{Weight::Bold, kTabCaptionSize, kTabCaptionTracking}, box, tab.caption,
              p::kCyan);
}

// The window's name and the program's, quietly, in the strip below the buttons.
void DrawNames(Bitmap& picture, const Lettering& lettering) {
  const PixelRect cancel = PlaceOf(Control("CancelPIC"));
  const PixelRect ok = PlaceOf(Control("OkPIC"));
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
  for (const ControlPlace& c : kControls) SeatControl(picture, c);
  for (const InstrumentTab& tab : kTabs) DrawTab(picture, lettering, tab);
  DrawNames(picture, lettering);
}

}  // namespace alm::artgen
