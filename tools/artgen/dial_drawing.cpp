#include "tools/artgen/dial_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alm::artgen {
namespace {

constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
constexpr double kFull = 255.0;
constexpr double kFaceInset = 5.0;   // from the picture's edge to the face: the bezel's width...
constexpr double kBezelInset = 0.8;  // ...and a hair of case outside the bezel
constexpr double kCaseCorner = 9;
constexpr double kScrewInset = 8.5;  // from the picture's corner to a screw's centre, each way
constexpr double kScrewRadius = 3.6;
constexpr double kSlotHalfLength = 2.6;
constexpr double kSlotHalfWidth = 0.55;
constexpr double kSlotAngle = 30;
constexpr double kLightFrom = 315;  // the dial angle the bezel's light comes from
constexpr double kBezelLip = 1.0;   // a dark line where the bezel meets the face
constexpr int kFine = 4;            // turned text is drawn this many times larger, then sampled down
constexpr double kPixelCentre = 0.5;

const DialLighting kDay{
    .caseTop = {46, 48, 54, 255},
    .caseBottom = {20, 21, 25, 255},
    .screw = {92, 94, 100, 255},
    .screwSlot = {24, 25, 28, 255},
    .bezelLit = {150, 154, 162, 255},
    .bezelShade = {34, 36, 42, 255},
    .faceCentre = {18, 19, 22, 255},
    .faceEdge = {4, 4, 6, 255},
    .marking = {244, 244, 240, 255},
    .legend = {196, 198, 200, 255},
    .tint = {255, 255, 255, 255},
    .tintAmount = 0.0,
    .colourBrightness = 1.0,
};

// Red lamps: the white markings glow pink-red, the coloured ones darken and redden.
const DialLighting kNight{
    .caseTop = {20, 14, 16, 255},
    .caseBottom = {8, 5, 6, 255},
    .screw = {46, 30, 34, 255},
    .screwSlot = {10, 6, 7, 255},
    .bezelLit = {74, 46, 52, 255},
    .bezelShade = {16, 10, 12, 255},
    .faceCentre = {10, 5, 6, 255},
    .faceEdge = {2, 1, 1, 255},
    .marking = {222, 128, 146, 255},
    .legend = {158, 82, 98, 255},
    .tint = {200, 40, 60, 255},
    .tintAmount = 0.45,
    .colourBrightness = 0.68,
};

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfTurn; }

double Wrap(double angle) {
  const double a = std::fmod(angle, kFullTurn);
  return a < 0 ? a + kFullTurn : a;
}

// The dial angle of a point as seen from the dial's centre.
double AngleOf(const DialFrame& dial, double x, double y) {
  return Wrap(std::atan2(x - dial.cx, dial.cy - y) * kHalfTurn / std::numbers::pi);
}

// How far a point lies from the half-line leaving the centre along a dial angle.
double RayDistance(const DialFrame& dial, double angle, double x, double y) {
  const double ux = std::sin(Radians(angle));
  const double uy = -std::cos(Radians(angle));
  const double dx = x - dial.cx;
  const double dy = y - dial.cy;
  const double along = std::max(0.0, dx * ux + dy * uy);
  return std::hypot(dx - along * ux, dy - along * uy);
}

void DrawCase(Bitmap& picture, const DialLighting& light) {
  const double size = picture.width();
  Fill(picture, RoundedBox(0, 0, size, picture.height(), kCaseCorner),
       VerticalGradient(0, picture.height(), light.caseTop, light.caseBottom));
}

void DrawScrew(Bitmap& picture, double cx, double cy, const DialLighting& light) {
  Fill(picture, Disc(cx, cy, kScrewRadius), RadialGradient(cx - 1, cy - 1, kScrewRadius + 1, light.screw, light.caseBottom));
  const double dx = kSlotHalfLength * std::cos(Radians(kSlotAngle));
  const double dy = kSlotHalfLength * std::sin(Radians(kSlotAngle));
  Fill(picture, Capsule(cx - dx, cy - dy, cx + dx, cy + dy, kSlotHalfWidth), Solid(light.screwSlot));
}

// Brighter where the ring faces the light, darker opposite.
Paint BezelPaint(const DialFrame& dial, const DialLighting& light) {
  return [=](int x, int y) {
    const double facing = std::cos(Radians(AngleOf(dial, x + kPixelCentre, y + kPixelCentre) - kLightFrom));
    return Mix(light.bezelShade, light.bezelLit, (facing + 1) / 2);
  };
}

}  // namespace

const DialLighting& DayLighting() { return kDay; }
const DialLighting& NightLighting() { return kNight; }

Pixel UnderLight(const DialLighting& light, Pixel colour) {
  const Pixel tinted = Mix(colour, light.tint, light.tintAmount);
  auto dim = [&](std::uint8_t c) { return static_cast<std::uint8_t>(std::lround(c * light.colourBrightness)); };
  return Pixel{dim(tinted.r), dim(tinted.g), dim(tinted.b), colour.a};
}

