// The airport map's input: the position pick with its read-out, the station pick with the right
// button, the aircraft icon passing its events on, and the zoom buttons.
#include "quickflight/map_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/button_families.h"
#include "common/message_window.h"
#include "quickflight/airport_map.h"
#include "quickflight/map_symbols.h"
#include "quickflight/navigation.h"
#include "quickflight/quick_flight_context.h"
#include "quickflight/quick_flight_layout.h"
#include "quickflight/start_position.h"
#include "tests/quickflight/airport_map_fixture.h"

namespace alm::quickflight {
namespace {

namespace b = common::alm4_buttons;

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

// Straight south the longitude's arithmetic can fail on the 32-bit latitudes; the pick then ends
// with what it stored before.
TEST_F(MapInteraction, APickStraightSouthThatFailsKeepsWhatCameBefore) {
  setFixtureAirport();
  const double y = 349;
  const double distance = 2 * 80 * (y - kCentre) / kSide;
  const ChosenAirport& a = program().airport;
  const auto lat = DestLatitude(a.airportLat, 180.0, distance);
  ASSERT_TRUE(lat);
  ASSERT_FALSE(DestLongitude(a.airportLat, a.airportLon, 180.0, static_cast<float>(*lat), distance))
      << "this point no longer fails; choose another";
  ASSERT_TRUE(pickAt(250, 120));
  const MapPickState before = pick();
  const std::string readOut = window().infoTEXT.caption();
  flags().position = 0;
  ASSERT_TRUE(pickAt(kCentre, y));
  EXPECT_FALSE(platform().ended());
  EXPECT_FLOAT_EQ(pick().reciprocalBearing, 0);
  EXPECT_DOUBLE_EQ(pick().startDistance, distance);
  EXPECT_EQ(pick().startLat, static_cast<float>(*lat));
  EXPECT_EQ(pick().startLon, before.startLon);
  EXPECT_EQ(pick().startLatDeg, before.startLatDeg);
  EXPECT_EQ(window().infoTEXT.caption(), readOut);
  EXPECT_EQ(flags().position, 0);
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

TEST_F(MapInteraction, TheZoomButtonsHalveAndDoubleTheRangeWithinTheirLimits) {
  const struct {
    float from;
    bool in;
    float to;
    short zoomIn;
    short zoomOut;
  } cases[] = {{80, true, 40, 1, 1},   {10, true, 5, 0, 1},    {5, true, 5, 0, 1},
               {80, false, 160, 1, 0}, {160, false, 160, 1, 0}, {5, false, 10, 1, 1}};
  setFixtureAirport();
  for (const auto& c : cases) {
    useRange(c.from);
    common::SetButtonState(program().buttons.alm4Buttons[b::ZoomIn], common::kButtonEnabled);
    common::SetButtonState(program().buttons.alm4Buttons[b::ZoomOut], common::kButtonEnabled);
    flags().position = 0;
    const auto sounds = platform().records().sounds.size();
    ASSERT_TRUE(click(c.in ? window().ZoomInPIC : window().ZoomOutPIC));
    EXPECT_EQ(program().map.mapRange, c.to) << c.from;
    EXPECT_EQ(state(b::ZoomIn), c.zoomIn) << c.from;
    EXPECT_EQ(button(b::ZoomIn).savedState, c.zoomIn) << c.from;
    EXPECT_EQ(state(b::ZoomOut), c.zoomOut) << c.from;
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
  common::SetButtonState(program().buttons.alm4Buttons[b::ZoomIn], common::kButtonDisabled);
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
