// The airport map and the read-out as the user sees them, against golden pictures in
// tests/quickflight/data (ALM_UPDATE_GOLDENS=1 writes them anew; look at them before committing).
#include <gtest/gtest.h>

#include <string>

#include "quickflight/map/airport_map.h"
#include "quickflight/window/quick_flight_context.h"
#include "support/golden_image.h"
#include "tests/quickflight/airport_map_fixture.h"

namespace alm::quickflight {
namespace {

// The drawing is exact arithmetic and the program's own glyphs; the tolerance absorbs a compiler's
// last-bit difference in a projected point.
constexpr testing::GoldenTolerance kTolerance{.perChannel = 8, .maxDifferingPixels = 40};

std::string Golden(const std::string& name) { return std::string(ALM_QUICKFLIGHT_TEST_DATA_DIR) + "/" + name; }

class AirportMapPictures : public testing::AirportMapFixture {};

TEST_F(AirportMapPictures, TheMapAroundTheFixtureAirportAtThreeRanges) {
  setFixtureAirport();
  program().compass.quickFlightHeading = 225;
  for (float range : {5.0F, 20.0F, 160.0F}) {
    useRange(range);
    DrawAircraftOnMap(program(), window(), 150, 230);
    const std::string name = "airport_map_" + std::to_string(static_cast<int>(range)) + "nm.png";
    EXPECT_TRUE(testing::MatchesGolden(mapBitmap(), Golden(name), kTolerance));
  }
}

// The window as the screen shows it after a drag south-west: the icon over the map, the
// read-out below it.
TEST_F(AirportMapPictures, TheReadOutAndTheIconAfterAPick) {
  setFixtureAirport();
  ASSERT_TRUE(dragOnMap(188, 188, 150, 230));
  const gfx::Bitmap screen = this->screen();
  const gfx::PixelRect map = window().aptmap.pixelRect();
  const gfx::PixelRect readOut = window().infoTEXT.pixelRect();
  EXPECT_TRUE(testing::MatchesGolden(testing::Cropped(screen, map.left, map.top, map.width, readOut.top + readOut.height - map.top),
                                     Golden("airport_map_pick.png"), kTolerance));
}

}  // namespace
}  // namespace alm::quickflight
