// The magnetic variation of an area for the runway database: the published variation of the nearest
// VOR station, as the database stores it.
#pragma once

#include <vector>

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {

// Stations farther than this give no variation.
inline constexpr double kVariationReachNm = 300;

class VariationFinder {
 public:
  // The stations with a published variation; the others are passed over.
  explicit VariationFinder(const std::vector<WorldStation>& stations);

  // The nearest station's variation within reach of the position, 0 to 360 east positive (w degrees
  // west is 360 - w); 0 when no station lies within reach. Of equally near stations the first in
  // the data's order counts.
  double StoredVariationAt(double latitude, double longitude) const;

 private:
  struct Station {
    double latitude;
    double longitude;
    double variation;
    std::size_t order;
  };
  std::vector<Station> byLatitude_;
};

// The great-circle distance in nautical miles (one minute of arc each).
double DistanceNm(double lat1, double lon1, double lat2, double lon2);

// A variation, east positive, as the runway records store it: 0 to 360, w west as 360 - w.
double StoredVariation(double eastPositive);

}  // namespace alm::dbgen
