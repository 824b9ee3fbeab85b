#include "quickflight/instruments/compass.h"

#include <optional>
#include <string>

#include "quickflight/map/airport_map.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/instruments/number_boxes.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/window/readiness.h"
#include "quickflight/base/typed_number.h"

namespace alm::quickflight {
namespace {

// In pixels of the 124-pixel design.
constexpr double kTipLength = 38;
constexpr double kBarbLength = 28;
constexpr float kBarbSpread = 15;    // degrees each side of the tip's direction
constexpr double kHubRadiusShare = 24;  // the needle's hub has the dial's width over this as radius
constexpr float kHalfCircle = 180;
constexpr gfx::Color kDayPointer = gfx::Rgb(217, 217, 0);
constexpr gfx::Color kNightPointer = gfx::Rgb(217, 152, 0);
// A typed heading goes from 0 to 359; a dragged one may reach 360.
constexpr double kHighestTypedHeading = 359;
constexpr char kHeadingPattern[] = "000";
constexpr char kTrueUnit[] = " TRU";

constexpr DialPictures kCardPictures[] = {
    {AircraftType::Light, "Images\\light_compass.bmp", "Images\\light_compass_night.bmp"},
    {AircraftType::Heavy, "Images\\737-compass.bmp", "Images\\737-compass_night.bmp"},
};

double DialWidth(const Alm4& window) { return window.hdg.scaleWidth(); }
double DialHeight(const Alm4& window) { return window.hdg.scaleHeight(); }

float WrapBarbAngle(float angle) {
  if (angle <= 0) return angle + kFullCircleDegrees;
  if (angle >= kFullCircleDegrees) return angle - kFullCircleDegrees;
  return angle;
}

float OppositeAngle(float angle) { return angle < kHalfCircle ? angle + kHalfCircle : angle - kHalfCircle; }

struct ArrowAngles {
  float barb1;
  float barb2;
  float tail;
};

ArrowAngles AnglesOf(float tip) {
  return {WrapBarbAngle(tip - kBarbSpread), WrapBarbAngle(tip + kBarbSpread), OppositeAngle(tip)};
}

void DrawArrowLines(ui::PictureBox& dial, const DialArrow& arrow, gfx::Color colour, bool tailToTip) {
  dial.setDrawWidth(kNeedlePenWidth);
  dial.line(arrow.tip.x, arrow.tip.y, arrow.barb1.x, arrow.barb1.y, colour);
  dial.line(arrow.tip.x, arrow.tip.y, arrow.barb2.x, arrow.barb2.y, colour);
  if (tailToTip) {
    dial.line(arrow.tail.x, arrow.tail.y, arrow.tip.x, arrow.tip.y, colour);
  } else {
    dial.line(arrow.tip.x, arrow.tip.y, arrow.tail.x, arrow.tail.y, colour);
  }
}

DialArrow StoredNeedle(const CompassState& c) {
  return {{c.hdgTipX, c.hdgTipY}, {c.hdgBarb1X, c.hdgBarb1Y}, {c.hdgBarb2X, c.hdgBarb2Y}, {c.hdgTailX, c.hdgTailY}};
}

DialArrow StoredPointer(const MapPickState& p) {
  return {{p.ptrTipX, p.ptrTipY}, {p.ptrBarb1X, p.ptrBarb1Y}, {p.ptrBarb2X, p.ptrBarb2Y}, {p.ptrTailX, p.ptrTailY}};
}

void StoreNeedle(CompassState& c, const DialArrow& arrow) {
  c.hdgTipX = arrow.tip.x;
  c.hdgTipY = arrow.tip.y;
  c.hdgBarb1X = arrow.barb1.x;
  c.hdgBarb1Y = arrow.barb1.y;
  c.hdgBarb2X = arrow.barb2.x;
  c.hdgBarb2Y = arrow.barb2.y;
  c.hdgTailX = arrow.tail.x;
  c.hdgTailY = arrow.tail.y;
}

void SetHeading(QuickFlightContext& program, Alm4& window, int heading, const std::string& shown) {
  window.hdgTEXT.setText(shown + kTrueUnit);
  window.hdgTEXT.refresh();
  program.compass.quickFlightHeading = heading;
}

// A typed heading: a text that is no number, and a number above 359 or below 0, give 0.
float TypedHeading(const std::string& text) {
  const std::optional<double> number = ReadBoxNumber(text, kTrueUnit);
  if (!number || *number > kHighestTypedHeading || *number < 0) return 0;
  return static_cast<float>(*number);
}

// The needle follows the pointer's direction; a move onto the middle has none and changes nothing.
void TurnNeedleToPointer(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  CompassState& c = program.compass;
  c.hdgDragDx = static_cast<float>(e.x) - static_cast<float>(DialWidth(window)) / 2;
  c.hdgDragDy = static_cast<float>(DialHeight(window)) / 2 - static_cast<float>(e.y);
  if (c.hdgDragDx == 0 && c.hdgDragDy == 0) return;
  const auto h = static_cast<float>(PointerDirection(c.hdgDragDx, c.hdgDragDy));
  const int heading = RoundHalfEven(h);
  SetHeading(program, window, heading, std::to_string(heading));
  ShowHeading(program, window, h);
}

}  // namespace

DialArrow ArrowAlong(float screenAngle, double w) {
  const ArrowAngles a = AnglesOf(screenAngle);
  return {PointAlong(kTipLength, screenAngle, w), PointAlong(kBarbLength, a.barb1, w),
          PointAlong(kBarbLength, a.barb2, w), PointAlong(kTipLength, a.tail, w)};
}

// Hidden until the first airport is set: the window's load already runs the typed-heading rule.
void DrawCompassDial(QuickFlightContext& program, Alm4& window) {
  DrawDialPicture(program, window, window.hdg, kCardPictures, program.compass.compassDialFile);
}

void DrawHeadingNeedle(QuickFlightContext& program, Alm4& window) {
  const NeedleLook& look = NeedleLookOf(window);
  ui::PictureBox& hdg = window.hdg;
  DrawArrowLines(hdg, StoredNeedle(program.compass), look.line, false);
  hdg.setFillStyle(ui::FillStyle::Solid);
  hdg.setFillColor(look.hub);
  hdg.circle(DialWidth(window) / 2, DialHeight(window) / 2, DialWidth(window) / kHubRadiusShare, look.line);
  hdg.refresh();
}

void DrawAirportBearingPointer(QuickFlightContext& program, Alm4& window) {
  DrawArrowLines(window.hdg, StoredPointer(program.pick), DialsAtNight(window) ? kNightPointer : kDayPointer, true);
  window.hdg.refresh();
}

// The pointer first, so that the needle lies over it.
void ShowHeading(QuickFlightContext& program, Alm4& window, float h) {
  CompassState& c = program.compass;
  c.hdgAngle = ScreenAngleOf(h);
  DrawCompassDial(program, window);
  const ArrowAngles angles = AnglesOf(c.hdgAngle);
  c.hdgBarbAngle1 = angles.barb1;
  c.hdgBarbAngle2 = angles.barb2;
  c.hdgTailAngle = angles.tail;
  StoreNeedle(c, ArrowAlong(c.hdgAngle, DialWidth(window)));
  DrawAirportBearingPointer(program, window);
  DrawHeadingNeedle(program, window);
  ApplyReadinessRule(program, window, &ReadinessFlags::heading);
}

void HeadingBoxGotFocus(QuickFlightContext&, Alm4& window) { EmptyNumberBox(window.hdgTEXT); }

void HeadingBoxKeyDown(QuickFlightContext&, Alm4&, ui::KeyEvent& e) { KeepDigitKeysOnly(e); }

// The typed heading shows with three digits; the map's icon follows it at the map's next drawing.
void ApplyTypedHeading(QuickFlightContext& program, Alm4& window) {
  const float h = TypedHeading(window.hdgTEXT.text());
  const int heading = RoundHalfEven(h);
  SetHeading(program, window, heading, FormatZeros(heading, kHeadingPattern));
  ShowHeading(program, window, h);
}

// Every move over the dial, with any buttons or none, redraws the map, so that its icon turns with
// the heading.
void DragHeadingNeedle(QuickFlightContext& program, Alm4& window, const ui::MouseEvent& e) {
  if (e.button == ui::kLeftButton) TurnNeedleToPointer(program, window, e);
  DrawAircraftOnMap(program, window, program.quickFlight.markerX, program.quickFlight.markerY);
}

}  // namespace alm::quickflight
