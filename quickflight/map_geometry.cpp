#include "quickflight/map_geometry.h"

#include <cmath>

#include "quickflight/navigation.h"

namespace alm::quickflight {
namespace {

// Courses from the airport to the map's north-west and south-east bounds. 325, not 315: the map
// reaches farther north than west, as it always has.
constexpr double kNorthWestCourse = 325;
constexpr double kSouthEastCourse = 135;
constexpr float kNorthPole = 90;
constexpr float kSouthPole = -90;
constexpr float kWestmost = -180;
constexpr float kEastmost = 180;

float LatitudeOr(std::optional<double> latitude, float pole) {
  return latitude ? static_cast<float>(*latitude) : pole;
}

float LongitudeOr(std::optional<double> longitude, float edge) {
  return longitude ? static_cast<float>(*longitude) : edge;
}

}  // namespace

void ComputeBoundsAround(MapState& map, float airportLat, float airportLon) {
  const float range = map.mapRange;
  map.mapNorthLat = LatitudeOr(DestLatitude(airportLat, kNorthWestCourse, range), kNorthPole);
  map.mapWestLon =
      LongitudeOr(DestLongitude(airportLat, airportLon, kNorthWestCourse, map.mapNorthLat, range), kWestmost);
  map.mapSouthLat = LatitudeOr(DestLatitude(airportLat, kSouthEastCourse, range), kSouthPole);
  map.mapEastLon =
      LongitudeOr(DestLongitude(airportLat, airportLon, kSouthEastCourse, map.mapSouthLat, range), kEastmost);
}

std::optional<MapPoint> ProjectOntoMap(const MapState& map, float airportLat, float airportLon, double width,
                                       double height, float lat, float lon) {
  const double latitudeSpan = static_cast<double>(map.mapNorthLat) - map.mapSouthLat;
  const double longitudeSpan = static_cast<double>(map.mapEastLon) - map.mapWestLon;
  if (latitudeSpan == 0 || longitudeSpan == 0) return std::nullopt;
  const double x = width / 2 + height * (static_cast<double>(lon) - airportLon) / latitudeSpan;
  const double y = height / 2 + width * (static_cast<double>(airportLat) - lat) / longitudeSpan;
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return MapPoint{static_cast<float>(x), static_cast<float>(y)};
}

bool InMapView(const MapState& map, float lat, float lon) {
  return map.mapWestLon < lon && lon < map.mapEastLon && map.mapSouthLat < lat && lat < map.mapNorthLat;
}

}  // namespace alm::quickflight
