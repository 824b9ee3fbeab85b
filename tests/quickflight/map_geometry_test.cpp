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

TEST(MapProjection, TheAirportLandsOnTheCentre) {
  const MapState map = BoundsAt(80);
  const auto p = ProjectOntoMap(map, kLat, kLon, kSide, kSide, kLat, kLon);
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 188);
  EXPECT_FLOAT_EQ(p->y, 188);
}

// The longitude offset is scaled by the latitude span and the other way round.
TEST(MapProjection, EachOffsetIsScaledByTheOtherSpan) {
  const MapState map = BoundsAt(80);
  const float latSpan = map.mapNorthLat - map.mapSouthLat;
  const float lonSpan = map.mapEastLon - map.mapWestLon;
  const auto east = ProjectOntoMap(map, kLat, kLon, kSide, kSide, kLat, kLon + latSpan / 4);
  const auto south = ProjectOntoMap(map, kLat, kLon, kSide, kSide, kLat - lonSpan / 4, kLon);
  ASSERT_TRUE(east && south);
  EXPECT_NEAR(east->x, 188 + kSide / 4, 1e-3);
  EXPECT_NEAR(east->y, 188, 1e-3);
  EXPECT_NEAR(south->x, 188, 1e-3);
  EXPECT_NEAR(south->y, 188 + kSide / 4, 1e-3);
}

TEST(MapProjection, BeforeAnyAirportThereIsNone) {
  const MapState map;
  EXPECT_FALSE(ProjectOntoMap(map, 0, 0, kSide, kSide, 0, 0));
  EXPECT_FALSE(ProjectOntoMap(map, 0, 0, kSide, kSide, 10, 10));
}

TEST(MapView, APointOnABoundIsOutOfView) {
  const MapState map = BoundsAt(20);
  const struct {
    float lat;
    float lon;
    bool inView;
  } cases[] = {
      {kLat, kLon, true},
      {map.mapNorthLat, kLon, false},
      {map.mapSouthLat, kLon, false},
      {kLat, map.mapWestLon, false},
      {kLat, map.mapEastLon, false},
      {std::nextafter(map.mapNorthLat, 0.0F), std::nextafter(map.mapEastLon, -180.0F), true},
      {std::nextafter(map.mapSouthLat, 90.0F), std::nextafter(map.mapWestLon, 180.0F), true},
  };
  for (const auto& c : cases) EXPECT_EQ(InMapView(map, c.lat, c.lon), c.inView) << c.lat << ", " << c.lon;
  EXPECT_FALSE(InMapView(MapState{}, 0, 0));
}

}  // namespace
}  // namespace alm::quickflight
