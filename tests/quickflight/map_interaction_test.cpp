// The airport map's input: the position pick with its read-out, the station pick with the right
// button, the aircraft icon passing its events on, and the zoom buttons.
#include "quickflight/map/map_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/message_window.h"
#include "quickflight/map/airport_map.h"
#include "quickflight/base/map_geometry.h"
#include "quickflight/map/map_symbols.h"
#include "quickflight/base/navigation.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_layout.h"
#include "quickflight/base/start_position.h"
#include "tests/quickflight/airport_map_fixture.h"

namespace alm::quickflight {
namespace {

namespace b = quickflight::alm4_buttons;
using testing::Airport;

constexpr double kCentre = 188;
constexpr double kSide = 376;

class MapInteraction : public testing::AirportMapFixture {
 protected:
  // A move with the left button held, as during a drag.
  bool pickAt(double x, double y) { return moveOnMap(x, y, ui::kLeftButton); }
  const MapPickState& pick() { return program().pick; }
  // The message window's text for the next message, answered with OK.
  void expectMessage() {
    platform().onModal("Form6", [this](ui::Form& form) {
      auto& messages = static_cast<common::Form6&>(form);
      shownMessage = messages.Label1.caption();
      platform().click(messages.MsgOKPIC);
    });
  }
  MapPoint stationPoint(std::size_t index) {
    const MapVorRecord& r = program().mapVors.mapVorTable[index];
    return {r.x, r.y};
  }
  std::string shownMessage;
};

TEST_F(MapInteraction, TheBearingOfADragFromTheCentre) {
  setFixtureAirport();
  const float airportLon = program().airport.airportLon;
  ASSERT_TRUE(pickAt(kCentre, 40));
  EXPECT_FLOAT_EQ(pick().reciprocalBearing, 180);
  EXPECT_EQ(pick().startLon, airportLon) << "straight up keeps the longitude";
  EXPECT_GT(pick().startLat, program().airport.airportLat);
  // The heading dial's pointer: its tail up toward the start position, its tip down to the airport.
  EXPECT_EQ(std::make_pair(pick().ptrTailX, pick().ptrTailY), std::make_pair(62, 24));
  EXPECT_EQ(std::make_pair(pick().ptrTipX, pick().ptrTipY), std::make_pair(62, 100));
  ASSERT_TRUE(pickAt(300, kCentre));
  EXPECT_FLOAT_EQ(pick().reciprocalBearing, 270);
  ASSERT_TRUE(pickAt(20, kCentre));
  EXPECT_FLOAT_EQ(pick().reciprocalBearing, 90);
}

// Half the map's width is the range, whatever the projection's own scales.
TEST_F(MapInteraction, TheRightEdgeLiesAtTheRangeAndACornerFarther) {
  setFixtureAirport();
  ASSERT_TRUE(pickAt(kSide, kCentre));
  EXPECT_DOUBLE_EQ(pick().startDistance, 80);
  ASSERT_TRUE(pickAt(kSide, 0));
  EXPECT_NEAR(pick().startDistance, 80 * std::sqrt(2.0), 1e-9);
}

TEST_F(MapInteraction, APickMovesTheIconShowsTheReadOutAndEnablesOk) {
  setFixtureAirport();
  EXPECT_EQ(window().infoTEXT.caption(), kReadOutPlaceholder);
  const gfx::Bitmap map = mapBitmap();
  // 12.3 nm south-west at 80 nm.
  const double offset = 12.3 * kSide / (2 * 80 * std::sqrt(2.0));
  ASSERT_TRUE(pickAt(kCentre - offset, kCentre + offset));
  EXPECT_EQ(window().infoTEXT.caption(), PositionReadOut(pick(), "KFIX", "."));
  EXPECT_EQ(window().infoTEXT.caption().substr(0, 42), "045 deg 012.3 nm to KFIX    -    Pos N 40\xB0");
  EXPECT_EQ(pick().startLatHemisphere, "N");
  EXPECT_EQ(pick().startLonHemisphere, "W");
  EXPECT_EQ(pick().startLonDeg, 73);
  EXPECT_NEAR(window().Image1.left(), kCentre - offset - 18, 1e-4);
  EXPECT_NEAR(window().Image1.top(), kCentre + offset - 18, 1e-4);
  EXPECT_EQ(mapBitmap(), map) << "a drag moves the icon only";
  EXPECT_EQ(flags().position, 1);
  EXPECT_EQ(state(b::Ok), 1);
  // The release draws the map again with the icon at the marker.
  ASSERT_TRUE(platform().mouseUp(window().aptmap, ui::kLeftButton, 100, 250));
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 100);
  EXPECT_FLOAT_EQ(program().quickFlight.markerY, 250);
  EXPECT_DOUBLE_EQ(window().Image1.left(), 82);
}

// The marker and the icon always move; the rest stays as the last good pick left it.
TEST_F(MapInteraction, APickOnTheCentreEndsAtItsBearing) {
  setFixtureAirport();
  ASSERT_TRUE(pickAt(250, 120));
  const MapPickState before = pick();
  const std::string readOut = window().infoTEXT.caption();
  flags().position = 0;
  ASSERT_TRUE(pickAt(kCentre, kCentre));
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, kCentre);
  EXPECT_DOUBLE_EQ(window().Image1.left(), kCentre - 18);
  EXPECT_EQ(pick().startLat, before.startLat);
  EXPECT_EQ(pick().reciprocalBearing, before.reciprocalBearing);
  EXPECT_EQ(pick().startDistance, before.startDistance);
  EXPECT_EQ(pick().ptrTipX, before.ptrTipX);
  EXPECT_EQ(window().infoTEXT.caption(), readOut);
  EXPECT_EQ(flags().position, 0);
}

