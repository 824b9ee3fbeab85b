#include "tools/dbgen/runway_ends.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alm::dbgen {
namespace {

constexpr double kFullCircle = 360;
constexpr double kHalfCircle = 180;
constexpr double kNmPerDegree = 60;

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfCircle; }
double Degrees(double radians) { return radians * kHalfCircle / std::numbers::pi; }

double WithinCircle(double degrees) {
  double heading = std::fmod(degrees, kFullCircle);
  if (heading < 0) heading += kFullCircle;
  return heading == kFullCircle ? 0 : heading;
}

// A coordinate as the database's single-precision field holds it.
double Stored(double degrees) { return static_cast<float>(degrees); }

}  // namespace

bool IsOpenAndPlaced(const WorldRunway& runway) {
  return !runway.closed && runway.low.hasPosition() && runway.high.hasPosition();
}

bool IsUsableRunway(const WorldRunway& runway) {
  return IsOpenAndPlaced(runway) &&
         DistanceNm(*runway.low.latitude, *runway.low.longitude, *runway.high.latitude, *runway.high.longitude) >=
             kShortestRunwayNm;
}

double TrueHeadingOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite) {
  if (end.hasPosition() && opposite.hasPosition()) {
    return InitialBearing(Stored(*end.latitude), Stored(*end.longitude), Stored(*opposite.latitude),
                          Stored(*opposite.longitude));
  }
  return end.trueHeading ? WithinCircle(*end.trueHeading) : 0;
}

double InitialBearing(double lat1, double lon1, double lat2, double lon2) {
  const double phi1 = Radians(lat1);
  const double phi2 = Radians(lat2);
  const double dLambda = Radians(lon2 - lon1);
  const double y = std::sin(dLambda) * std::cos(phi2);
  const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
  return WithinCircle(Degrees(std::atan2(y, x)));
}

double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  const double dPhi = Radians(lat2 - lat1);
  const double dLambda = Radians(lon2 - lon1);
  const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                   std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
  const double arc = 2 * std::asin(std::min(1.0, std::sqrt(a)));
  return Degrees(arc) * kNmPerDegree;
}

}  // namespace alm::dbgen
