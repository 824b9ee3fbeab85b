// The airport map's geometry: its four bounds around the chosen airport, the projection from
// latitude and longitude to map units and back, and the in-view test.
//
// The map is drawn around the chosen airport, every point at its true bearing and great-circle
// distance from it, half the map's width being the range: close to the airport this is the plain
// local map on which east-west distances shrink with the cosine of the latitude, and it stays
// exact at every range, across the 180th meridian and at the poles. The pick turns a map point
// back into a position by the same rule, so a drop on a drawn symbol starts the flight there and
// the rings stand for the distances the pick gives.
#pragma once

#include <optional>

#include "quickflight/airport_map_state.h"

namespace alm::quickflight {

struct MapPoint {
  float x = 0;
  float y = 0;
};

struct MapPosition {
  float lat = 0;  // degrees, north positive
  float lon = 0;  // degrees, east positive, in (-180, 180]
};

// The four bounds for an airport at (lat, lon) and the map's range: the points reached on courses
// 325 and 135 degrees after the range. A latitude that cannot be computed is the pole on its
// side, and a longitude that cannot be computed (at a pole, where every meridian is within reach)
// opens the map to all longitudes on its side. Also centres the projection on the airport.
void ComputeBoundsAround(MapState& map, float airportLat, float airportLon);

// Where (lat, lon) lies on a map of width x height units centred on the airport; half the width is
// the range. Empty before any airport is set, and for the point opposite the airport on the earth.
std::optional<MapPoint> ProjectOntoMap(const MapState& map, double width, double height, float lat, float lon);

// The map point (lat, lon) is drawn at when it lies on the map: inside the square or on its edge.
// Only points near enough to be on the map are projected, so the test is cheap for the rest.
std::optional<MapPoint> PointInView(const MapState& map, double width, double height, float lat, float lon);

// The position reached from the airport on the true bearing (degrees) for the distance (nautical
// miles): what the map around that airport shows at the point of that bearing and distance from
// its centre.
MapPosition PositionOnMap(float airportLat, float airportLon, double bearing, double distance);

}  // namespace alm::quickflight
