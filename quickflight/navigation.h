// The quick flight's navigation arithmetic: the position reached by flying a true course for a
// distance on a spherical earth, a distance on the map, the map station nearest to a map point, and
// the magnetic bearing between two positions. Angles are degrees, distances nautical miles.
//
// Positions arrive as 32-bit floats; a colatitude (90 - latitude) and a distance in degrees of arc
// (distance / 60) are formed in the precision of the argument they come from, the trigonometry is
// all 64-bit. A failure of the arccosine (an argument of magnitude 1 or more) reaches the caller as
// an empty result, which the caller tests.
#pragma once

#include <cstdint>
#include <optional>

#include "quickflight/map_vor_table.h"

namespace alm::quickflight {

// The magnetic variation of the airport chosen for the quick flight, degrees 0 to 360, east
// positive, as the runway records store it; 0 until an airport is set. MagBearing applies it.
struct NavigationState {
  double mapMagVariation = 0;
};

// The arccosine of x in radians, 0 to pi, for -1 < x < 1; empty for x of magnitude 1 or more.
std::optional<double> ArcCos(double x);

// The latitude reached from lat1 on the true course for the distance; empty when the arccosine
// fails. The distance is a map range (32-bit) or a pick distance (64-bit).
std::optional<double> DestLatitude(float lat1, double course, float distance);
std::optional<double> DestLatitude(float lat1, double course, double distance);

// The longitude reached from (lat1, lon1) on the same course and distance, lat2 being the latitude
// that DestLatitude gave for them; in (-180, 180]. Empty only when a latitude is exactly 90. No
// change of longitude is smaller than 0.0025623 degrees except on a course whose sine is exactly 0.
std::optional<double> DestLongitude(float lat1, float lon1, double course, float lat2, float distance);
std::optional<double> DestLongitude(float lat1, float lon1, double course, float lat2, double distance);

// The square root of (d - c)^2 + (b - a)^2; callers pass (x1, x2, y1, y2).
double PlaneDistance(double a, double b, double c, double d);

// The index in the map's station table of the station nearest to the map point (x, y); of equally
// near ones the first; 0 when the map shows no station.
std::int32_t NearestVor(const MapVorState& map, float x, float y);

// The magnetic bearing in degrees from the first position to the second, on a flat grid where a
// degree of longitude counts as much as a degree of latitude; in [0, 360], exactly 360 kept. Two
// equal positions have no bearing: they give true north corrected by the variation.
float MagBearing(float lat1, float lon1, float lat2, float lon2, double mapMagVariation);

}  // namespace alm::quickflight
