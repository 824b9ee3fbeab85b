#include "tools/dbgen/magnetic_variation.h"

#include <cmath>

namespace alm::dbgen {
namespace {

constexpr double kFullCircle = 360;

}  // namespace

double StoredVariation(double eastPositive) {
  double stored = std::fmod(eastPositive, kFullCircle);
  if (stored < 0) stored += kFullCircle;
  return stored == kFullCircle ? 0 : stored;
}

double StoredVariationAt(const GeomagneticModel& model, double latitude, double longitude) {
  return StoredVariation(model.DeclinationAt(latitude, longitude));
}

}  // namespace alm::dbgen
