#include "quickflight/map_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "quickflight/navigation.h"

namespace alm::quickflight {
namespace {

using Vector = std::array<double, 3>;

// Courses from the airport to the map's north-west and south-east bounds. 325, not 315: the map
// reaches farther north than west, as it always has.
constexpr double kNorthWestCourse = 325;
constexpr double kSouthEastCourse = 135;
constexpr float kNorthPole = 90;
constexpr float kSouthPole = -90;
constexpr float kWestmost = -180;
constexpr float kEastmost = 180;
constexpr double kHalfCircle = 180;
constexpr double kFullCircle = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / kHalfCircle;
constexpr double kNauticalMilesPerRadian = 60 / kRadiansPerDegree;
// The map's corners lie the range times the square root of 2 from its centre. The reach is taken
// a little wider so that rounding never leaves out a point that projects onto the map.
constexpr double kReachWidening = 1.01;
constexpr double kReachMarginDegrees = 0.01;

float LatitudeOr(std::optional<double> latitude, float pole) {
  return latitude ? static_cast<float>(*latitude) : pole;
}

float LongitudeOr(std::optional<double> longitude, float edge) {
  return longitude ? static_cast<float>(*longitude) : edge;
}

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector UnitVectorAt(double lat, double lon) {
  const double phi = lat * kRadiansPerDegree;
  const double lambda = lon * kRadiansPerDegree;
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

// How far east of the centre a longitude lies, the short way round; both lie within a circle of
// each other, so one turn either way is enough.
double EastOf(double lon, double centreLon) {
  double d = lon - centreLon;
  if (d >= kHalfCircle) d -= kFullCircle;
  if (d < -kHalfCircle) d += kFullCircle;
  return d;
}

// Local north and east stay defined at a pole: there north points along the airport's own
// meridian, so the map of a pole is turned as the limit of the maps just beside it.
MapFrame FrameAt(float airportLat, float airportLon, float range) {
  MapFrame f;
  f.centred = true;
  f.centreLon = airportLon;
  const double phi = airportLat * kRadiansPerDegree;
  const double lambda = airportLon * kRadiansPerDegree;
  f.up = {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
  f.north = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
  f.east = {-std::sin(lambda), std::cos(lambda), 0};
  const double reach = range * std::numbers::sqrt2 / 60 * kReachWidening + kReachMarginDegrees;
  f.southmostLat = airportLat - reach;
  f.northmostLat = airportLat + reach;
  const double sinReachOverCosLat = std::sin(reach * kRadiansPerDegree) / std::cos(phi);
  f.allLongitudes = f.northmostLat >= kNorthPole || f.southmostLat <= kSouthPole || !(sinReachOverCosLat < 1);
  if (!f.allLongitudes) f.lonReach = std::asin(sinReachOverCosLat) / kRadiansPerDegree + kReachMarginDegrees;
  return f;
}

bool WithinReach(const MapFrame& f, float lat, float lon) {
  if (lat < f.southmostLat || lat > f.northmostLat) return false;
  return f.allLongitudes || std::fabs(EastOf(lon, f.centreLon)) <= f.lonReach;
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
  map.frame = FrameAt(airportLat, airportLon, range);
}

std::optional<MapPoint> ProjectOntoMap(const MapState& map, double width, double height, float lat, float lon) {
  const MapFrame& f = map.frame;
  if (!f.centred || !(map.mapRange > 0)) return std::nullopt;
  const Vector p = UnitVectorAt(lat, lon);
  const double north = Dot(p, f.north);
  const double east = Dot(p, f.east);
  const double across = std::hypot(north, east);
  if (across == 0) {
    if (Dot(p, f.up) > 0) return MapPoint{static_cast<float>(width / 2), static_cast<float>(height / 2)};
    return std::nullopt;  // every bearing leads there
  }
  const double miles = std::atan2(across, Dot(p, f.up)) * kNauticalMilesPerRadian;
  const double unitsPerMile = width / (2 * static_cast<double>(map.mapRange));
  const double x = width / 2 + unitsPerMile * miles * east / across;
  const double y = height / 2 - unitsPerMile * miles * north / across;
  return MapPoint{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<MapPoint> PointInView(const MapState& map, double width, double height, float lat, float lon) {
  if (!map.frame.centred || !WithinReach(map.frame, lat, lon)) return std::nullopt;
  const auto p = ProjectOntoMap(map, width, height, lat, lon);
  if (!p || p->x < 0 || p->x > width || p->y < 0 || p->y > height) return std::nullopt;
  return p;
}

MapPosition PositionOnMap(float airportLat, float airportLon, double bearing, double distance) {
  const MapFrame f = FrameAt(airportLat, airportLon, 0);
  const double arc = distance / kNauticalMilesPerRadian;
  const double b = bearing * kRadiansPerDegree;
  Vector d{};
  for (std::size_t i = 0; i < d.size(); ++i) {
    d[i] = std::cos(arc) * f.up[i] + std::sin(arc) * (std::cos(b) * f.north[i] + std::sin(b) * f.east[i]);
  }
  const double lat = std::atan2(d[2], std::hypot(d[0], d[1])) / kRadiansPerDegree;
  auto lon = static_cast<float>(std::atan2(d[1], d[0]) / kRadiansPerDegree);
  if (lon <= kWestmost) lon += static_cast<float>(kFullCircle);  // -180 is written as 180
  return MapPosition{static_cast<float>(lat), lon};
}

}  // namespace alm::quickflight
