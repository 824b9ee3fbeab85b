// The airport map's geometry: its four bounds around the chosen airport, the projection from
// latitude and longitude to map units, and the in-view test.
#pragma once

#include <optional>

#include "quickflight/airport_map_state.h"

namespace alm::quickflight {

struct MapPoint {
  float x = 0;
  float y = 0;
};

// The four bounds for an airport at (lat, lon) and the map's range: the points reached on courses
// 325 and 135 degrees after the range. A latitude that cannot be computed is the pole on its
// side, and a longitude that cannot be computed (at a pole, where every meridian is within reach)
// opens the map to all longitudes on its side.
void ComputeBoundsAround(MapState& map, float airportLat, float airportLon);

// Where (lat, lon) lies on a map of width x height units that has the airport at its centre. The
// longitude offset is scaled by the latitude span and the latitude offset by the longitude span,
// the map's own historic scale. Empty while either span is 0, as before any airport is set.
std::optional<MapPoint> ProjectOntoMap(const MapState& map, float airportLat, float airportLon, double width,
                                       double height, float lat, float lon);

// Strictly inside all four bounds: a point on a bound is out of view.
bool InMapView(const MapState& map, float lat, float lon);

}  // namespace alm::quickflight
