// The airport map's drawing: what it shows at each range, the airports and stations in view with
// the station table, the runways, and the aircraft icon.
#include "quickflight/airport_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "quickflight/map_geometry.h"
#include "quickflight/map_symbols.h"
#include "quickflight/quick_flight_context.h"
#include "tests/quickflight/airport_map_fixture.h"

namespace alm::quickflight {
namespace {

using testing::Airport;
using testing::Station;

constexpr gfx::Color kRing = gfx::Rgb(121, 121, 121);
constexpr gfx::Color kLightGrey = gfx::Rgb(196, 196, 196);
constexpr gfx::Color kMagenta = gfx::Rgb(255, 0, 255);
constexpr gfx::Color kPurple = gfx::Rgb(128, 0, 128);
constexpr gfx::Color kBlue = gfx::Rgb(0, 0, 255);
constexpr gfx::Color kCyan = gfx::Rgb(0, 255, 255);
constexpr gfx::Color kGreen = gfx::Rgb(0, 255, 0);
constexpr gfx::Color kLabelGrey = gfx::Rgb(225, 225, 225);

struct Area {
  int left, top, width, height;
};

class AirportMap : public testing::AirportMapFixture {
 protected:
  int pixelsIn(gfx::Color color, Area a) {
    const gfx::Pixel wanted = gfx::ToPixel(color);
    const gfx::Bitmap& map = mapBitmap();
    int n = 0;
    for (int y = std::max(a.top, 0); y < std::min(a.top + a.height, map.height()); ++y) {
      for (int x = std::max(a.left, 0); x < std::min(a.left + a.width, map.width()); ++x) n += map.at(x, y) == wanted;
    }
    return n;
  }
  // Pixels of that colour within r of a map point.
  int pixelsNear(gfx::Color color, MapPoint p, int r) {
    return pixelsIn(color, {static_cast<int>(p.x) - r, static_cast<int>(p.y) - r, 2 * r + 1, 2 * r + 1});
  }
  MapPoint at(float lat, float lon) { return ProjectOntoWindowMap(program(), window(), lat, lon).value(); }
  void redraw() { ResetAirportMap(program(), window()); }
  std::vector<std::string> listedIdents() {
    std::vector<std::string> idents;
    const MapVorState& s = program().mapVors;
    for (int i = 0; i < s.mapVorCount; ++i) idents.push_back(s.mapVorTable[static_cast<std::size_t>(i)].ident);
    return idents;
  }
};

TEST(RangeLabel, ThreeDigitsAtLeast) {
  EXPECT_EQ(RangeLabelText(5), "005 nm Rng");
  EXPECT_EQ(RangeLabelText(80), "080 nm Rng");
  EXPECT_EQ(RangeLabelText(160), "160 nm Rng");
}

TEST_F(AirportMap, BeforeAnyAirportItShowsTheRingsAndTheRangeLabelOnly) {
  open();
  redraw();
  EXPECT_GT(pixelsOf(kRing), 0);
  EXPECT_GT(pixelsIn(kLightGrey, {276, 0, 100, 20}), 0) << "the range label";
  EXPECT_EQ(pixelsOf(kLightGrey), pixelsIn(kLightGrey, {276, 0, 100, 20}));
  for (gfx::Color c : {kMagenta, kPurple, kBlue, kCyan}) EXPECT_EQ(pixelsOf(c), 0);
  EXPECT_EQ(program().mapVors.mapVorCount, 0);
}

// Runway lines at 20 nm and less, their labels at 10 and less; the ident label and the chosen
// airport's symbol above 10.
TEST_F(AirportMap, WhatEachRangeShowsOfTheChosenAirport) {
  const struct {
    float range;
    bool lines;
    bool labels;
    bool identAndSymbol;
  } cases[] = {{5, true, true, false},   {10, true, true, false},  {20, true, false, true},
               {40, false, false, true}, {80, false, false, true}, {160, false, false, true}};
  setFixtureAirport();
  const Area centre{148, 148, 80, 80};
  const Area belowCentre{150, 198, 76, 20};
  for (const auto& c : cases) {
    useRange(c.range);
    redraw();
    EXPECT_EQ(pixelsIn(kLightGrey, centre) > 0, c.lines) << c.range;
    EXPECT_EQ(pixelsOf(kGreen) + pixelsOf(kLabelGrey) > 0, c.labels) << c.range;
    EXPECT_EQ(pixelsIn(kMagenta, belowCentre) > 0, c.identAndSymbol) << c.range;
    EXPECT_EQ(pixelsIn(kMagenta, {178, 178, 20, 20}) > 0, c.identAndSymbol) << c.range;
  }
}

TEST_F(AirportMap, TheChosenRunwayEndsLabelIsGreen) {
  setFixtureAirport();
  useRange(5);
  for (const char* chosen : {"04L  ", "22R  "}) {
    program().runway.selectedRunway = chosen;
    redraw();
    const auto& ends = program().search.runwayTable;
    const auto end = std::find_if(ends.begin(), ends.end(), [&](const RunwayRecord& r) {
      return std::string(TextOf(r.designator)) == chosen;
    });
    const MapPoint p = at(end->latitude, end->longitude);
    // Just above its end, and nowhere else.
    EXPECT_EQ(pixelsIn(kGreen, {static_cast<int>(p.x), static_cast<int>(p.y) - 20, 30, 20}), pixelsOf(kGreen))
        << chosen;
    EXPECT_GT(pixelsOf(kGreen), 0) << chosen;
    EXPECT_GT(pixelsOf(kLabelGrey), 0);
  }
}

TEST_F(AirportMap, ASingleRunwayEndGetsNoLineAndNoLabel) {
  open();
  useRange(5);
  setAirport(FixtureAirport(), {FixtureRunways()[0]});
  EXPECT_EQ(pixelsIn(kLightGrey, {100, 100, 176, 176}), 0);
  EXPECT_EQ(pixelsOf(kGreen) + pixelsOf(kLabelGrey), 0);
}

TEST_F(AirportMap, TheStationsInViewAreListedInDrawingOrder) {
  setFixtureAirport();
  EXPECT_EQ(listedIdents(), (std::vector<std::string>{"FIX ", "NTH ", "WST ", "SEA "}));
  const MapVorRecord& west = program().mapVors.mapVorTable[2];
  EXPECT_EQ(west.name, "WESTFIELD" + std::string(27, ' '));
  EXPECT_FLOAT_EQ(west.frequency, 112.1F);
  EXPECT_FLOAT_EQ(west.latitude, 40.60F);
  EXPECT_FLOAT_EQ(west.longitude, -74.20F);
  const MapPoint p = at(40.60F, -74.20F);
  EXPECT_FLOAT_EQ(west.x, p.x);
  EXPECT_FLOAT_EQ(west.y, p.y);
  EXPECT_GT(pixelsNear(kBlue, p, 6), 0);
  useRange(10);
  redraw();
  EXPECT_EQ(listedIdents(), (std::vector<std::string>{"FIX "}));
}

// In view is the map's square: just beyond an edge nothing is drawn or listed, just inside it is,
// and the four bounds play no part.
TEST_F(AirportMap, WhatLiesBeyondTheSquaresEdgeIsNeitherDrawnNorListed) {
  setFixtureAirport();
  const float lat = program().airport.airportLat;
  const float lon = program().airport.airportLon;
  const float range = program().map.mapRange;
  const auto at = [&](double course, double ranges) { return PositionOnMap(lat, lon, course, ranges * range); };
  std::vector<AirportRecord> beyond{FixtureAirport()};
  std::vector<VorRecord> stationsBeyond;
  for (double course : {0, 90, 180, 270}) {
    beyond.push_back(Airport("OUT", at(course, 1.06).lat, at(course, 1.06).lon));
    stationsBeyond.push_back(Station("OUT", "", 110, at(course, 1.06).lat, at(course, 1.06).lon));
  }
  useAirports(beyond);
  useStations(stationsBeyond);
  redraw();
  EXPECT_EQ(pixelsOf(kPurple), 0);
  EXPECT_EQ(pixelsOf(kBlue), 0);
  EXPECT_EQ(program().mapVors.mapVorCount, 0);
  // Just inside, they are; the corner's lies beyond the west bound, which no longer counts.
  const MapPosition corner = at(315, 0.97 * std::sqrt(2.0));
  ASSERT_LT(corner.lon, program().map.mapWestLon);
  useAirports({FixtureAirport(), Airport("IN", at(0, 0.97).lat, at(0, 0.97).lon), Airport("CNR", corner.lat, corner.lon)});
  useStations({Station("SI", "", 110, at(270, 0.97).lat, at(270, 0.97).lon)});
  redraw();
  EXPECT_GT(pixelsNear(kPurple, {188, 188 - 0.97F * 188}, 7), 0);
  EXPECT_GT(pixelsNear(kPurple, {188 - 0.97F * 188, 188 - 0.97F * 188}, 7), 0);
  EXPECT_EQ(program().mapVors.mapVorCount, 1);
}

// Labasa lies beside the 180th meridian: its neighbours on both sides are drawn, each where its
// bearing and distance put it, and none of them again on the other side.
TEST_F(AirportMap, BesideThe180thMeridianTheNeighboursOfBothSidesAreDrawn) {
  open();
  const AirportRecord labasa = Airport("NFNL", -16.4667F, 179.34F);
  const AirportRecord east = Airport("EAST", -16.69F, -179.88F);
  const AirportRecord west = Airport("WEST", -16.80F, 178.55F);
  useAirports({labasa, east, west});
  useStations({Station("ACR", "ACROSS", 112, -16.30F, -179.95F)});
  setAirport(labasa, {});
  for (const AirportRecord& a : {east, west}) {
    const MapPoint p = at(a.latitude, a.longitude);
    EXPECT_TRUE(p.x > 10 && p.x < 366 && std::fabs(p.x - 188) > 80) << TextOf(a.icao);
    EXPECT_GT(pixelsNear(kPurple, p, 7), 0) << TextOf(a.icao);
    EXPECT_EQ(pixelsNear(kPurple, {376 - p.x, p.y}, 7), 0) << TextOf(a.icao) << " mirrored";
  }
  EXPECT_GT(at(east.latitude, east.longitude).x, 188);
  EXPECT_EQ(listedIdents(), (std::vector<std::string>{"ACR "}));
  EXPECT_GT(program().mapVors.mapVorTable[0].x, 188);
}

// Only the chosen airport itself is left to its own symbol.
TEST_F(AirportMap, AnAirportSharingOneCoordinateWithTheChosenOneIsDrawn) {
  setFixtureAirport();
  const AirportRecord chosen = FixtureAirport();
  useAirports({chosen, Airport("LAT", chosen.latitude, -73.60F), Airport("LON", 40.80F, chosen.longitude),
               Airport("TWIN", chosen.latitude, chosen.longitude)});
  redraw();
  EXPECT_GT(pixelsNear(kPurple, at(chosen.latitude, -73.60F), 7), 0);
  EXPECT_GT(pixelsNear(kPurple, at(40.80F, chosen.longitude), 7), 0);
  EXPECT_EQ(pixelsNear(kPurple, at(chosen.latitude, chosen.longitude), 7), 0);
}

// The table holds 501; a station beyond them is drawn, but a right click cannot pick it.
TEST_F(AirportMap, StationsBeyondTheTablesSizeAreDrawnButNotListed) {
  setFixtureAirport();
  std::vector<VorRecord> many;
  for (int i = 0; i < 600; ++i) {
    std::string ident = "S";  // appended: GCC 12 at -O3 warns on "S" + a number's text
    ident += std::to_string(i);
    many.push_back(Station(ident, "", 110, 40.2F + 0.03F * static_cast<float>(i / 30),
                           -74.4F + 0.04F * static_cast<float>(i % 30)));
  }
  useStations(many);
  useRange(160);
  redraw();
  const MapVorState& s = program().mapVors;
  EXPECT_EQ(s.mapVorCount, 501);
  EXPECT_EQ(s.mapVorTable[0].ident, "S0  ");
  EXPECT_EQ(s.mapVorTable[500].ident, "S500");
  const VorRecord& last = many.back();
  EXPECT_GT(pixelsNear(kBlue, at(last.latitude, last.longitude), 3), 0);
}

TEST_F(AirportMap, ThePickedStationIsDrawnWhereverItProjects) {
  setFixtureAirport();
  const MapPosition beyondWest =
      PositionOnMap(program().airport.airportLat, program().airport.airportLon, 270, 1.02 * program().map.mapRange);
  program().mapVors.selectedVor.latitude = beyondWest.lat;
  program().mapVors.selectedVor.longitude = beyondWest.lon;
  useStations({Station("OUT", "", 110, beyondWest.lat, beyondWest.lon)});
  redraw();
  EXPECT_EQ(program().mapVors.mapVorCount, 0);
  EXPECT_GT(pixelsIn(kCyan, {0, 178, 10, 20}), 0);
}

TEST_F(AirportMap, TheIconShowsTheHeadingsSectorOfTheTypeLastReset) {
  setFixtureAirport();
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess4.gif")) << "the reset shows north";
  const struct {
    int heading;
    const char* icon;
  } cases[] = {{90, "cess6.gif"}, {158, "cess0.gif"}, {360, "cess4.gif"}, {23, "cess5.gif"}};
  for (const auto& c : cases) {
    program().compass.quickFlightHeading = c.heading;
    DrawAircraftOnMap(program(), window(), 100, 120);
    ASSERT_TRUE(window().Image1.picture());
    EXPECT_EQ(*window().Image1.picture(), iconPicture(c.icon)) << c.heading;
  }
  // The names are those the last reset saw, whatever the type list shows now.
  for (std::size_t n = 0; n < 8; ++n) {
    program().map.aircraftIconFiles[n] = "C:\\Aerolume\\Images\\plane" + std::to_string(n) + ".gif";
  }
  DrawAircraftOnMap(program(), window(), 100, 120);
  EXPECT_EQ(window().acftCOMBO.text(), "Lt Aircraft");
  EXPECT_EQ(*window().Image1.picture(), iconPicture("plane5.gif"));
  redraw();
  DrawAircraftOnMap(program(), window(), 100, 120);
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess5.gif"));
}

TEST_F(AirportMap, ATypeThatIsNoItemBeforeTheFirstResetLeavesTheIconEmpty) {
  open();
  window().acftCOMBO.setListIndex(-1);
  redraw();
  EXPECT_FALSE(window().Image1.picture());
  EXPECT_EQ(program().map.aircraftIconFiles[4], "");
}

// The drawing is tried once more; then the map stands without an icon, which still moves.
TEST_F(AirportMap, AMissingIconNeverEndsTheProgram) {
  setFixtureAirport();
  platform().deleteFile(std::string(testing::kProgramFolder) + "\\Images\\cess2.gif");
  program().compass.quickFlightHeading = 270;
  const auto reads = platform().records().fileReads.size();
  DrawAircraftOnMap(program(), window(), 150, 160);
  EXPECT_FALSE(platform().ended());
  EXPECT_FALSE(window().Image1.picture());
  EXPECT_DOUBLE_EQ(window().Image1.left(), 150 - 18);
  EXPECT_DOUBLE_EQ(window().Image1.top(), 160 - 18);
  EXPECT_GT(pixelsOf(kRing), 0);
  const auto& all = platform().records().fileReads;
  EXPECT_EQ(std::count(all.begin() + static_cast<std::ptrdiff_t>(reads), all.end(), "C:\\Aerolume\\Images\\cess2.gif"),
            2);
  // The reset has no second try, and draws the map all the same.
  platform().deleteFile(std::string(testing::kProgramFolder) + "\\Images\\plane4.gif");
  window().acftCOMBO.setText("Hvy Aircraft");
  redraw();
  EXPECT_FALSE(window().Image1.picture());
  EXPECT_GT(pixelsOf(kMagenta), 0);
}

// Every move over the heading dial draws the map with an icon: each picture is read once.
TEST_F(AirportMap, EachIconPictureIsReadOnce) {
  setFixtureAirport();
  const auto& reads = platform().records().fileReads;
  const auto before = reads.size();
  for (int i = 0; i < 3; ++i) {
    redraw();
    DrawAircraftOnMap(program(), window(), 100, 120);
  }
  EXPECT_EQ(reads.size(), before);
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess4.gif"));
}

// At the South Pole the map shows what lies around it: the runway through the pole and the
// neighbours, each meridian leading out its own way.
TEST_F(AirportMap, AtTheSouthPoleTheMapShowsWhatLiesAround) {
  open();
  const AirportRecord pole = Airport("NZSP", -90, -1, 2);
  const AirportRecord byMeridian90 = Airport("NINE", -89.5F, 89);  // 30 nm, right of the centre
  useAirports({pole, byMeridian90});
  useStations({Station("POL", "POLE", 113, -89.75F, -1)});  // 15 nm up
  useRange(5);
  setAirport(pole, {testing::RunwayEnd("02", -89.99F, -1), testing::RunwayEnd("20", -89.995F, 179)});
  DrawAircraftOnMap(program(), window(), 100, 100);
  EXPECT_FALSE(platform().ended());
  // 0.6 nm up and 0.3 nm down at 5 nm: the runway runs through the centre.
  EXPECT_GT(pixelsIn(kLightGrey, {186, 188 - 22, 5, 44}), 30);
  useRange(80);
  DrawAircraftOnMap(program(), window(), 100, 100);
  const double thirty = 30 * 188.0 / 80;
  EXPECT_GT(pixelsNear(kPurple, {static_cast<float>(188 + thirty), 188}, 9), 0);
  EXPECT_EQ(pixelsOf(kPurple), pixelsNear(kPurple, {static_cast<float>(188 + thirty), 188}, 9)) << "once";
  EXPECT_EQ(listedIdents(), (std::vector<std::string>{"POL "}));
  EXPECT_NEAR(program().mapVors.mapVorTable[0].y, 188 - thirty / 2, 0.1);
  EXPECT_GT(pixelsIn(kMagenta, {178, 178, 20, 20}), 0) << "the pole itself";
  useRange(160);
  DrawAircraftOnMap(program(), window(), 100, 100);
  EXPECT_FALSE(platform().ended());
}

// The rings stand for a third, two thirds and the whole of the range at any resolution: the outer
// one passes through the middle of the map's edge, where the pick gives the range.
class AirportMapAtResolution : public testing::AirportMapFixture, public ::testing::WithParamInterface<int> {
 protected:
  AirportMapAtResolution() { platform().setScreenDpi(GetParam()); }
};

TEST_P(AirportMapAtResolution, TheRingsLieAtThePicksScale) {
  setFixtureAirport();
  useAirports({FixtureAirport()});
  useStations({});
  ResetAirportMap(program(), window());
  const gfx::Bitmap& map = mapBitmap();
  const int side = map.width();
  const int centre = side / 2;
  const gfx::Pixel ring = gfx::ToPixel(kRing);
  // Along the row through the centre, left of it: one ring pixel near each sixth of the side.
  for (int k = 1; k <= 3; ++k) {
    const int x = centre - static_cast<int>(std::lround(k * side / 6.0));
    bool found = false;
    for (int dx = -1; dx <= 1; ++dx) found = found || (x + dx >= 0 && map.at(x + dx, centre) == ring);
    EXPECT_TRUE(found) << GetParam() << " dpi, ring " << k << " at pixel " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, AirportMapAtResolution, ::testing::Values(96, 120, 144));

TEST_F(AirportMap, PlacingTheIconCentresItAndLeavesTheMapAsItWas) {
  setFixtureAirport();
  const gfx::Bitmap before = mapBitmap();
  const int refreshes = platform().refreshCount(window().aptmap);
  PlaceAircraftIcon(program(), window(), 200, 90);
  EXPECT_DOUBLE_EQ(window().Image1.left(), 182);
  EXPECT_DOUBLE_EQ(window().Image1.top(), 72);
  EXPECT_EQ(mapBitmap(), before);
  EXPECT_EQ(platform().refreshCount(window().aptmap), refreshes + 1);
}

}  // namespace
}  // namespace alm::quickflight