// Straight south of the airport every point gives a start on the airport's meridian.
TEST_F(MapInteraction, EveryPickStraightSouthGivesAStartOnTheAirportsMeridian) {
  setFixtureAirport();
  const ChosenAirport& a = program().airport;
  for (double y = kCentre + 1; y <= kSide; ++y) {
    flags().position = 0;
    ASSERT_TRUE(pickAt(kCentre, y));
    EXPECT_EQ(flags().position, 1) << y;
    EXPECT_FLOAT_EQ(pick().reciprocalBearing, 0) << y;
    EXPECT_DOUBLE_EQ(pick().startDistance, 2 * 80 * (y - kCentre) / kSide) << y;
    EXPECT_NEAR(pick().startLon, a.airportLon, 1e-5) << y;
    EXPECT_NEAR(pick().startLat, a.airportLat - pick().startDistance / 60, 1e-5) << y;
  }
}

// An airport drawn at the centre, the middle of an edge or a corner, at the shortest, a middle and
// the widest range: a drop on its symbol starts the flight there, within what one map unit
// stands for.
TEST_F(MapInteraction, ADropOnADrawnAirportStartsTheFlightThere) {
  const struct {
    const char* name;
    double course;
    double ranges;  // how far out, in ranges: the edges at 1, the corners at the square root of 2
  } places[] = {{"top", 0, 1},          {"right", 90, 1},         {"bottom", 180, 1},       {"left", 270, 1},
                {"top right", 45, 1.414}, {"bottom right", 135, 1.414}, {"bottom left", 225, 1.414},
                {"top left", 315, 1.414}, {"near the centre", 200, 0.05}};
  const AirportRecord centres[] = {FixtureAirport(), Airport("NFNL", -16.4667F, 179.34F),
                                   Airport("NZSP", -90, 0), Airport("BGTL", 76.53F, -68.70F)};
  for (const AirportRecord& centre : centres) {
    setAirport(centre, {});
    for (float range : {5.0F, 20.0F, 160.0F}) {
      useRange(range);
      const double unit = range / (kSide / 2);
      std::vector<AirportRecord> airports{centre};
      for (const auto& place : places) {
        const MapPosition p = PositionOnMap(centre.latitude, centre.longitude, place.course, place.ranges * range);
        airports.push_back(Airport("HERE", p.lat, p.lon));
      }
      useAirports(airports);
      ResetAirportMap(program(), window());
      for (std::size_t i = 1; i < airports.size(); ++i) {
        const char* where = places[i - 1].name;
        const AirportRecord& target = airports[i];
        const MapPoint drawn = ProjectOntoWindowMap(program(), window(), target.latitude, target.longitude).value();
        EXPECT_GT(pixelsOf(gfx::Rgb(128, 0, 128)), 0);
        ASSERT_TRUE(pickAt(drawn.x, drawn.y)) << where;
        const double dLat = (pick().startLat - target.latitude) * 60;
        const double dLon = std::remainder(pick().startLon - target.longitude, 360.0) * 60 *
                            std::cos(target.latitude * 3.14159265358979 / 180);
        EXPECT_LT(std::hypot(dLat, dLon), unit) << TextOf(centre.icao) << " " << range << " nm, " << where;
      }
    }
  }
}

