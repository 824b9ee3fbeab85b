// The airport map's bounds, projection and in-view test.
#include "quickflight/map_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "quickflight/navigation.h"

namespace alm::quickflight {
namespace {

constexpr float kLat = 40.6394F;
constexpr float kLon = -73.7793F;
constexpr double kSide = 376;

MapState BoundsAt(float range, float lat = kLat, float lon = kLon) {
  MapState map;
  map.mapRange = range;
  ComputeBoundsAround(map, lat, lon);
  return map;
}

// The bounds reach farther north than west: courses 325 and 135, not 315 and 135.
TEST(MapBounds, TheyLieAlongCourses325And135AtTheRange) {
  const double milesPerLonDegree = 60 * std::cos(kLat * 3.14159265358979 / 180);
  for (float range : {5.0F, 10.0F, 20.0F, 40.0F, 80.0F, 160.0F}) {
    const MapState map = BoundsAt(range);
    const auto north = static_cast<float>(DestLatitude(kLat, 325.0, range).value());
    const auto south = static_cast<float>(DestLatitude(kLat, 135.0, range).value());
    EXPECT_EQ(map.mapNorthLat, north) << range;
    EXPECT_EQ(map.mapWestLon, static_cast<float>(DestLongitude(kLat, kLon, 325.0, north, range).value())) << range;
    EXPECT_EQ(map.mapSouthLat, south) << range;
    EXPECT_EQ(map.mapEastLon, static_cast<float>(DestLongitude(kLat, kLon, 135.0, south, range).value())) << range;
    // About 0.82, 0.57, 0.71 and 0.71 of the range.
    EXPECT_NEAR((map.mapNorthLat - kLat) * 60 / range, 0.82, 0.01) << range;
    EXPECT_NEAR((kLat - map.mapSouthLat) * 60 / range, 0.71, 0.01) << range;
    EXPECT_NEAR((kLon - map.mapWestLon) * milesPerLonDegree / range, 0.57, 0.025) << range;
    EXPECT_NEAR((map.mapEastLon - kLon) * milesPerLonDegree / range, 0.71, 0.025) << range;
  }
}

// At a pole the arithmetic of a longitude fails; the map then spans every longitude on that side
// instead of ending the program.
TEST(MapBounds, AtAPoleTheyStayDefined) {
  const MapState north = BoundsAt(160, 90, 10);
  EXPECT_EQ(north.mapWestLon, -180);
  EXPECT_EQ(north.mapEastLon, 180);
  for (float lat : {90.0F, -90.0F, 89.99F, -89.99F}) {
    const MapState map = BoundsAt(160, lat, -1);
    for (float bound : {map.mapNorthLat, map.mapSouthLat}) {
      EXPECT_TRUE(std::isfinite(bound) && bound >= -90 && bound <= 90) << lat;
    }
    for (float bound : {map.mapWestLon, map.mapEastLon}) {
      EXPECT_TRUE(std::isfinite(bound) && bound >= -180 && bound <= 180) << lat;
    }
  }
}

// ---- The projection, against the sphere's own formulas

constexpr double kDegree = 3.14159265358979323846 / 180;

struct Place {
  double lat;
  double lon;
};

// Where a course from (lat, lon) leads after the distance, by the textbook formula of the
// destination on a sphere of 60 nautical miles to the degree.
Place Destination(double lat, double lon, double course, double miles) {
  const double phi = lat * kDegree;
  const double d = miles / 60 * kDegree;
  const double c = course * kDegree;
  const double phi2 = std::asin(std::sin(phi) * std::cos(d) + std::cos(phi) * std::sin(d) * std::cos(c));
  const double dLambda =
      std::atan2(std::sin(c) * std::sin(d) * std::cos(phi), std::cos(d) - std::sin(phi) * std::sin(phi2));
  double lon2 = lon + dLambda / kDegree;
  if (lon2 > 180) lon2 -= 360;
  if (lon2 <= -180) lon2 += 360;
  return {phi2 / kDegree, lon2};
}

// The great-circle distance in nautical miles.
double MilesBetween(Place a, Place b) {
  const double dPhi = (b.lat - a.lat) * kDegree;
  const double dLambda = (b.lon - a.lon) * kDegree;
  const double h = std::pow(std::sin(dPhi / 2), 2) +
                   std::cos(a.lat * kDegree) * std::cos(b.lat * kDegree) * std::pow(std::sin(dLambda / 2), 2);
  return 2 * std::asin(std::sqrt(h)) / kDegree * 60;
}

// The centre, the middles of the four edges and the four corners: course from the airport and
// distance in ranges, and the map point as a fraction of the side.
struct MapPlace {
  const char* name;
  double course;
  double ranges;
  double x;
  double y;
};
const MapPlace kPlaces[] = {
    {"centre", 0, 0, 0.5, 0.5},          {"top", 0, 1, 0.5, 0},
    {"right", 90, 1, 1, 0.5},            {"bottom", 180, 1, 0.5, 1},
    {"left", 270, 1, 0, 0.5},            {"top right", 45, std::sqrt(2.0), 1, 0},
    {"bottom right", 135, std::sqrt(2.0), 1, 1}, {"bottom left", 225, std::sqrt(2.0), 0, 1},
    {"top left", 315, std::sqrt(2.0), 0, 0},
};

struct Centre {
  const char* name;
  float lat;
  float lon;
};
// At a pole itself the textbook formula has no course to go by; the poles have a test of their own.
const Centre kCentres[] = {{"KFIX", kLat, kLon},       {"Labasa", -16.4667F, 179.34F}, {"Thule", 76.53F, -68.70F},
                           {"near the pole", -89.5F, 166.7F}, {"on the equator", 0, -0.5F}};

TEST(MapProjection, EveryPointLiesAtItsBearingAndDistanceHalfTheSideBeingTheRange) {
  for (const Centre& centre : kCentres) {
    for (float range : {5.0F, 20.0F, 160.0F}) {
      const MapState map = BoundsAt(range, centre.lat, centre.lon);
      for (const MapPlace& place : kPlaces) {
        const Place p = Destination(centre.lat, centre.lon, place.course, place.ranges * range);
        const auto got = ProjectOntoMap(map, kSide, kSide, static_cast<float>(p.lat), static_cast<float>(p.lon));
        ASSERT_TRUE(got) << centre.name << " " << range << " " << place.name;
        // Within a twentieth of a map unit: at 5 nm the last bit of a 32-bit longitude near 180 is
        // a thirtieth.
        EXPECT_NEAR(got->x, place.x * kSide, 0.05) << centre.name << " " << range << " " << place.name;
        EXPECT_NEAR(got->y, place.y * kSide, 0.05) << centre.name << " " << range << " " << place.name;
      }
    }
  }
}

// The way back: the position shown at a bearing and distance from the centre is the one the sphere
// puts there.
TEST(MapProjection, ThePositionAtABearingAndDistanceIsTheSpheres) {
  for (const Centre& centre : kCentres) {
    for (float range : {5.0F, 20.0F, 160.0F}) {
      const double unit = range / (kSide / 2);  // nautical miles a map unit
      for (const MapPlace& place : kPlaces) {
        const double miles = place.ranges * range;
        const MapPosition got = PositionOnMap(centre.lat, centre.lon, place.course, miles);
        const Place want = Destination(centre.lat, centre.lon, place.course, miles);
        EXPECT_LT(MilesBetween({got.lat, got.lon}, want), unit / 20) << centre.name << " " << range << " " << place.name;
        EXPECT_TRUE(got.lon > -180 && got.lon <= 180) << centre.name;
      }
    }
  }
}

TEST(MapProjection, BeforeAnyAirportThereIsNone) {
  MapState map;
  map.mapRange = 80;
  EXPECT_FALSE(ProjectOntoMap(map, kSide, kSide, 0, 0));
  EXPECT_FALSE(ProjectOntoMap(map, kSide, kSide, 10, 10));
  EXPECT_FALSE(PointInView(map, kSide, kSide, 0, 0));
}

// The far side of the earth lies far off the map, never mirrored onto it.
TEST(MapProjection, TheFarSideOfTheEarthNeverLandsOnTheMap) {
  const MapState map = BoundsAt(160);
  for (float lon : {kLon + 180.0F, kLon + 179.0F, kLon + 120.0F, kLon - 150.0F, kLon + 1.0F + 180.0F}) {
    const auto p = ProjectOntoMap(map, kSide, kSide, -kLat, lon);
    if (!p) continue;  // the very antipode has no bearing at all
    EXPECT_GT(std::hypot(p->x - kSide / 2, p->y - kSide / 2), 20 * kSide) << lon;
    EXPECT_FALSE(PointInView(map, kSide, kSide, -kLat, lon)) << lon;
  }
}

// At a pole every way leads north or south; the map is turned as the maps just beside the pole
// are, with the airport's own meridian straight up from the South Pole and straight down from the
// North Pole, and each meridian half a degree away lies 30 nm out along its own direction.
TEST(MapProjection, AtAPoleEachMeridianLeadsOutInItsOwnDirection) {
  const struct {
    const char* name;
    float poleLat;
    float poleLon;
    float lat;
    float lon;
    double x;  // map units from the centre, y downward
    double y;
  } cases[] = {
      {"south: own meridian up", -90, 0, -89.5F, 0, 0, -1},      {"south: 90 E right", -90, 0, -89.5F, 90, 1, 0},
      {"south: 180 down", -90, 0, -89.5F, 180, 0, 1},           {"south: 90 W left", -90, 0, -89.5F, -90, -1, 0},
      {"north: own meridian down", 90, 45, 89.5F, 45, 0, 1},    {"north: 135 E right", 90, 45, 89.5F, 135, 1, 0},
      {"north: 135 W up", 90, 45, 89.5F, -135, 0, -1},          {"north: 45 W left", 90, 45, 89.5F, -45, -1, 0},
  };
  for (const auto& c : cases) {
    const MapState map = BoundsAt(80, c.poleLat, c.poleLon);
    const auto p = PointInView(map, kSide, kSide, c.lat, c.lon);
    ASSERT_TRUE(p) << c.name;
    const double thirtyMiles = 30 * (kSide / 2) / 80;
    EXPECT_NEAR(p->x, kSide / 2 + c.x * thirtyMiles, 0.05) << c.name;
    EXPECT_NEAR(p->y, kSide / 2 + c.y * thirtyMiles, 0.05) << c.name;
    EXPECT_TRUE(PointInView(map, kSide, kSide, c.poleLat, c.poleLon)) << c.name;
    // And the way back: that bearing and distance from the pole is the point.
    const double bearing = std::atan2(c.x, -c.y) / kDegree;
    const MapPosition back = PositionOnMap(c.poleLat, c.poleLon, bearing, 30);
    EXPECT_NEAR(back.lat, c.lat, 1e-4) << c.name;
    EXPECT_NEAR(std::remainder(back.lon - c.lon, 360.0), 0, 1e-2) << c.name;
  }
}

// ---- What is in view: the map's square, edges included

TEST(MapView, APointIsInViewWhenItProjectsOntoTheSquare) {
  for (const Centre& centre : kCentres) {
    for (float range : {5.0F, 20.0F, 160.0F}) {
      const MapState map = BoundsAt(range, centre.lat, centre.lon);
      for (const MapPlace& place : kPlaces) {
        for (double scale : {0.99, 1.01}) {
          if (place.ranges == 0) continue;
          const Place p = Destination(centre.lat, centre.lon, place.course, scale * place.ranges * range);
          EXPECT_EQ(PointInView(map, kSide, kSide, static_cast<float>(p.lat), static_cast<float>(p.lon)).has_value(),
                    scale < 1)
              << centre.name << " " << range << " " << place.name << " " << scale;
        }
      }
      EXPECT_TRUE(PointInView(map, kSide, kSide, centre.lat, centre.lon)) << centre.name;
    }
  }
}

// Beside the 180th meridian the neighbours on both sides are in view, each on its own side.
TEST(MapView, AcrossThe180thMeridianEachNeighbourLiesOnItsOwnSide) {
  const MapState map = BoundsAt(80, -16.4667F, 179.34F);
  const auto east = PointInView(map, kSide, kSide, -16.69F, -179.88F);  // about 47 nm east
  const auto west = PointInView(map, kSide, kSide, -16.80F, 178.55F);   // about 49 nm west
  ASSERT_TRUE(east && west);
  EXPECT_GT(east->x, kSide / 2 + 80);
  EXPECT_LT(west->x, kSide / 2 - 80);
  EXPECT_FALSE(PointInView(map, kSide, kSide, -16.47F, 0.66F)) << "the longitude mirrored is far away";
}

}  // namespace
}  // namespace alm::quickflight
