#include "tools/artgen/aircraft_icons.h"

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "tools/artgen/indexed_colours.h"
#include "tools/artgen/raster.h"

namespace alm::artgen {
namespace {

constexpr int kMapIconSize = 36;
constexpr int kSideIconHeight = 38;
constexpr int kJetSideWidth = 58;
constexpr int kLightSideWidth = 48;
constexpr double kOutline = 1.0;         // the dark ring around every icon, in pixels
constexpr double kCutOutCoverage = 0.5;  // how much of a pixel the ring must cover to be seen
constexpr Pixel kMapMatte{0, 0, 0, 255};
constexpr Pixel kSideMatte{12, 22, 44, 255};
constexpr Pixel kWhite{255, 255, 255, 255};

// ---- Placing a drawing: local units are pixels about the icon's middle --------------------------

struct Placement {
  double cx;
  double cy;
  double heading;  // degrees clockwise from up; the local nose points to negative y
};

Corner Place(const Placement& at, Corner local) {
  const double turn = at.heading * std::numbers::pi / 180.0;
  return Corner{at.cx + local.x * std::cos(turn) - local.y * std::sin(turn),
                at.cy + local.x * std::sin(turn) + local.y * std::cos(turn)};
}

Shape Outline(const Placement& at, std::span<const Corner> corners, bool mirrored = false) {
  std::vector<Corner> placed;
  for (const Corner& c : corners) placed.push_back(Place(at, Corner{mirrored ? -c.x : c.x, c.y}));
  return Polygon(std::move(placed));
}

// Both halves of a part drawn for the right-hand side.
Shape Pair(const Placement& at, std::span<const Corner> rightHalf) {
  return Union(Outline(at, rightHalf), Outline(at, rightHalf, true));
}

Shape Rod(const Placement& at, Corner from, Corner to, double halfWidth) {
  const Corner a = Place(at, from);
  const Corner b = Place(at, to);
  return Capsule(a.x, a.y, b.x, b.y, halfWidth);
}

struct Part {
  Shape shape;
  Pixel colour;
};

// The parts in painting order, lowest first; the silhouette is their union.
using Parts = std::vector<Part>;

Shape Silhouette(const Parts& parts) {
  Shape all = parts.front().shape;
  for (std::size_t i = 1; i < parts.size(); ++i) all = Union(all, parts[i].shape);
  return all;
}

// The parts over the matte, the ring around them, and cut out along the ring.
gfx::Bitmap Compose(int width, int height, const Parts& parts, Pixel matte) {
  Bitmap onMatte(width, height, matte);
  for (const Part& part : parts) Fill(onMatte, part.shape, Solid(part.colour));
  Bitmap coverage(width, height, Pixel{0, 0, 0, 255});
  Fill(coverage, Grow(Silhouette(parts), kOutline), Solid(kWhite));
  return CutOut(onMatte, coverage, kCutOutCoverage);
}

// ---- Top views ---------------------------------------------------------------------------------

constexpr Pixel kJetFuselage{255, 255, 255, 255};
constexpr Pixel kJetWing{228, 232, 242, 255};
constexpr Pixel kJetEngine{158, 164, 178, 255};
constexpr Pixel kJetTail{222, 226, 236, 255};

constexpr Corner kJetWingHalf[] = {{1.5, -3.2}, {15.6, 4.6}, {15.6, 6.4}, {1.5, 2.6}};
constexpr Corner kJetTailHalf[] = {{1.0, 10.2}, {6.8, 14.4}, {6.8, 15.6}, {1.0, 13.6}};
constexpr Corner kJetNose{0, -15.6};
constexpr Corner kJetTailCone{0, 14.8};
constexpr double kJetFuselageHalfWidth = 1.7;
constexpr Corner kJetEngineFront{6.6, -1.6};
constexpr Corner kJetEngineBack{6.6, 2.6};
constexpr double kJetEngineHalfWidth = 1.35;

// A low-winged twin jet: the engines hang ahead of the wings, the fuselage lies over them.
Parts JetFromAbove(const Placement& at) {
  const Corner left{-kJetEngineFront.x, kJetEngineFront.y};
  const Corner leftBack{-kJetEngineBack.x, kJetEngineBack.y};
  return {
      {Union(Rod(at, kJetEngineFront, kJetEngineBack, kJetEngineHalfWidth),
             Rod(at, left, leftBack, kJetEngineHalfWidth)),
       kJetEngine},
      {Pair(at, kJetWingHalf), kJetWing},
      {Pair(at, kJetTailHalf), kJetTail},
      {Rod(at, kJetNose, kJetTailCone, kJetFuselageHalfWidth), kJetFuselage},
  };
}

constexpr Pixel kLightWing{255, 255, 255, 255};
constexpr Pixel kLightFuselage{220, 226, 236, 255};
constexpr Pixel kLightTail{232, 236, 244, 255};
constexpr Pixel kPropeller{150, 154, 162, 255};

constexpr Corner kLightFuselageHalf[] = {{0, -11.4}, {1.4, -11.0}, {2.3, -8.0}, {2.3, -1.0}, {0.8, 11.5}, {0, 11.7}};
constexpr double kLightWingSpan = 34;
constexpr double kLightWingChord = 4.6;
constexpr double kLightWingTop = -6.2;
constexpr double kLightTipRound = 1.8;
constexpr double kLightTailSpan = 13;
constexpr double kLightTailChord = 3.2;
constexpr double kLightTailTop = 8.6;
constexpr double kLightTailRound = 1.3;
constexpr Corner kPropellerLeft{-4.8, -12.2};
constexpr Corner kPropellerRight{4.8, -12.2};
constexpr double kPropellerHalfWidth = 0.55;

// A straight box in local units, turned with the aircraft.
Shape LocalBox(const Placement& at, double left, double top, double width, double height, double round) {
  const Shape box = RoundedBox(left, top, width, height, round);
  const double turn = at.heading * std::numbers::pi / 180.0;
  return [=](double x, double y) {
    const double dx = x - at.cx;
    const double dy = y - at.cy;
    return box(dx * std::cos(turn) + dy * std::sin(turn), -dx * std::sin(turn) + dy * std::cos(turn));
  };
}

// A high-winged single: the straight wing lies over the fuselage, the propeller across the nose.
Parts LightAircraftFromAbove(const Placement& at) {
  return {
      {Rod(at, kPropellerLeft, kPropellerRight, kPropellerHalfWidth), kPropeller},
      {Pair(at, kLightFuselageHalf), kLightFuselage},
      {LocalBox(at, -kLightTailSpan / 2, kLightTailTop, kLightTailSpan, kLightTailChord, kLightTailRound), kLightTail},
      {LocalBox(at, -kLightWingSpan / 2, kLightWingTop, kLightWingSpan, kLightWingChord, kLightTipRound), kLightWing},
  };
}

// ---- Side views, nose to the right: x across the picture, y from the fuselage's axis at row 19 ----

constexpr double kAxis = 19;
constexpr Pixel kBodyWhite{246, 248, 252, 255};
constexpr Pixel kBelly{196, 202, 214, 255};
constexpr Pixel kStripe{0, 112, 214, 255};
constexpr Pixel kWindow{30, 48, 78, 255};
constexpr Pixel kSideEngine{170, 176, 190, 255};
constexpr Pixel kWheel{40, 40, 44, 255};

struct RodPart {
  Corner from;
  Corner to;
  double halfWidth;
};

struct BoxPart {
  double left;
  double top;
  double width;
  double height;
  double round;
};

const Placement kSide{0, kAxis, 0};

Shape SideOutline(std::span<const Corner> corners) { return Outline(kSide, corners); }
Shape SideRod(const RodPart& rod) { return Rod(kSide, rod.from, rod.to, rod.halfWidth); }
Shape SideBox(const BoxPart& b) { return RoundedBox(b.left, kAxis + b.top, b.width, b.height, b.round); }

// The part of a shape below a line along the fuselage, for the belly's shade.
Shape Below(const Shape& shape, double y) {
  return Intersect(shape, [row = kAxis + y](double, double py) { return row - py; });
}

// A band of a shape between two lines along the fuselage, for its stripe.
Shape Band(const Shape& shape, double top, double height) {
  return Intersect(shape, RoundedBox(0, kAxis + top, kJetSideWidth, height, 0));
}

constexpr RodPart kJetBody{{9, 0}, {51, 0}, 3.6};
constexpr Corner kJetSideTail[] = {{3, -2.4}, {12, -3.6}, {12, 3.4}, {6, 1.0}};
constexpr Corner kJetFin[] = {{3.2, -2.2}, {2.6, -13.5}, {7.2, -13.5}, {15, -3.0}};
constexpr Corner kJetTailplane[] = {{3, -0.6}, {13, -0.8}, {13, 0.6}, {5, 0.9}};
constexpr Corner kJetSideWing[] = {{21, 2.2}, {34, 2.2}, {30, 4.4}, {25, 4.4}};
constexpr RodPart kJetNacelle{{27, 5.4}, {32.5, 5.4}, 1.9};
constexpr BoxPart kJetCockpit{47.5, -2.2, 2.6, 1.3, 0.5};
constexpr double kCabinWindowsFrom = 16;
constexpr double kCabinWindowsTo = 43;
constexpr double kCabinWindowPitch = 3;
constexpr double kCabinWindowRow = -1.6;
constexpr double kCabinWindowRadius = 0.6;
constexpr double kJetWaterline = 1.5;
constexpr double kJetStripeTop = -0.2;
constexpr double kStripeHeight = 1.3;

// A twin jet: swept fin, a blue cheatline under the cabin windows, an engine under the wing.
Parts JetFromSide() {
  const Shape fuselage = Union(SideRod(kJetBody), SideOutline(kJetSideTail));
  Shape windows = SideBox(kJetCockpit);
  for (double x = kCabinWindowsFrom; x <= kCabinWindowsTo; x += kCabinWindowPitch) {
    windows = Union(windows, Disc(x, kAxis + kCabinWindowRow, kCabinWindowRadius));
  }
  return {
      {SideOutline(kJetFin), kBodyWhite},
      {fuselage, kBodyWhite},
      {Below(fuselage, kJetWaterline), kBelly},
      {Band(fuselage, kJetStripeTop, kStripeHeight), kStripe},
      {windows, kWindow},
      {SideOutline(kJetTailplane), kBelly},
      {SideOutline(kJetSideWing), kBelly},
      {SideRod(kJetNacelle), kSideEngine},
  };
}

constexpr Corner kLightBody[] = {{4, -3.2},  {20, -5.4}, {25, -8.6}, {36, -8.4}, {40, -4.0},
                                 {44.5, -2.6}, {44.5, 2.6}, {38, 4.4},  {22, 4.4},  {5, -0.4}};
constexpr Corner kLightFin[] = {{4, -2.6}, {3, -13.0}, {7.5, -13.0}, {14, -4.0}};
constexpr Corner kLightCabinWindows[] = {{26, -7.4}, {35.2, -7.3}, {38.4, -3.6}, {26, -3.6}};
constexpr Corner kLightSpinner[] = {{44, -2.4}, {47.6, 0}, {44, 2.4}};
constexpr BoxPart kLightTailplane{2.5, -2.0, 9, 1.6, 0.8};
constexpr BoxPart kLightSideWing{21.5, -10.4, 17, 2.4, 1.2};
constexpr BoxPart kLightPropeller{45.2, -9.5, 1.4, 19, 0.7};
constexpr RodPart kLightStrut{{32, -8.6}, {26.5, 3.2}, 0.5};
constexpr RodPart kMainGearLeg{{27, 3.5}, {25, 7.2}, 0.6};
constexpr RodPart kNoseGearLeg{{40.5, 3.5}, {40.5, 7.2}, 0.55};
constexpr Corner kMainWheel{24.8, 8.0};
constexpr double kMainWheelRadius = 2.0;
constexpr Corner kNoseWheel{40.5, 8.2};
constexpr double kNoseWheelRadius = 1.7;
constexpr double kLightWaterline = 2.0;
constexpr double kLightStripeTop = 0.2;

// A high-winged single: the wing on the cabin's roof with its strut, fixed gear, the propeller.
Parts LightAircraftFromSide() {
  const Shape fuselage = SideOutline(kLightBody);
  return {
      {Union(SideRod(kMainGearLeg), SideRod(kNoseGearLeg)), kBelly},
      {Union(Disc(kMainWheel.x, kAxis + kMainWheel.y, kMainWheelRadius),
             Disc(kNoseWheel.x, kAxis + kNoseWheel.y, kNoseWheelRadius)),
       kWheel},
      {SideOutline(kLightFin), kBodyWhite},
      {fuselage, kBodyWhite},
      {Below(fuselage, kLightWaterline), kBelly},
      {Band(fuselage, kLightStripeTop, kStripeHeight), kStripe},
      {SideOutline(kLightCabinWindows), kWindow},
      {SideRod(kLightStrut), kBelly},
      {SideBox(kLightTailplane), kBelly},
      {SideBox(kLightSideWing), kBodyWhite},
      {SideBox(kLightPropeller), kSideEngine},
      {SideOutline(kLightSpinner), kBelly},
  };
}

}  // namespace

gfx::Bitmap DrawMapIcon(IconAircraft aircraft, double heading) {
  const Placement at{kMapIconSize / 2.0, kMapIconSize / 2.0, heading};
  const Parts parts = aircraft == IconAircraft::Jet ? JetFromAbove(at) : LightAircraftFromAbove(at);
  return Compose(kMapIconSize, kMapIconSize, parts, kMapMatte);
}

gfx::Bitmap DrawSideIcon(IconAircraft aircraft) {
  if (aircraft == IconAircraft::Jet) return Compose(kJetSideWidth, kSideIconHeight, JetFromSide(), kSideMatte);
  return Compose(kLightSideWidth, kSideIconHeight, LightAircraftFromSide(), kSideMatte);
}

}  // namespace alm::artgen