// A drag beyond the map's edge keeps the aircraft at the edge, and the start inside the square.
TEST_F(MapInteraction, ADragPastTheEdgeStopsAtTheEdge) {
  setFixtureAirport();
  const struct {
    double x, y;
    float keptX, keptY;
  } cases[] = {{500, kCentre, 376, 188}, {-40, 100, 0, 100}, {300, -90, 300, 0}, {900, 900, 376, 376}};
  for (const auto& c : cases) {
    ASSERT_TRUE(dragOnMap(kCentre, kCentre, c.x, c.y));
    EXPECT_FLOAT_EQ(program().quickFlight.markerX, c.keptX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(program().quickFlight.markerY, c.keptY) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(window().Image1.left(), c.keptX - 18) << c.x << "," << c.y;
    EXPECT_LE(pick().startDistance, 80 * std::sqrt(2.0) + 1e-9) << c.x << "," << c.y;
    EXPECT_NEAR(pick().startDistance, 2 * 80 * std::hypot(c.keptX - kCentre, c.keptY - kCentre) / kSide, 1e-4);
  }
  // Dragging the icon itself past the edge stops it there too.
  PlaceAircraftIcon(program(), window(), 360, 100);
  ASSERT_TRUE(platform().mouseMove(window().Image1, 15 * 60, 15 * 18, ui::kLeftButton));
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 376);
  EXPECT_DOUBLE_EQ(pick().startDistance, 2 * 80 * std::hypot(376 - kCentre, 100 - kCentre) / kSide);
}

// The window's load picks at the start marker before any Set: no read-out, but the flag.
TEST_F(MapInteraction, BeforeTheFirstSetThePickWritesNoReadOut) {
  open();
  flags().position = 0;
  PickPosition(program(), window(), 100, 100);
  EXPECT_EQ(window().infoTEXT.caption(), kReadOutPlaceholder);
  EXPECT_EQ(flags().position, 1);
  EXPECT_EQ(state(b::Ok), 0);
}

TEST_F(MapInteraction, OnlyTheButtonsOfTheRulesAct) {
  setFixtureAirport();
  ASSERT_TRUE(pickAt(250, 120));
  const MapPickState before = pick();
  const gfx::Bitmap map = mapBitmap();
  const int selected = program().mapVors.selectedVorIndex;
  ASSERT_TRUE(moveOnMap(100, 300, ui::kLeftButton | ui::kRightButton));
  ASSERT_TRUE(moveOnMap(100, 300, 0));
  ASSERT_TRUE(moveOnMap(100, 300, ui::kRightButton));
  ASSERT_TRUE(platform().mouseDown(window().aptmap, ui::kMiddleButton, 100, 300));
  ASSERT_TRUE(platform().mouseUp(window().aptmap, ui::kRightButton, 100, 300));
  ASSERT_TRUE(platform().mouseUp(window().aptmap, ui::kMiddleButton, 100, 300));
  EXPECT_EQ(pick().startLat, before.startLat);
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 250);
  EXPECT_EQ(mapBitmap(), map);
  EXPECT_EQ(program().mapVors.selectedVorIndex, selected);
}

