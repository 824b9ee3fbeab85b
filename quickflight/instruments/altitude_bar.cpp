#include "quickflight/instruments/altitude_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "quickflight/map/airport_map.h"
#include "quickflight/instruments/airspeed_dial.h"
#include "quickflight/instruments/compass.h"
#include "quickflight/instruments/instrument_panel.h"
#include "quickflight/instruments/number_boxes.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/window/readiness.h"
#include "quickflight/base/typed_number.h"

namespace alm::quickflight {
namespace {

constexpr int kAltBarMaxFeet = 30000;  // at the bar's top edge
// The backgrounds are drawn 200 x 744 pixels at 96 dots per inch with the ground at their row 400.
constexpr float kBackgroundWidth = 200;
constexpr float kBackgroundHeight = 744;
constexpr float kBackgroundGroundRow = 400;
// The icon's vertical middle lies this far below its top; the icon stands 2 pixels from the left.
constexpr int kIconMiddle = 19;
constexpr double kIconLeft = 2;
constexpr char kFeetUnit[] = " Feet";

struct PictureChoice {
  std::string_view listText;
  const char* picture;
};
constexpr PictureChoice kIconPictures[] = {
    {kHeavyAircraftText, "Images\\altjet.gif"},
    {kLightAircraftText, "Images\\altcess.gif"},
};
// Dawn shares the dusk sky; any other time is the day's.
constexpr PictureChoice kBackgroundPictures[] = {
    {kDawnText, "Images\\alt_dusk.bmp"},
    {kDuskText, "Images\\alt_dusk.bmp"},
    {kNightText, "Images\\alt_night.bmp"},
};
constexpr char kDayBackground[] = "Images\\alt_day.bmp";

const char* PictureFor(std::span<const PictureChoice> table, const std::string& listText) {
  for (const PictureChoice& choice : table) {
    if (choice.listText == listText) return choice.picture;
  }
  return nullptr;
}

float BarHeight(const Alm4& window) { return static_cast<float>(window.altpic.scaleHeight()); }
float BarWidth(const Alm4& window) { return static_cast<float>(window.altpic.scaleWidth()); }

// A type text that is neither type keeps the icon last chosen.
void ChooseBarPictures(QuickFlightContext& program, const Alm4& window) {
  AltitudeBarState& bar = program.altitudeBar;
  if (const char* icon = PictureFor(kIconPictures, window.acftCOMBO.text())) {
    bar.altIconFile = program.programPath(icon);
  }
  const char* background = PictureFor(kBackgroundPictures, window.timeCOMBO.text());
  bar.altBgFile = program.programPath(background ? background : kDayBackground);
}

// The bar's scale from the airport's elevation, and where the background lies so that its ground
// row stands on the ground's y.
void ComputeBarScale(QuickFlightContext& program, const Alm4& window) {
  AltitudeBarState& bar = program.altitudeBar;
  const float s = program.scaling.scaleFactor;
  bar.altBarMaxFeet = kAltBarMaxFeet;
  bar.altFeetPerPixel = static_cast<float>(kAltBarMaxFeet) / BarHeight(window);
  const double feetBelowTop = static_cast<double>(kAltBarMaxFeet) - program.airport.airportElevation;
  bar.altGroundY = static_cast<float>(feetBelowTop / static_cast<double>(bar.altFeetPerPixel));
  bar.altBgLeft = RoundHalfEven((static_cast<double>(kBackgroundWidth * s) - BarWidth(window)) / 2);
  bar.altBgTop = RoundHalfEven(static_cast<double>(kBackgroundGroundRow * s) - bar.altGroundY);
}

// y is the pointer's place inside the element in pixels, plus the element's own offset on the bar:
// the icon's top for the icon (also while it is drawn at 0 for a place above the bar), minus the
// background's shift for the background.
void DragStep(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e, double offset) {
  const double yPixels = e.y / program.ui().twipsPerPixel();
  SetAltitudeFromBar(program, window, static_cast<float>(yPixels + offset));
  ApplyReadinessRule(program, window, &ReadinessFlags::altitude);
}

double IconOffset(const QuickFlightContext& program) { return program.altitudeBar.altIconTop; }
double BackgroundOffset(const QuickFlightContext& program) { return -program.altitudeBar.altBgTop; }

// Any button redraws the bar; only the left one drags, tested after the redraw.
void PressOnBar(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e,
                double (*offset)(const QuickFlightContext&)) {
  window.altpic.cls();
  DrawAltitudeBar(program, window);
  if (e.button == ui::kLeftButton) DragStep(program, window, e, offset(program));
}

void MoveOnBar(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e,
               double (*offset)(const QuickFlightContext&)) {
  if (e.button == ui::kLeftButton) DragStep(program, window, e, offset(program));
}

void RedrawMapAtMarker(QuickFlightContext& program, Alm4& window) {
  DrawAircraftOnMap(program, window, program.quickFlight.markerX, program.quickFlight.markerY);
}

// The altitude a typed text gives: a text that is no number gives the elevation, a number of 30001
// or more gives 30000 however long it is, one below the elevation gives the elevation.
int TypedAltitude(const std::string& text, int elevation) {
  const std::optional<double> number = ReadBoxNumber(text, kFeetUnit);
  if (!number) return elevation;
  const double whole = std::nearbyint(*number);
  if (whole >= kAltBarMaxFeet + 1) return kAltBarMaxFeet;
  if (whole < elevation) return elevation;
  return RoundHalfEven(whole);
}

// What both lists redraw; the aircraft type also turns the map's icon into the new type's set.
void RedrawInstrumentPanel(QuickFlightContext& program, Alm4& window, bool withMap) {
  DrawAltitudeBar(program, window);
  PlaceAltitudeBar(program, window);
  DrawAirspeedDial(program, window);
  ClampAirspeedIntoType(program, window);
  ShowAirspeed(program, window);
  if (withMap) {
    const float x = program.quickFlight.markerX;
    const float y = program.quickFlight.markerY;
    ResetAirportMap(program, window);
    PlaceAircraftIcon(program, window, x, y);
    EmptyMapProcedure(program, window);
    DrawAircraftOnMap(program, window, x, y);
  }
  DrawCompassDial(program, window);
  DrawAirportBearingPointer(program, window);
  DrawHeadingNeedle(program, window);
}

}  // namespace

float AltitudeBarPosition(int altitude, float h) {
  const auto feetBelowTop = static_cast<float>(static_cast<double>(kAltBarMaxFeet) - altitude);
  const float feetPerPixel = static_cast<float>(kAltBarMaxFeet) / h;
  return feetBelowTop / feetPerPixel;
}

int AltitudeAtBarPosition(float y, float h) {
  // The product in extended precision, so that at the design height every whole altitude placed on
  // the bar reads back unchanged.
  const long double product = static_cast<long double>(kAltBarMaxFeet) / h * y;
  const long double feet = kAltBarMaxFeet - std::nearbyint(product);
  if (!(feet <= kAltBarMaxFeet)) return kAltBarMaxFeet;  // above the bar, or no place at all
  if (feet <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(feet);
}

void DrawAltitudeBar(QuickFlightContext& program, Alm4& window) {
  const AltitudeBarState& bar = program.altitudeBar;
  const float s = program.scaling.scaleFactor;
  ChooseBarPictures(program, window);
  ComputeBarScale(program, window);
  window.altBG.setBounds(-bar.altBgLeft, -bar.altBgTop, kBackgroundWidth * s, kBackgroundHeight * s);
  LoadElementPicture(program, window.altBG, bar.altBgFile);
  LoadElementPicture(program, window.altacft, bar.altIconFile);
  window.altpic.refresh();
}

void SetAltitudeFromBar(QuickFlightContext& program, Alm4& window, float y) {
  AltitudeBarState& bar = program.altitudeBar;
  if (std::isnan(y)) return;
  // The icon cannot go below the ground.
  y = std::min(y, bar.altGroundY);
  bar.altIconTop = std::max(RoundHalfEven(y - static_cast<float>(kIconMiddle)), -kIconMiddle);
  bar.quickFlightAltitude = AltitudeAtBarPosition(y, BarHeight(window));
  window.altTEXT.setText(std::to_string(bar.quickFlightAltitude) + kFeetUnit);
  window.altTEXT.refresh();
  window.altacft.move(kIconLeft, std::max(bar.altIconTop, 0));
  window.altpic.refresh();
}

// The bar at the current altitude, which the ground's clamp raises to a higher airport's elevation.
void PlaceAltitudeBar(QuickFlightContext& program, Alm4& window) {
  SetAltitudeFromBar(program, window, AltitudeBarPosition(program.altitudeBar.quickFlightAltitude, BarHeight(window)));
}

void AltitudeIconMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  PressOnBar(program, window, e, IconOffset);
}

void AltitudeIconMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  MoveOnBar(program, window, e, IconOffset);
}

void AltitudeIconMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent&) {
  RedrawMapAtMarker(program, window);
}

void AltitudeBackgroundMouseDown(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  PressOnBar(program, window, e, BackgroundOffset);
}

void AltitudeBackgroundMouseMove(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  MoveOnBar(program, window, e, BackgroundOffset);
}

void AltitudeBackgroundMouseUp(QuickFlightContext& program, Alm4& window, const ui::MouseEvent&) {
  RedrawMapAtMarker(program, window);
}

void AltitudeBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.altTEXT); }

void AltitudeBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

void ApplyTypedAltitude(QuickFlightContext& program, Alm4& window) {
  const int altitude = TypedAltitude(window.altTEXT.text(), program.airport.airportElevation);
  const float y = AltitudeBarPosition(altitude, BarHeight(window));
  window.altpic.cls();
  DrawAltitudeBar(program, window);
  SetAltitudeFromBar(program, window, y);
  ApplyReadinessRule(program, window, &ReadinessFlags::altitude);
}

void ClickAircraftType(QuickFlightContext& program, Alm4& window) { RedrawInstrumentPanel(program, window, true); }

void ClickTimeOfDay(QuickFlightContext& program, Alm4& window) { RedrawInstrumentPanel(program, window, false); }

}  // namespace alm::quickflight