DialFrame FrameFor(const Bitmap& picture) {
  const double half = picture.width() / 2.0;
  return DialFrame{half, picture.height() / 2.0, half - kFaceInset, half - kBezelInset};
}

Corner DialPoint(const DialFrame& dial, double angle, double r) {
  return Corner{dial.cx + r * std::sin(Radians(angle)), dial.cy - r * std::cos(Radians(angle))};
}

void DrawDialBody(Bitmap& picture, const DialFrame& dial, const DialLighting& light) {
  DrawCase(picture, light);
  const double far = picture.width() - kScrewInset;
  for (const double x : {kScrewInset, far}) {
    for (const double y : {kScrewInset, far}) DrawScrew(picture, x, y, light);
  }
  Fill(picture, Disc(dial.cx, dial.cy, dial.bezelRadius), BezelPaint(dial, light));
  Fill(picture, Disc(dial.cx, dial.cy, dial.faceRadius + kBezelLip), Solid(light.caseBottom));
  Fill(picture, Disc(dial.cx, dial.cy, dial.faceRadius),
       RadialGradient(dial.cx, dial.cy, dial.faceRadius, light.faceCentre, light.faceEdge));
}

void DrawTick(Bitmap& picture, const DialFrame& dial, double angle, double inner, double outer, double width,
              Pixel colour) {
  const Corner a = DialPoint(dial, angle, inner);
  const Corner b = DialPoint(dial, angle, outer);
  const double nx = std::cos(Radians(angle)) * width / 2;
  const double ny = std::sin(Radians(angle)) * width / 2;
  Fill(picture, Polygon({{a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}, {a.x + nx, a.y + ny}}),
       Solid(colour));
}

Shape ArcBand(const DialFrame& dial, double fromAngle, double toAngle, double inner, double outer) {
  const double span = toAngle - fromAngle;
  return [=](double x, double y) {
    const double r = std::hypot(x - dial.cx, y - dial.cy);
    const double ring = std::max(r - outer, inner - r);
    const bool within = Wrap(AngleOf(dial, x, y) - fromAngle) <= span;
    const double ends = std::min(RayDistance(dial, fromAngle, x, y), RayDistance(dial, toAngle, x, y));
    return std::max(ring, within ? -ends : ends);
  };
}

void DrawArc(Bitmap& picture, const DialFrame& dial, double fromAngle, double toAngle, double inner, double outer,
             Pixel colour) {
  Fill(picture, ArcBand(dial, fromAngle, toAngle, inner, outer), Solid(colour));
}

void DrawTextAt(Bitmap& picture, const Lettering& lettering, const TextStyle& style, Corner centre,
                std::string_view text, Pixel colour) {
  const double left = centre.x - lettering.Width(style, text) / 2;
  const int baseline = static_cast<int>(std::lround(centre.y + lettering.CapHeight(style) / 2.0));
  lettering.Draw(picture, style, left, baseline, text, colour);
}

void DrawTurnedText(Bitmap& picture, const Lettering& lettering, const TextStyle& style, Corner centre,
                    double angle, std::string_view text, Pixel colour) {
  TextStyle fine = style;
  fine.pixelSize *= kFine;
  fine.tracking *= kFine;
  const double width = lettering.Width(fine, text);
  const int cap = lettering.CapHeight(fine);
  const int side = static_cast<int>(std::ceil(std::max(width, static_cast<double>(fine.pixelSize)))) + 2 * kFine;
  Bitmap mask(side, side, Pixel{0, 0, 0, 255});
  lettering.Draw(mask, fine, (side - width) / 2, static_cast<int>(std::lround((side + cap) / 2.0)), text,
                 Pixel{255, 255, 255, 255});
  const double c = std::cos(Radians(angle));
  const double s = std::sin(Radians(angle));
  const int reach = side / (2 * kFine) + 1;
  for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y) {
    for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach; ++x) {
      double sum = 0;
      for (int sy = 0; sy < kFine; ++sy) {
        for (int sx = 0; sx < kFine; ++sx) {
          // Back from the picture into the upright text: turn by -angle about the centre.
          const double dx = x + (sx + kPixelCentre) / kFine - centre.x;
          const double dy = y + (sy + kPixelCentre) / kFine - centre.y;
          const int mx = static_cast<int>(std::floor(side / 2.0 + (dx * c + dy * s) * kFine));
          const int my = static_cast<int>(std::floor(side / 2.0 + (-dx * s + dy * c) * kFine));
          if (mask.contains(mx, my)) sum += mask.at(mx, my).r;
        }
      }
      BlendPixel(picture, x, y, colour, sum / (kFine * kFine * kFull));
    }
  }
}

}  // namespace alm::artgen
