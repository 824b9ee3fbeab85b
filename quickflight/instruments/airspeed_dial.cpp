#include "quickflight/instruments/airspeed_dial.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "quickflight/instruments/instrument_panel.h"
#include "quickflight/instruments/number_boxes.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/window/readiness.h"
#include "quickflight/base/typed_number.h"

namespace alm::quickflight {
namespace {

// In pixels of the 124-pixel design: the needle's length, and how far below the middle the
// heavy dial's printed speed ends.
constexpr double kNeedleLength = 45;
constexpr double kReadOutDrop = 23;
constexpr double kHubRadiusShare = 32;  // the hub's radius is the dial's width over this
constexpr double kReadOutPoints = 8;
constexpr gfx::Color kDayReadOut = gfx::Rgb(255, 0, 0);
constexpr gfx::Color kNightReadOut = gfx::Rgb(216, 0, 0);
constexpr char kKnotsUnit[] = " Knots";

constexpr DialPictures kDialPictures[] = {
    {AircraftType::Light, "Images\\light-asi.bmp", "Images\\light-asi_night.bmp"},
    {AircraftType::Heavy, "Images\\737_asi.bmp", "Images\\737_asi_night.bmp"},
};

double DialWidth(const Alm4& window) { return window.asi.scaleWidth(); }
double DialHeight(const Alm4& window) { return window.asi.scaleHeight(); }

std::string KnotsText(int knots) { return std::to_string(knots) + kKnotsUnit; }

// The heavy dial's read-out under the hub, placed by the width and height of the speed's digits;
// text is what is printed there.
void PrintSpeed(Alm4& window, double points, const std::string& digits, const std::string& text) {
  ui::PictureBox& asi = window.asi;
  const double w = DialWidth(window);
  asi.setFontSize(points);
  asi.setForeColor(DialsAtNight(window) ? kNightReadOut : kDayReadOut);
  asi.setCurrentX(w / 2 - asi.textWidth(digits) / 2);
  asi.setCurrentY(DialHeight(window) / 2 + kReadOutDrop / kDialDesignWidth * w - asi.textHeight(digits));
  asi.print(text);
}

// The dial angle in asiAngle becomes the needle's screen angle, and its outer end follows.
void PlaceNeedle(QuickFlightContext& program, const Alm4& window) {
  AirspeedDialState& dial = program.airspeedDial;
  dial.asiAngle = ScreenAngleOf(dial.asiAngle);
  const DialPoint end = PointAlong(kNeedleLength, dial.asiAngle, DialWidth(window));
  dial.asiNeedleX = end.x;
  dial.asiNeedleY = end.y;
}

// The speed a typed text gives for the type's range: a text that is no number gives the lowest
// speed, a number above the range (of any length) the highest, one below it the lowest.
int TypedAirspeed(const std::string& text, const AirspeedRange& range) {
  const std::optional<double> number = ReadBoxNumber(text, kKnotsUnit);
  if (!number) return range.minKnots;
  const double whole = std::nearbyint(*number);
  if (whole > range.maxKnots) return range.maxKnots;
  if (whole < range.minKnots) return range.minKnots;
  return RoundHalfEven(whole);
}

// The needle follows the pointer's direction, held at the ends of the type's scale.
void TurnNeedleToPointer(QuickFlightContext& program, Alm4& window, AircraftType type) {
  AirspeedDialState& dial = program.airspeedDial;
  DrawAirspeedDial(program, window);
  const AirspeedRange range = airspeedRange(type);
  const double direction = PointerDirection(dial.asiDragDx, dial.asiDragDy);
  dial.asiAngle = static_cast<float>(std::clamp(direction, range.minAngle, range.maxAngle));
  if (const std::optional<double> knots = dialAngleToKnots(type, dial.asiAngle)) {
    dial.quickFlightAirspeed = RoundHalfEven(*knots);
    window.asiTEXT.setText(KnotsText(dial.quickFlightAirspeed));
  }
  // While dragging, the read-out is scaled with the window and sits centred.
  if (type == AircraftType::Heavy) {
    const std::string digits = std::to_string(dial.quickFlightAirspeed);
    PrintSpeed(window, kReadOutPoints * program.scaling.scaleFactor, digits, digits);
  }
  window.asiTEXT.refresh();
  PlaceNeedle(program, window);
  DrawAirspeedNeedle(program, window);
  ApplyReadinessRule(program, window, &ReadinessFlags::airspeed);
}

}  // namespace

// Hidden until the first airport is set: the window's load already runs the typed-airspeed rule.
void DrawAirspeedDial(QuickFlightContext& program, Alm4& window) {
  DrawDialPicture(program, window, window.asi, kDialPictures, program.airspeedDial.asiDialFile);
}

void DrawAirspeedNeedle(QuickFlightContext& program, Alm4& window) {
  const AirspeedDialState& dial = program.airspeedDial;
  const NeedleLook& look = NeedleLookOf(window);
  ui::PictureBox& asi = window.asi;
  const double middleX = DialWidth(window) / 2;
  const double middleY = DialHeight(window) / 2;
  asi.setDrawWidth(kNeedlePenWidth);
  asi.setFillStyle(ui::FillStyle::Solid);
  asi.setFillColor(look.hub);
  asi.line(dial.asiNeedleX, dial.asiNeedleY, middleX, middleY, look.line);
  asi.circle(middleX, middleY, DialWidth(window) / kHubRadiusShare, look.line);
  asi.refresh();
}

void ShowAirspeed(QuickFlightContext& program, Alm4& window) {
  AirspeedDialState& dial = program.airspeedDial;
  const std::optional<AircraftType> type = ChosenAircraftType(window);
  const std::optional<double> angle = type ? knotsToDialAngle(*type, dial.quickFlightAirspeed) : std::nullopt;
  if (angle) dial.asiAngle = static_cast<float>(*angle);
  // Printed as a number, with a leading blank, while its place is that of the digits alone.
  if (type == AircraftType::Heavy) {
    const std::string digits = std::to_string(dial.quickFlightAirspeed);
    PrintSpeed(window, kReadOutPoints, digits, " " + digits);
  }
  // A speed off the type's scale (no type chosen) leaves the needle where it was.
  if (angle) PlaceNeedle(program, window);
  DrawAirspeedNeedle(program, window);
  window.asiTEXT.setText(KnotsText(dial.quickFlightAirspeed));
  ApplyReadinessRule(program, window, &ReadinessFlags::airspeed);
}

void ClampAirspeedIntoType(QuickFlightContext& program, const Alm4& window) {
  const std::optional<AircraftType> type = ChosenAircraftType(window);
  if (!type) return;
  const AirspeedRange range = airspeedRange(*type);
  int& knots = program.airspeedDial.quickFlightAirspeed;
  knots = std::clamp(knots, range.minKnots, range.maxKnots);
}

void AirspeedBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.asiTEXT); }

void AirspeedBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

// Without a type there is no range to read the text against: the speed stays as it was and the box
// shows it again.
void ApplyTypedAirspeed(QuickFlightContext& program, Alm4& window) {
  if (const std::optional<AircraftType> type = ChosenAircraftType(window)) {
    program.airspeedDial.quickFlightAirspeed = TypedAirspeed(window.asiTEXT.text(), airspeedRange(*type));
  }
  DrawAirspeedDial(program, window);
  ShowAirspeed(program, window);
}

// Only a move with the left button alone turns the needle; a move onto the middle has no direction.
// Without a type the dial has no scale, and the needle stays.
void DragAirspeedNeedle(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  if (e.button != ui::kLeftButton) return;
  AirspeedDialState& dial = program.airspeedDial;
  dial.asiDragDx = RoundHalfEven(e.x - DialWidth(window) / 2);
  dial.asiDragDy = RoundHalfEven(DialHeight(window) / 2 - e.y);
  if (dial.asiDragDx == 0 && dial.asiDragDy == 0) return;
  if (const std::optional<AircraftType> type = ChosenAircraftType(window)) TurnNeedleToPointer(program, window, *type);
}

}  // namespace alm::quickflight
