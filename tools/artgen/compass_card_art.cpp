// The heading dials' compass cards: north straight up and the degrees growing clockwise, a tick
// every 5 degrees, the cardinal letters and the numerals of every 30 degrees turned with the card.
// The middle, out to the 38-pixel arrows the program draws, stays plain. The light aircraft's card
// is a directional gyro's; the jet's has a grey rose and fixed marks every 45 degrees on its bezel.
#include "tools/artgen/instrument_art.h"

#include <string>

#include "tools/artgen/dial_drawing.h"

namespace alm::artgen {
namespace {

constexpr double kTickOuter = 56.5;
constexpr double kMinorTickInner = 53;
constexpr double kMajorTickInner = 50;
constexpr double kMinorTickWidth = 1.0;
constexpr double kMajorTickWidth = 1.6;
constexpr double kLabelRadius = 44.5;
constexpr int kMinorStep = 5;
constexpr int kMajorStep = 10;
constexpr int kFullTurn = 360;
constexpr int kNumeralSize = 10;
constexpr int kLetterSize = 12;

// The jet's rose: a grey band under the ticks and the labels, and white carets on the bezel.
constexpr double kRoseInner = 40;
constexpr double kRoseOuter = 57.5;
constexpr Pixel kRoseDay{38, 40, 46, 255};
constexpr Pixel kRoseRimDay{70, 74, 82, 255};
constexpr Pixel kRoseNight{30, 15, 18, 255};
constexpr Pixel kRoseRimNight{60, 30, 36, 255};
constexpr double kRimWidth = 0.8;
constexpr int kCaretStep = 45;
constexpr double kCaretTip = 57.2;  // reaches just over the card's edge
constexpr double kCaretBase = 61.2;
constexpr double kCaretHalfAngle = 3.6;
constexpr Pixel kCaret{240, 240, 240, 255};

struct CardLabel {
  int angle;
  const char* text;
};

constexpr CardLabel kLabels[] = {{0, "N"},    {30, "3"},   {60, "6"},   {90, "E"},   {120, "12"}, {150, "15"},
                                 {180, "S"},  {210, "21"}, {240, "24"}, {270, "W"},  {300, "30"}, {330, "33"}};

bool IsLetter(const CardLabel& label) { return label.angle % (kFullTurn / 4) == 0; }

void DrawTicks(Bitmap& picture, const DialFrame& dial, Pixel colour) {
  for (int a = 0; a < kFullTurn; a += kMinorStep) {
    const bool major = a % kMajorStep == 0;
    DrawTick(picture, dial, a, major ? kMajorTickInner : kMinorTickInner, kTickOuter,
             major ? kMajorTickWidth : kMinorTickWidth, colour);
  }
}

void DrawLabels(Bitmap& picture, const Lettering& lettering, const DialFrame& dial, Pixel colour) {
  for (const CardLabel& label : kLabels) {
    const TextStyle style{Weight::Bold, IsLetter(label) ? kLetterSize : kNumeralSize};
    DrawTurnedText(picture, lettering, style, DialPoint(dial, label.angle, kLabelRadius), label.angle, label.text,
                   colour);
  }
}

// The rose is a surface, not a marking: at night it stays dark rather than glowing.
struct Rose {
  Pixel band;
  Pixel rim;
};

constexpr Rose kDayRose{kRoseDay, kRoseRimDay};
constexpr Rose kNightRose{kRoseNight, kRoseRimNight};

void DrawRose(Bitmap& picture, const DialFrame& dial, const Rose& rose) {
  Fill(picture, ArcBand(dial, 0, kFullTurn, kRoseInner, kRoseOuter), Solid(rose.band));
  Fill(picture, ArcBand(dial, 0, kFullTurn, kRoseInner, kRoseInner + kRimWidth), Solid(rose.rim));
}

void DrawCarets(Bitmap& picture, const DialFrame& dial, const DialLighting& light) {
  for (int a = 0; a < kFullTurn; a += kCaretStep) {
    const Corner tip = DialPoint(dial, a, kCaretTip);
    const Corner left = DialPoint(dial, a - kCaretHalfAngle, kCaretBase);
    const Corner right = DialPoint(dial, a + kCaretHalfAngle, kCaretBase);
    Fill(picture, Polygon({tip, left, right}), Solid(UnderLight(light, kCaret)));
  }
}

void PaintLightCard(Bitmap& picture, const Lettering& lettering, const DialLighting& light) {
  const DialFrame dial = FrameFor(picture);
  DrawDialBody(picture, dial, light);
  DrawTicks(picture, dial, light.marking);
  DrawLabels(picture, lettering, dial, light.marking);
}

void PaintHeavyCard(Bitmap& picture, const Lettering& lettering, const DialLighting& light, const Rose& rose) {
  const DialFrame dial = FrameFor(picture);
  DrawDialBody(picture, dial, light);
  DrawRose(picture, dial, rose);
  DrawTicks(picture, dial, light.marking);
  DrawLabels(picture, lettering, dial, light.marking);
  DrawCarets(picture, dial, light);
}

}  // namespace

void PaintLightCompassDay(Bitmap& picture, const Lettering& lettering) {
  PaintLightCard(picture, lettering, DayLighting());
}
void PaintLightCompassNight(Bitmap& picture, const Lettering& lettering) {
  PaintLightCard(picture, lettering, NightLighting());
}
void PaintHeavyCompassDay(Bitmap& picture, const Lettering& lettering) {
  PaintHeavyCard(picture, lettering, DayLighting(), kDayRose);
}
void PaintHeavyCompassNight(Bitmap& picture, const Lettering& lettering) {
  PaintHeavyCard(picture, lettering, NightLighting(), kNightRose);
}

}  // namespace alm::artgen
