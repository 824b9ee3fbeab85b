#include "tools/dbgen/magnetic_variation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alm::dbgen {
namespace {

constexpr double kHalfCircle = 180;
constexpr double kFullCircle = 360;
constexpr double kNmPerDegree = 60;

double Radians(double degrees) { return degrees * std::numbers::pi / kHalfCircle; }

}  // namespace

VariationFinder::VariationFinder(const std::vector<WorldStation>& stations) {
  for (std::size_t i = 0; i < stations.size(); ++i) {
    if (stations[i].magneticVariation) {
      byLatitude_.push_back({stations[i].latitude, stations[i].longitude, *stations[i].magneticVariation, i});
    }
  }
  std::sort(byLatitude_.begin(), byLatitude_.end(), [](const Station& a, const Station& b) {
    return a.latitude != b.latitude ? a.latitude < b.latitude : a.order < b.order;
  });
}

// Only stations within the reach's span of latitude can be within reach.
double VariationFinder::StoredVariationAt(double latitude, double longitude) const {
  const double span = kVariationReachNm / kNmPerDegree;
  auto it = std::lower_bound(byLatitude_.begin(), byLatitude_.end(), latitude - span,
                             [](const Station& s, double lat) { return s.latitude < lat; });
  const Station* nearest = nullptr;
  double nearestNm = 0;
  for (; it != byLatitude_.end() && it->latitude <= latitude + span; ++it) {
    const double nm = DistanceNm(latitude, longitude, it->latitude, it->longitude);
    if (nm > kVariationReachNm) continue;
    if (!nearest || nm < nearestNm || (nm == nearestNm && it->order < nearest->order)) {
      nearest = &*it;
      nearestNm = nm;
    }
  }
  return nearest ? StoredVariation(nearest->variation) : 0;
}

double DistanceNm(double lat1, double lon1, double lat2, double lon2) {
  const double dPhi = Radians(lat2 - lat1);
  const double dLambda = Radians(lon2 - lon1);
  const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                   std::cos(Radians(lat1)) * std::cos(Radians(lat2)) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
  const double arc = 2 * std::asin(std::min(1.0, std::sqrt(a)));
  return arc * kHalfCircle / std::numbers::pi * kNmPerDegree;
}

double StoredVariation(double eastPositive) {
  double stored = std::fmod(eastPositive, kFullCircle);
  if (stored < 0) stored += kFullCircle;
  return stored == kFullCircle ? 0 : stored;
}

}  // namespace alm::dbgen