// The left button's press redraws the map with the north icon for the drag.
TEST_F(MapInteraction, ALeftPressShowsTheNorthIconUntilTheRelease) {
  setFixtureAirport();
  program().compass.quickFlightHeading = 90;
  DrawAircraftOnMap(program(), window(), 200, 200);
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess6.gif"));
  ASSERT_TRUE(platform().mouseDown(window().aptmap, ui::kLeftButton, 200, 200));
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess4.gif"));
  ASSERT_TRUE(platform().mouseUp(window().aptmap, ui::kLeftButton, 210, 220));
  EXPECT_EQ(*window().Image1.picture(), iconPicture("cess6.gif"));
}

// The icon reports twips from its own corner; the map hears the point beneath.
TEST_F(MapInteraction, TheIconPassesItsEventsToTheMapAtThePointBeneath) {
  setFixtureAirport();
  PlaceAircraftIcon(program(), window(), 100, 100);
  // 10 and 20 pixels into the icon.
  ASSERT_TRUE(platform().mouseMove(window().Image1, 150, 300, ui::kLeftButton));
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 82 + 10);
  EXPECT_FLOAT_EQ(program().quickFlight.markerY, 82 + 20);
  EXPECT_NEAR(pick().startDistance, 2 * 80 * std::hypot(92 - kCentre, 102 - kCentre) / kSide, 1e-4);
  EXPECT_DOUBLE_EQ(window().Image1.left(), 92 - 18) << "the icon follows the pointer";
  // The release turns the icon to the heading at the point beneath.
  ASSERT_TRUE(platform().mouseUp(window().Image1, ui::kLeftButton, 270, 270));
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 92);
  EXPECT_FLOAT_EQ(program().quickFlight.markerY, 102);
  // A right press on the icon picks a station as on the map.
  expectMessage();
  ASSERT_TRUE(platform().mouseDown(window().Image1, ui::kRightButton, 270, 270));
  EXPECT_EQ(shownMessage.substr(0, 22), "You have selected the ");
}

class MapInteractionAt120Dpi : public MapInteraction {
 protected:
  MapInteractionAt120Dpi() { platform().setScreenDpi(120); }
};

// On a screen of 120 dots per inch a map unit is 1.25 pixels: the point is still the one under the
// pointer.
TEST_F(MapInteractionAt120Dpi, TheIconsPointIsUnderThePointer) {
  setFixtureAirport();
  ASSERT_FLOAT_EQ(program().scaling.scaleFactor, 0.8F);
  PlaceAircraftIcon(program(), window(), 100, 100);
  const double iconLeft = window().Image1.left();
  // 10 pixels into the icon: 120 twips, 8 map units.
  ASSERT_TRUE(platform().mouseMove(window().Image1, 120, 120, ui::kLeftButton));
  EXPECT_NEAR(program().quickFlight.markerX, iconLeft + 8, 1e-4);
}

TEST_F(MapInteraction, ARightClickPicksTheNearestStationAndNamesIt) {
  setFixtureAirport();
  ASSERT_TRUE(pickAt(250, 120));
  const auto sounds = platform().records().sounds.size();
  const MapPoint west = stationPoint(2);
  expectMessage();
  ASSERT_TRUE(rightClickOnMap(west.x + 3, west.y - 2));
  const MapVorState& s = program().mapVors;
  EXPECT_EQ(s.selectedVorIndex, 2);
  EXPECT_EQ(s.selectedVor.ident, "WST ");
  EXPECT_FLOAT_EQ(s.selectedVor.frequency, 112.1F);
  EXPECT_EQ(shownMessage, "You have selected the WST  VOR");
  EXPECT_FLOAT_EQ(static_cast<float>(pick().vorCourse),
                  MagBearing(pick().startLat, pick().startLon, 40.60F, -74.20F, program().navigation.mapMagVariation));
  EXPECT_GT(pixelsOf(gfx::Rgb(0, 255, 255)), 0) << "the picked station's own colour";
  EXPECT_DOUBLE_EQ(window().Image1.left(), 250 - 18) << "the aircraft stays at the marker";
  EXPECT_EQ(flags().position, 1);
  EXPECT_EQ(platform().records().sounds.size(), sounds + 1) << "the message's OK sounds, the pick does not";
}

