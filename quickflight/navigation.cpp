#include "quickflight/navigation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace alm::quickflight {
namespace {

// The program's pi: the decimal 3.14159265358979 taken as the nearest double, a little below the
// true value. Its sine of 180 degrees is therefore slightly positive.
constexpr double kPi = 3.14159265358979;
// pi / 180 with that pi, by which MagBearing turns radians into degrees.
constexpr double kRadiansPerDegree = 0.017453292519943278;
constexpr double kHalfCircle = 180;
constexpr double kFullCircle = 360;
constexpr double kQuarterCircle = 90;
constexpr double kThreeQuarterCircle = 270;
constexpr double kNauticalMilesPerDegree = 60;
// Arguments of the longitude's arccosine this close to 1 or -1, or beyond, are pulled just inside,
// so a tiny change of longitude does not fail. Beyond 1 the argument is only the 32-bit latitudes'
// rounding on a course straight south: the change it stands for is nil.
constexpr double kClampInner = 0.999999999;
// Farther than any station on the map can be.
constexpr double kBeyondMap = 9999;

double Radians(double degrees) { return degrees * kPi / kHalfCircle; }

// The value rounded to its type's precision. The 32-bit Windows build computes on the x87 unit,
// which keeps intermediate results in 80 bits, even across a cast; only a store to memory rounds.
template <class Real>
Real Rounded(Real value) {
  volatile Real stored = value;
  return stored;
}

// Formed in the argument's own precision before the 64-bit trigonometry.
template <class Real>
Real Colatitude(Real latitude) {
  return Rounded(static_cast<Real>(90) - latitude);
}

template <class Real>
Real DegreesOfArc(Real distance) {
  return Rounded(distance / static_cast<Real>(kNauticalMilesPerDegree));
}

template <class Real>
std::optional<double> DestLatitudeIn(float lat1, double course, Real distance) {
  const double c1 = Radians(Colatitude(lat1));
  const double d = Radians(DegreesOfArc(distance));
  const double x = std::cos(c1) * std::cos(d) + std::sin(c1) * std::sin(d) * std::cos(Radians(course));
  const auto arc = ArcCos(x);
  if (!arc) return std::nullopt;
  return kQuarterCircle - *arc * kHalfCircle / kPi;
}

double ClampIntoBand(double x) {
  if (x > kClampInner) return kClampInner;
  if (x < -kClampInner) return -kClampInner;
  return x;
}

// -180 comes out as 180.
double NormalisedLongitude(double longitude) {
  if (longitude <= -kHalfCircle) longitude += kFullCircle;
  if (longitude > kHalfCircle) longitude -= kFullCircle;
  return longitude;
}

template <class Real>
std::optional<double> LongitudeChange(float lat1, float lat2, double sinCourse, Real distance) {
  const double c1 = Radians(Colatitude(lat1));
  const double c2 = Radians(Colatitude(lat2));
  const double d = Radians(DegreesOfArc(distance));
  const double divisor = std::sin(c2) * std::sin(c1);
  if (divisor == 0) return std::nullopt;  // a latitude of exactly 90
  const auto arc = ArcCos(ClampIntoBand((std::cos(d) - std::cos(c2) * std::cos(c1)) / divisor));
  if (!arc) return std::nullopt;
  const double m = *arc * kHalfCircle / kPi;
  return sinCourse > 0 ? m : -m;
}

template <class Real>
std::optional<double> DestLongitudeIn(float lat1, float lon1, double course, float lat2, Real distance) {
  const double sinCourse = std::sin(Radians(course));
  double change = 0;
  if (sinCourse != 0) {
    const auto m = LongitudeChange(lat1, lat2, sinCourse, distance);
    if (!m) return std::nullopt;
    change = *m;
  }
  return NormalisedLongitude(lon1 + change);
}

double ArcTanDegrees(double ratio) { return std::atan(ratio) / kRadiansPerDegree; }

// The true bearing by quadrant; due east, due south and no offset at all are set apart because
// their ratio would divide by zero.
float TrueBearing(float dN, float dE) {
  const double north = std::fabs(dN);
  const double east = std::fabs(dE);
  if (dE >= 0 && dN >= 0) {
    if (dN == 0) return dE > 0 ? static_cast<float>(kQuarterCircle) : 0.0f;
    return static_cast<float>(ArcTanDegrees(east / north));
  }
  if (dE >= 0) {
    if (dE == 0) return static_cast<float>(kHalfCircle);
    return static_cast<float>(ArcTanDegrees(north / east) + kQuarterCircle);
  }
  if (dN >= 0) return static_cast<float>(ArcTanDegrees(north / east) + kThreeQuarterCircle);
  return static_cast<float>(ArcTanDegrees(east / north) + kHalfCircle);
}

}  // namespace

std::optional<double> ArcCos(double x) {
  const double rest = 1 - x * x;
  if (!(rest > 0)) return std::nullopt;  // |x| of 1 or more, or no number at all
  return std::atan(-x / std::sqrt(rest)) + 2 * std::atan(1.0);
}

std::optional<double> DestLatitude(float lat1, double course, float distance) {
  return DestLatitudeIn(lat1, course, distance);
}

std::optional<double> DestLatitude(float lat1, double course, double distance) {
  return DestLatitudeIn(lat1, course, distance);
}

std::optional<double> DestLongitude(float lat1, float lon1, double course, float lat2, float distance) {
  return DestLongitudeIn(lat1, lon1, course, lat2, distance);
}

std::optional<double> DestLongitude(float lat1, float lon1, double course, float lat2, double distance) {
  return DestLongitudeIn(lat1, lon1, course, lat2, distance);
}

double PlaneDistance(double a, double b, double c, double d) {
  return std::sqrt((d - c) * (d - c) + (b - a) * (b - a));
}

std::int32_t NearestVor(const MapVorState& map, float x, float y) {
  // A count beyond the table cannot come from a drawing; only the table's entries are looked at.
  const std::size_t count = map.mapVorCount < 0 ? 0 : static_cast<std::size_t>(map.mapVorCount);
  double best = kBeyondMap;
  std::int32_t result = 0;
  for (std::size_t i = 0; i < std::min(count, map.mapVorTable.size()); ++i) {
    const MapVorRecord& station = map.mapVorTable[i];
    const double dist = PlaneDistance(station.x, x, station.y, y);
    if (dist < best) {
      best = dist;
      result = static_cast<std::int32_t>(i);
    }
  }
  return result;
}

float MagBearing(float lat1, float lon1, float lat2, float lon2, double mapMagVariation) {
  const float t = Rounded(TrueBearing(Rounded(lat2 - lat1), Rounded(lon2 - lon1)));
  double b = mapMagVariation >= kHalfCircle ? t + (kFullCircle - mapMagVariation) : t - mapMagVariation;
  if (b < 0) b += kFullCircle;
  if (b > kFullCircle) b -= kFullCircle;
  return Rounded(static_cast<float>(b));
}

}  // namespace alm::quickflight
