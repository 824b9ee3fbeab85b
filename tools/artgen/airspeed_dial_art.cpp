// The airspeed dials: a light aircraft's with its coloured arcs and a heavy jet's with its maximum
// speed stripes and the read-out window below the hub, each in a day and a night look. Every mark
// stands where the dial's needle points for its speed.
#include "tools/artgen/instrument_art.h"

#include <cmath>
#include <span>
#include <string>

#include "quickflight/base/airspeed_scale.h"
#include "tools/artgen/dial_drawing.h"
#include "gfx/font.h"
#include "gfx/pixel_rect.h"
#include "gfx/text.h"

namespace alm::artgen {
namespace {

using quickflight::AircraftType;

constexpr Pixel kArcWhite{236, 236, 236, 255};
constexpr Pixel kArcGreen{0, 178, 64, 255};
constexpr Pixel kArcYellow{246, 202, 0, 255};
constexpr Pixel kArcRed{232, 28, 28, 255};
constexpr Pixel kStripeWhite{236, 236, 236, 255};

// Radii at the design size of 124 pixels; the needle is 45 long.
constexpr double kTickOuter = 56.5;
constexpr double kMajorTickInner = 46;
constexpr double kMinorTickInner = 51;
constexpr double kMajorTickWidth = 1.9;
constexpr double kMinorTickWidth = 1.1;
constexpr double kNumeralRadius = 36.5;
constexpr double kGreenArcInner = 52;  // the green and yellow arcs run along the rim...
constexpr double kGreenArcOuter = 56.5;
constexpr double kWhiteArcInner = 47;  // ...the white one just inside them
constexpr double kWhiteArcOuter = 51;
constexpr double kRedLineInner = 45;
constexpr double kRedLineWidth = 2.4;
constexpr double kStripeInner = 51.5;
constexpr double kStripeOuter = 56.5;
constexpr double kStripeSpan = 4;  // degrees of each red or white stripe

struct SpeedArc {
  double fromKnots;
  double toKnots;
  bool inner;  // the white arc lies inside the others
  Pixel colour;
};

// A light single's markings: flaps range, normal range, caution range, never-exceed line.
constexpr SpeedArc kLightArcs[] = {
    {50, 140, false, kArcGreen},
    {140, 175, false, kArcYellow},
    {41, 95, true, kArcWhite},
};
constexpr double kLightNeverExceed = 175;
// The jet's maximum operating speed and beyond, striped like its warning pointer.
constexpr double kHeavyMaxOperating = 340;

struct Graduation {
  double fromKnots;
  double toKnots;
  double minorStep;
  double majorStep;
};

constexpr Graduation kLightGraduations[] = {{40, 200, 5, 10}};
constexpr Graduation kHeavyGraduations[] = {{60, 250, 5, 10}, {250, 450, 10, 50}};

constexpr int kLightNumerals[] = {40, 60, 80, 100, 120, 140, 160, 180, 200};
// Where the jet's scale closes up, every other numeral would crowd its neighbour; the stripes mark
// the top of the scale.
constexpr int kHeavyNumerals[] = {60, 80, 100, 120, 140, 160, 200, 250, 300, 350, 400};

constexpr int kLightNumeralSize = 11;
constexpr int kHeavyNumeralSize = 10;
constexpr int kLegendSize = 8;
constexpr double kLegendTracking = 0.6;
constexpr Corner kLightUnitsAt{62, 44};
constexpr Corner kHeavyUnitsAt{62, 45};

// The jet's read-out: the program prints the speed in its 8-point font, centred under the hub with
// its top at the middle + 23/124 of the width - the text's height, one blank to the right after a
// typed speed; the window holds the widest such text with a margin.
constexpr const char* kReadoutFontName = "MS Sans Serif";  // the dial's own font
constexpr double kReadoutFontPoints = 8;
constexpr int kDesignDpi = 96;
constexpr double kReadoutBelowMiddle = 23.0 / 124.0;
constexpr const char* kWidestReadout = " 450";
constexpr int kReadoutMargin = 3;
constexpr double kReadoutCorner = 2;
constexpr Pixel kReadoutFrame{98, 100, 106, 255};
constexpr Pixel kReadoutGlass{0, 0, 0, 255};

double AngleOf(AircraftType type, double knots) { return quickflight::knotsToDialAngle(type, knots).value(); }

void DrawGraduations(Bitmap& picture, const DialFrame& dial, AircraftType type, std::span<const Graduation> steps,
                     Pixel colour) {
  for (const Graduation& g : steps) {
    for (double v = g.fromKnots; v <= g.toKnots; v += g.minorStep) {
      const bool major = std::fmod(v, g.majorStep) == 0;
      DrawTick(picture, dial, AngleOf(type, v), major ? kMajorTickInner : kMinorTickInner, kTickOuter,
               major ? kMajorTickWidth : kMinorTickWidth, colour);
    }
  }
}

void DrawNumerals(Bitmap& picture, const Lettering& lettering, const DialFrame& dial, AircraftType type,
                  std::span<const int> numerals, int size, Pixel colour) {
  const TextStyle style{Weight::Bold, size};
  for (const int v : numerals) {
    DrawTextAt(picture, lettering, style, DialPoint(dial, AngleOf(type, v), kNumeralRadius), std::to_string(v), colour);
  }
}

void DrawLegend(Bitmap& picture, const Lettering& lettering, Corner at, std::string_view text, Pixel colour) {
  DrawTextAt(picture, lettering, TextStyle{Weight::Bold, kLegendSize, kLegendTracking}, at, text, colour);
}

void DrawLightArcs(Bitmap& picture, const DialFrame& dial, const DialLighting& light) {
  for (const SpeedArc& arc : kLightArcs) {
    DrawArc(picture, dial, AngleOf(AircraftType::Light, arc.fromKnots), AngleOf(AircraftType::Light, arc.toKnots),
            arc.inner ? kWhiteArcInner : kGreenArcInner, arc.inner ? kWhiteArcOuter : kGreenArcOuter,
            UnderLight(light, arc.colour));
  }
}

void DrawBarberStripes(Bitmap& picture, const DialFrame& dial, const DialLighting& light) {
  const double from = AngleOf(AircraftType::Heavy, kHeavyMaxOperating);
  const double to = quickflight::kHeavyAirspeedRange.maxAngle;
  bool red = true;
  for (double a = from; a < to; a += kStripeSpan, red = !red) {
    DrawArc(picture, dial, a, std::min(a + kStripeSpan, to), kStripeInner, kStripeOuter,
            UnderLight(light, red ? kArcRed : kStripeWhite));
  }
}

gfx::PixelRect ReadoutWindow(const Bitmap& picture) {
  const gfx::Font font{kReadoutFontName, kReadoutFontPoints, false};
  const int size = gfx::FontPixelSize(font, kDesignDpi);
  const gfx::TextExtent digits = gfx::MeasureText(font, size, std::string(kWidestReadout).substr(1));
  const gfx::TextExtent typed = gfx::MeasureText(font, size, kWidestReadout);
  const double w = picture.width();
  const int left = static_cast<int>(std::floor(w / 2 - digits.width / 2.0));
  const int top = static_cast<int>(std::floor(picture.height() / 2.0 + kReadoutBelowMiddle * w - digits.height));
  return Expand(gfx::PixelRect{left, top, typed.width, digits.height}, kReadoutMargin);
}

void DrawReadoutWindow(Bitmap& picture, const DialLighting& light) {
  const gfx::PixelRect box = ReadoutWindow(picture);
  Fill(picture, RoundedBox(Expand(box, 1), kReadoutCorner + 1), Solid(UnderLight(light, kReadoutFrame)));
  Fill(picture, RoundedBox(box, kReadoutCorner), Solid(kReadoutGlass));
}

void PaintLightDial(Bitmap& picture, const Lettering& lettering, const DialLighting& light) {
  const DialFrame dial = FrameFor(picture);
  DrawDialBody(picture, dial, light);
  DrawLightArcs(picture, dial, light);
  DrawGraduations(picture, dial, AircraftType::Light, kLightGraduations, light.marking);
  DrawTick(picture, dial, AngleOf(AircraftType::Light, kLightNeverExceed), kRedLineInner, kTickOuter, kRedLineWidth,
           UnderLight(light, kArcRed));
  DrawNumerals(picture, lettering, dial, AircraftType::Light, kLightNumerals, kLightNumeralSize, light.marking);
  DrawLegend(picture, lettering, kLightUnitsAt, "KNOTS", light.legend);
}

void PaintHeavyDial(Bitmap& picture, const Lettering& lettering, const DialLighting& light) {
  const DialFrame dial = FrameFor(picture);
  DrawDialBody(picture, dial, light);
  DrawBarberStripes(picture, dial, light);
  DrawGraduations(picture, dial, AircraftType::Heavy, kHeavyGraduations, light.marking);
  DrawNumerals(picture, lettering, dial, AircraftType::Heavy, kHeavyNumerals, kHeavyNumeralSize, light.marking);
  DrawLegend(picture, lettering, kHeavyUnitsAt, "KNOTS", light.legend);
  DrawReadoutWindow(picture, light);
}

}  // namespace

void PaintLightAirspeedDay(Bitmap& picture, const Lettering& lettering) {
  PaintLightDial(picture, lettering, DayLighting());
}
void PaintLightAirspeedNight(Bitmap& picture, const Lettering& lettering) {
  PaintLightDial(picture, lettering, NightLighting());
}
void PaintHeavyAirspeedDay(Bitmap& picture, const Lettering& lettering) {
  PaintHeavyDial(picture, lettering, DayLighting());
}
void PaintHeavyAirspeedNight(Bitmap& picture, const Lettering& lettering) {
  PaintHeavyDial(picture, lettering, NightLighting());
}

}  // namespace alm::artgen
