// The magnetic variation of a runway end as the runway database stores it.
#pragma once

#include "tools/dbgen/geomagnetic_model.h"

namespace alm::dbgen {

// A variation, east positive, as the runway records store it: 0 to 360, w west as 360 - w.
double StoredVariation(double eastPositive);

// The model's declination at the position, stored so.
double StoredVariationAt(const GeomagneticModel& model, double latitude, double longitude);

}  // namespace alm::dbgen
