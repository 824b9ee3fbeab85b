#include "tools/artgen/aircraft_motif.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "tools/artgen/palette.h"

namespace alm::artgen {
namespace {

namespace p = palette;

// The planform in units of half the span, nose towards negative y, right wing towards positive x;
// the left half is the mirror image.
constexpr Corner kWing[] = {{0.06, -0.20}, {1.00, 0.22}, {1.00, 0.31}, {0.06, 0.16}};
constexpr Corner kTailplane[] = {{0.05, 0.62}, {0.38, 0.82}, {0.38, 0.90}, {0.05, 0.82}};
constexpr Corner kNose{0, -0.98};
constexpr Corner kTail{0, 0.92};
constexpr double kFuselageHalfWidth = 0.085;
constexpr Corner kEngineFront{0.36, -0.04};
constexpr Corner kEngineBack{0.36, 0.14};
constexpr double kEngineHalfWidth = 0.05;
constexpr double kTrailStartWidth = 0.6;  // pixels either side, just behind the engine
constexpr double kTrailEndWidth = 2.2;    // the trail spreads as it ages
constexpr double kTrailFeather = 1.6;

// From the planform's units to the picture, turned to the heading.
Corner Place(const AircraftPlace& place, Corner local) {
  const double turn = place.heading * std::numbers::pi / 180.0;
  const double scale = place.span / 2;
  const double x = local.x * scale;
  const double y = local.y * scale;
  return Corner{place.cx + x * std::cos(turn) - y * std::sin(turn), place.cy + x * std::sin(turn) + y * std::cos(turn)};
}

Corner Mirrored(Corner c) { return Corner{-c.x, c.y}; }

Shape PlacedPolygon(const AircraftPlace& place, std::span<const Corner> outline, bool mirror) {
  std::vector<Corner> corners;
  for (const Corner& c : outline) corners.push_back(Place(place, mirror ? Mirrored(c) : c));
  return Polygon(std::move(corners));
}

Shape PlacedCapsule(const AircraftPlace& place, Corner from, Corner to, double halfWidth) {
  const Corner a = Place(place, from);
  const Corner b = Place(place, to);
  return Capsule(a.x, a.y, b.x, b.y, halfWidth * place.span / 2);
}

Shape PairOfPolygons(const AircraftPlace& place, std::span<const Corner> outline) {
  return Union(PlacedPolygon(place, outline, false), PlacedPolygon(place, outline, true));
}

Shape PairOfEngines(const AircraftPlace& place) {
  return Union(PlacedCapsule(place, kEngineFront, kEngineBack, kEngineHalfWidth),
               PlacedCapsule(place, Mirrored(kEngineFront), Mirrored(kEngineBack), kEngineHalfWidth));
}

// A trail from behind one engine, straight back along the heading; it widens and fades with age.
void DrawTrail(Bitmap& target, Corner start, Corner back, double length, double opacity) {
  const Corner end{start.x + back.x * length, start.y + back.y * length};
  auto age = [=](double x, double y) {
    return std::clamp(((x - start.x) * back.x + (y - start.y) * back.y) / length, 0.0, 1.0);
  };
  const Shape line = Capsule(start.x, start.y, end.x, end.y, 0);
  const Shape trail = [=](double x, double y) {
    return line(x, y) - (kTrailStartWidth + (kTrailEndWidth - kTrailStartWidth) * age(x, y));
  };
  const Paint fade = [=](int x, int y) {
    const double left = 1.0 - age(x + 0.5, y + 0.5);
    return WithAlpha(p::kCloudLit, opacity * left * left);
  };
  FillSoft(target, trail, kTrailFeather, fade);
}

}  // namespace

void DrawAircraft(Bitmap& target, const AircraftPlace& place, Pixel color) {
  Shape body = PlacedCapsule(place, kNose, kTail, kFuselageHalfWidth);
  body = Union(body, PairOfPolygons(place, kWing));
  body = Union(body, PairOfPolygons(place, kTailplane));
  body = Union(body, PairOfEngines(place));
  Fill(target, body, Solid(color));
}

void DrawContrails(Bitmap& target, const AircraftPlace& place, double length, double opacity) {
  const Corner nose = Place(place, kNose);
  const Corner tail = Place(place, kTail);
  const double size = std::hypot(tail.x - nose.x, tail.y - nose.y);
  const Corner back{(tail.x - nose.x) / size, (tail.y - nose.y) / size};
  DrawTrail(target, Place(place, kEngineBack), back, length, opacity);
  DrawTrail(target, Place(place, Mirrored(kEngineBack)), back, length, opacity);
}

}  // namespace alm::artgen