// With no station on the map the pick takes entry 0, as an earlier drawing left it.
TEST_F(MapInteraction, ARightClickWithNoStationOnTheMapTakesEntryZero) {
  setFixtureAirport();
  useRange(5);
  useStations({});
  ResetAirportMap(program(), window());
  ASSERT_EQ(program().mapVors.mapVorCount, 0);
  expectMessage();
  ASSERT_TRUE(rightClickOnMap(300, 300));
  EXPECT_EQ(program().mapVors.selectedVorIndex, 0);
  EXPECT_EQ(program().mapVors.selectedVor.ident, "FIX ");
  EXPECT_EQ(shownMessage, "You have selected the FIX  VOR");
}

// Each button starts as the rows give; at an end of the range the other button enables it again.
TEST_F(MapInteraction, TheZoomButtonsHalveAndDoubleTheRangeWithinTheirLimits) {
  constexpr short kOn = common::kButtonEnabled;
  constexpr short kOff = common::kButtonDisabled;
  const struct {
    float from;
    short zoomInBefore;
    short zoomOutBefore;
    bool in;
    float to;
    short zoomIn;
    short zoomOut;
  } cases[] = {{80, kOn, kOn, true, 40, 1, 1},    {10, kOn, kOn, true, 5, 0, 1},
               {5, kOn, kOn, true, 5, 0, 1},      {80, kOn, kOn, false, 160, 1, 0},
               {160, kOn, kOn, false, 160, 1, 0}, {5, kOn, kOn, false, 10, 1, 1},
               {5, kOff, kOn, false, 10, 1, 1},   {160, kOn, kOff, true, 80, 1, 1}};
  setFixtureAirport();
  for (const auto& c : cases) {
    useRange(c.from);
    common::SetButtonState(program().alm4Buttons[b::ZoomIn], c.zoomInBefore);
    common::SetButtonState(program().alm4Buttons[b::ZoomOut], c.zoomOutBefore);
    flags().position = 0;
    const auto sounds = platform().records().sounds.size();
    ASSERT_TRUE(click(c.in ? window().ZoomInPIC : window().ZoomOutPIC));
    EXPECT_EQ(program().map.mapRange, c.to) << c.from;
    EXPECT_EQ(state(b::ZoomIn), c.zoomIn) << c.from;
    EXPECT_EQ(button(b::ZoomIn).savedState, c.zoomIn) << c.from;
    EXPECT_EQ(state(b::ZoomOut), c.zoomOut) << c.from;
    EXPECT_EQ(button(b::ZoomOut).savedState, c.zoomOut) << c.from;
    EXPECT_EQ(platform().records().sounds.size(), sounds + 1) << c.from;
    EXPECT_EQ(flags().position, 1) << "the pick runs again at the marker, from " << c.from;
    MapState expected;
    expected.mapRange = c.to;
    ComputeBoundsAround(expected, program().airport.airportLat, program().airport.airportLon);
    EXPECT_EQ(program().map.mapNorthLat, expected.mapNorthLat) << c.from;
    EXPECT_EQ(program().map.mapEastLon, expected.mapEastLon) << c.from;
  }
}

TEST_F(MapInteraction, ADisabledZoomButtonIgnoresTheClick) {
  setFixtureAirport();
  common::SetButtonState(program().alm4Buttons[b::ZoomIn], common::kButtonDisabled);
  const auto sounds = platform().records().sounds.size();
  ASSERT_TRUE(click(window().ZoomInPIC));
  EXPECT_EQ(program().map.mapRange, 80);
  EXPECT_EQ(platform().records().sounds.size(), sounds);
}

TEST_F(MapInteraction, ZoomingOutFromTenToTwentyDoublesTheStartDistance) {
  setFixtureAirport();
  useRange(10);
  ASSERT_TRUE(pickAt(300, 80));
  const double before = pick().startDistance;
  ASSERT_TRUE(click(window().ZoomOutPIC));
  EXPECT_DOUBLE_EQ(pick().startDistance, 2 * before);
  EXPECT_FLOAT_EQ(program().quickFlight.markerX, 300);
}

}  // namespace
}  // namespace alm::quickflight
