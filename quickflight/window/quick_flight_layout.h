// The quick-flight window's design: every control in creation order (a later one lies above an
// earlier one), the picture box it lies in, its place in twips at 96 dots per inch and its look.
// The window builds itself from this table alone, and tests read their geometry from it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "gfx/color.h"
#include "ui/control_design.h"

namespace alm::quickflight {

using ui::BoxScale;
using ui::ControlDesign;
using ui::ControlType;
using ui::Place;

inline constexpr double kWindowWidth = 9600;
inline constexpr double kWindowHeight = 7200;
inline constexpr char kWindowCaption[] = "Aerolume 2000 - Set Quick Flight Starting Position";
inline constexpr ui::WindowDesign kAlm4Window{.width = kWindowWidth, .height = kWindowHeight, .caption = kWindowCaption};

// The map is 5640 twips square with 15 twips a unit at design, so S = 376 units a side; window
// scaling multiplies both.
inline constexpr double kMapScaleAtDesign = 376;

inline constexpr gfx::Color kPanelTextColor = gfx::kLightCyan;  // RGB(128, 255, 255)
inline constexpr gfx::Color kListTextColor = gfx::Rgb(0, 255, 255);
inline constexpr gfx::Color kMapCaptionColor = gfx::Rgb(224, 224, 224);
inline constexpr ui::FontDesign kPanelFont{"MS Sans Serif", 9.75};
inline constexpr ui::FontDesign kMapCaptionFont{"MS Sans Serif", 18, true};

// The search box's prompt, which Set writes back into it.
inline constexpr char kSearchPrompt[] = "Airport Name or ICAO";
inline constexpr char kNoAirportCaption[] = "NO AIRPORT SELECTED";
inline constexpr char kAircraftPrompt[] = "Select Aircraft For Quick Flight";
// What the read-out looks like before the first pick after a Set.
inline constexpr char kReadOutPlaceholder[] = "000 deg 000.0 nm to ----    -    Pos N 00\xB0" "00'00\" W 000\xB0" "00'00\"";

inline constexpr std::string_view kAircraftTypeItems[] = {"Lt Aircraft", "Hvy Aircraft"};
inline constexpr std::string_view kTimeOfDayItems[] = {"Dawn", "Mid-day", "Dusk", "Night"};
inline constexpr std::string_view kSeasonItems[] = {"Spring", "Summer", "Fall", "Winter"};

namespace design {

using enum ControlType;
constexpr char kBg[] = "BgPIC";
constexpr gfx::Color kBlack = gfx::kBlack;

constexpr ControlDesign List(std::string_view name, Place place, std::span<const std::string_view> items = {}) {
  return {.name = name, .type = DropDownList, .container = kBg, .place = place, .foreColor = kListTextColor,
          .backColor = kBlack, .enabled = false, .items = items};
}

constexpr ControlDesign NumberBox(std::string_view name, Place place, std::string_view text) {
  return {.name = name, .type = TextBox, .container = kBg, .place = place, .text = text,
          .foreColor = kPanelTextColor, .backColor = kBlack, .font = kPanelFont, .enabled = false,
          .border = false, .centred = true};
}

constexpr ControlDesign Button(std::string_view name, Place place, std::string_view container = kBg) {
  return {.name = name, .type = PictureButton, .container = container, .place = place};
}

constexpr ControlDesign Instrument(std::string_view name, Place place, bool visible, BoxScale scale) {
  return {.name = name, .type = PictureBox, .container = kBg, .place = place, .backColor = kBlack,
          .enabled = false, .visible = visible, .scale = scale};
}

constexpr ControlDesign Frame(std::string_view name) { return {.name = name, .type = NoBorder, .container = kBg}; }

}  // namespace design

inline constexpr ControlDesign kAlm4Controls[] = {
    {.name = "BgPIC", .place = {0, 0, kWindowWidth, kWindowHeight}},
    // On the window itself, above the background.
    design::Button("ZoomInPIC", {570, 135, 300, 240}, {}),
    design::Button("ZoomOutPIC", {180, 135, 300, 240}),
    {.name = "AptTEXT", .type = ControlType::TextBox, .container = design::kBg, .place = {1065, 135, 2115, 285},
     .text = kSearchPrompt, .foreColor = kPanelTextColor, .backColor = gfx::kBlack, .font = kPanelFont,
     .border = false},
    design::List("aptCOMBO", {3300, 120, 2790, 315}),
    design::Button("SetPIC", {6165, 135, 855, 285}),
    design::List("rwyCOMBO", {7155, 120, 2250, 315}),
    design::List("acftCOMBO", {6015, 630, 1305, 315}, kAircraftTypeItems),
    design::List("timeCOMBO", {7605, 630, 1695, 315}, kTimeOfDayItems),
    design::List("seasonCOMBO", {7605, 1110, 1695, 315}, kSeasonItems),
    {.name = "aptmap", .container = design::kBg, .place = {165, 600, 5640, 5640}, .backColor = gfx::kBlack,
     .enabled = false, .scale = BoxScale::User, .userScale = kMapScaleAtDesign, .toolTip = "Airport Overview"},
    {.name = "Image1", .type = ControlType::Image, .container = "aptmap", .place = {0, 0, 540, 540}},
    {.name = "Label1", .type = ControlType::Label, .container = "aptmap", .place = {60, 2520, 5505, 540},
     .text = kNoAirportCaption, .foreColor = kMapCaptionColor, .font = kMapCaptionFont, .centred = true,
     .transparent = true},
    design::Instrument("altpic", {6000, 1065, 1320, 4920}, true, BoxScale::Pixels),
    // The sky behind, the aircraft icon above it.
    {.name = "altBG", .type = ControlType::Image, .container = "altpic", .place = {0, 0, 660, 855}},
    {.name = "altacft", .type = ControlType::Image, .container = "altpic", .place = {0, 0, 570, 360}},
    design::Instrument("asi", {7530, 1587, 1860, 1860}, false, BoxScale::Pixels),
    {.name = "hdg", .container = design::kBg, .place = {7530, 4059, 1860, 1860}, .backColor = gfx::kBlack,
     .enabled = false, .visible = false, .scale = BoxScale::Pixels, .solidFill = true},
    design::NumberBox("asiTEXT", {7755, 3603, 1425, 300}, "160 Knots"),
    design::NumberBox("altTEXT", {6015, 6075, 1305, 300}, "10000 Feet"),
    design::NumberBox("hdgTEXT", {7755, 6075, 1425, 300}, "000 TRU"),
    {.name = "infoTEXT", .type = ControlType::Label, .container = design::kBg, .place = {135, 6375, 5670, 270},
     .text = kReadOutPlaceholder, .foreColor = kPanelTextColor, .font = kPanelFont, .centred = true,
     .transparent = true},
    design::Button("selacftPIC", {105, 6720, 1515, 405}),
    {.name = "acftLABEL", .type = ControlType::Label, .container = design::kBg, .place = {1695, 6780, 4095, 270},
     .text = kAircraftPrompt, .foreColor = kPanelTextColor, .font = kPanelFont, .enabled = false,
     .transparent = true},
    design::Button("CancelPIC", {6060, 6555, 990, 390}),
    design::Button("HelpPIC", {7200, 6555, 990, 390}),
    design::Button("OkPIC", {8280, 6555, 990, 390}),
    // Moved onto their lists at load (kNoBorderOverlays), above them.
    design::Frame("NoBorder1"),
    design::Frame("NoBorder2"),
    design::Frame("NoBorder3"),
    design::Frame("NoBorder4"),
    design::Frame("NoBorder5"),
};

// Each NoBorder takes the rectangle of its drop-down list at load, in this order.
struct NoBorderOverlay {
  std::string_view frame;
  std::string_view list;
};
inline constexpr NoBorderOverlay kNoBorderOverlays[] = {
    {"NoBorder1", "acftCOMBO"}, {"NoBorder2", "timeCOMBO"}, {"NoBorder3", "seasonCOMBO"},
    {"NoBorder4", "rwyCOMBO"},  {"NoBorder5", "aptCOMBO"},
};

// The row of a control; throws std::out_of_range for a name that is none of the window's.
const ControlDesign& DesignOf(std::string_view name);

}  // namespace alm::quickflight
