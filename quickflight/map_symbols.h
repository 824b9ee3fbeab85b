// Where a position lies on the quick-flight window's map, for the map's symbols: the airports,
// the chosen airport, the VOR stations and the picked station (declared in airport_map.h); and the
// text of the range label.
#pragma once

#include <optional>
#include <string>

#include "quickflight/map_geometry.h"

namespace alm::quickflight {

class Alm4;
class QuickFlightContext;

// The map point of (lat, lon) around the chosen airport at the current range; empty before any
// airport is set.
std::optional<MapPoint> ProjectOntoWindowMap(const QuickFlightContext& program, const Alm4& window, float lat,
                                             float lon);

// "005 nm Rng": the range in whole miles, at least three digits.
std::string RangeLabelText(float mapRange);

}  // namespace alm::quickflight
