#include "tools/dbgen/runway_ends.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace alm::dbgen {
namespace {

constexpr double kFullCircle = 360;
constexpr double kHalfCircle = 180;

// Each compass direction that names a runway end, with the direction of the opposite end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kOppositeDirections = {{
    {"N", "S"}, {"S", "N"}, {"E", "W"}, {"W", "E"}, {"NE", "SW"}, {"SW", "NE"}, {"NW", "SE"}, {"SE", "NW"},
}};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool AreOpposite(std::string_view end, std::string_view opposite) {
  for (const auto& [direction, other] : kOppositeDirections) {
    if (end == direction) return opposite == other;
  }
  return false;
}

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfCircle; }
double Degrees(double radians) { return radians * kHalfCircle / std::numbers::pi; }

double WithinCircle(double degrees) {
  double heading = std::fmod(degrees, kFullCircle);
  if (heading < 0) heading += kFullCircle;
  return heading;
}

}  // namespace

bool IsUsableRunway(const WorldRunway& runway) {
  return !runway.closed && runway.low.hasPosition() && runway.high.hasPosition();
}

std::string DesignatorOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite) {
  const std::string& ident = end.ident;
  if (!ident.empty() && IsDigit(ident[0]) && (ident.size() == 1 || !IsDigit(ident[1]))) return "0" + ident;
  if (AreOpposite(ident, opposite.ident)) return ident + "/" + opposite.ident;
  return ident;
}

double TrueHeadingOf(const WorldRunwayEnd& end, const WorldRunwayEnd& opposite) {
  if (end.trueHeading) return WithinCircle(*end.trueHeading);
  return InitialBearing(*end.latitude, *end.longitude, *opposite.latitude, *opposite.longitude);
}

double InitialBearing(double lat1, double lon1, double lat2, double lon2) {
  const double phi1 = Radians(lat1);
  const double phi2 = Radians(lat2);
  const double dLambda = Radians(lon2 - lon1);
  const double y = std::sin(dLambda) * std::cos(phi2);
  const double x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
  return WithinCircle(Degrees(std::atan2(y, x)));
}

}  // namespace alm::dbgen
