// The airspeed dial's two scales: the needle angle of a speed and the speed of a needle angle, for
// the light aircraft's dial and the heavy jet's. The dial's needle and the markings drawn on the dial
// pictures both come from these tables, so the needle always points at the speed it stands for.
//
// A dial angle is in degrees, 0 straight up, growing clockwise. Each scale is piecewise linear; the
// rows keep the order of operations of the arithmetic they stand for, so that the results agree to
// the last bit with the dial's own sums (the heavy scale's first piece ends at 60 degrees while its
// second starts at 59, and speed and angle tables differ there).
#pragma once

#include <optional>
#include <span>

namespace alm::quickflight {

// The quick flight's aircraft types, "Lt Aircraft" and "Hvy Aircraft" in its type list.
enum class AircraftType { Light, Heavy };

// The speeds from fromKnots (included) to toKnots (included only where toIncluded) lie at the
// angle (v - fromKnots) / (knotsStep / angleStep) + startAngle.
struct KnotsToAngleRow {
  double fromKnots;
  double toKnots;
  bool toIncluded;
  double knotsStep;
  double angleStep;
  double startAngle;
};

// The angles from fromAngle (included) to toAngle (included only where toIncluded) show the speed
// (a - fromAngle) * (knotsStep / angleStep) + startKnots.
struct AngleToKnotsRow {
  double fromAngle;
  double toAngle;
  bool toIncluded;
  double knotsStep;
  double angleStep;
  double startKnots;
};

// The speeds a type's dial shows and the dial angles its needle may take, ends included.
struct AirspeedRange {
  int minKnots;
  int maxKnots;
  double minAngle;
  double maxAngle;
};

inline constexpr AirspeedRange kLightAirspeedRange{40, 200, 30, 318};
inline constexpr AirspeedRange kHeavyAirspeedRange{60, 450, 0, 335};

inline constexpr KnotsToAngleRow kLightKnotsToAngle[] = {
    {40, 100, false, 60, 135, 30},
    {100, 140, false, 40, 74, 165},
    {140, 200, true, 60, 79, 239},
};

inline constexpr KnotsToAngleRow kHeavyKnotsToAngle[] = {
    {60, 100, false, 40, 60, 0},
    {100, 160, false, 60, 90, 59},
    {160, 200, false, 40, 36, 149},
    {200, 250, false, 50, 41, 185},
    {250, 450, true, 200, 109, 226},
};

inline constexpr AngleToKnotsRow kLightAngleToKnots[] = {
    {30, 165, false, 60, 135, 40},
    {165, 239, false, 40, 74, 100},
    {239, 318, true, 60, 79, 140},
};

// The first row's (40 / 60) * a + 60 is (a - 0) * (40 / 60) + 60 to the last bit.
inline constexpr AngleToKnotsRow kHeavyAngleToKnots[] = {
    {0, 59, false, 40, 60, 60},
    {59, 149, false, 60, 90, 100},
    {149, 185, false, 40, 36, 160},
    {185, 226, false, 50, 41, 200},
    {226, 335, true, 200, 109, 250},
};

constexpr AirspeedRange airspeedRange(AircraftType type) {
  return type == AircraftType::Light ? kLightAirspeedRange : kHeavyAirspeedRange;
}

constexpr std::span<const KnotsToAngleRow> knotsToAngleRows(AircraftType type) {
  if (type == AircraftType::Light) return kLightKnotsToAngle;
  return kHeavyKnotsToAngle;
}

constexpr std::span<const AngleToKnotsRow> angleToKnotsRows(AircraftType type) {
  if (type == AircraftType::Light) return kLightAngleToKnots;
  return kHeavyAngleToKnots;
}

constexpr bool inRow(double value, double from, double to, bool toIncluded) {
  return value >= from && (value < to || (toIncluded && value == to));
}

// The dial angle of v knots; none when v lies outside the type's speeds.
constexpr std::optional<double> knotsToDialAngle(AircraftType type, double v) {
  for (const KnotsToAngleRow& row : knotsToAngleRows(type)) {
    if (inRow(v, row.fromKnots, row.toKnots, row.toIncluded)) {
      return (v - row.fromKnots) / (row.knotsStep / row.angleStep) + row.startAngle;
    }
  }
  return std::nullopt;
}

// The speed, in knots and not yet rounded, at dial angle a; none when a lies outside the type's
// dial angles (a caller clamps a pointer's direction into them first).
constexpr std::optional<double> dialAngleToKnots(AircraftType type, double a) {
  for (const AngleToKnotsRow& row : angleToKnotsRows(type)) {
    if (inRow(a, row.fromAngle, row.toAngle, row.toIncluded)) {
      return (a - row.fromAngle) * (row.knotsStep / row.angleStep) + row.startKnots;
    }
  }
  return std::nullopt;
}

}  // namespace alm::quickflight
