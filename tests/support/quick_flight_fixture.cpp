#include "support/quick_flight_fixture.h"

#include "common/ini_files.h"
#include "platform/headless/form_renderer.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_settings.h"
#include "scenarios/main_window.h"

namespace alm::testing {

void QuickFlightFixture::saveChoices(const quickflight::SavedQuickFlight& saved) {
  const std::pair<const char*, const std::string*> keys[] = {
      {"Time", &saved.time},           {"Season", &saved.season},     {"AircraftType", &saved.aircraftType},
      {"AircraftName", &saved.aircraftName}, {"Altitude", &saved.altitude}, {"Heading", &saved.heading},
      {"Airspeed", &saved.airspeed},
  };
  for (const auto& [key, value] : keys) {
    if (value->empty()) continue;
    ASSERT_TRUE(common::WriteIniPlain(platform(), quickflight::kQuickFlightSection, key, *value, kSettingsFile));
  }
}

void QuickFlightFixture::installAircraft(const std::string& folder, const std::string& title) {
  put(std::string(kSimFolder) + "\\aircraft\\" + folder + "\\aircraft.cfg", "[fltsim.0]\r\ntitle=" + title + "\r\n");
}

void QuickFlightFixture::start() {
  installSimulator();
  // Beside any saved choices already written.
  ASSERT_TRUE(common::WriteIniPlain(platform(), "MAIN", "FltSimPath", kSimFolder, kSettingsFile));
  ASSERT_TRUE(common::WriteIniPlain(platform(), "MAIN", "CloudBackUp", "1", kSettingsFile));
  prepareData();
  ASSERT_TRUE(runMain()) << "the program ended during start-up";
  afterStartUp();
}

void QuickFlightFixture::open() {
  if (!app().form1Loaded()) start();
  ASSERT_TRUE(platform().click(app().form1().quickfltPIC));
}

quickflight::Alm4& QuickFlightFixture::window() { return app().alm4(); }

bool QuickFlightFixture::click(ui::Control& control) { return platform().click(control); }

bool QuickFlightFixture::choose(ui::ComboBox& list, const std::string& item) {
  for (int i = 0; i < list.listCount(); ++i) {
    if (list.item(i) == item) return platform().click(list, i);
  }
  ADD_FAILURE() << list.name() << " has no item " << item;
  return false;
}

bool QuickFlightFixture::type(ui::TextBox& box, std::string_view text) {
  if (!platform().focus(box)) return false;
  return platform().typeText(box, text);
}

bool QuickFlightFixture::leave(ui::TextBox& box) {
  if (!box.hasFocus()) return false;
  return platform().focus(window().BgPIC);
}

bool QuickFlightFixture::hover(ui::PictureBox& button) { return platform().mouseMove(button, 1, 1); }

bool QuickFlightFixture::moveOverBackground(double x, double y, int buttons) {
  return platform().mouseMove(window().BgPIC, x, y, buttons);
}

bool QuickFlightFixture::pressOnBackground(int button, double x, double y) {
  return platform().mouseDown(window().BgPIC, button, x, y);
}

bool QuickFlightFixture::releaseOnBackground(int button, double x, double y) {
  return platform().mouseUp(window().BgPIC, button, x, y);
}

bool QuickFlightFixture::dragOnMap(double fromX, double fromY, double toX, double toY) {
  ui::PictureBox& map = window().aptmap;
  return platform().mouseDown(map, ui::kLeftButton, fromX, fromY) &&
         platform().mouseMove(map, toX, toY, ui::kLeftButton) && platform().mouseUp(map, ui::kLeftButton, toX, toY);
}

bool QuickFlightFixture::moveOnMap(double x, double y, int buttons) {
  return platform().mouseMove(window().aptmap, x, y, buttons);
}

bool QuickFlightFixture::rightClickOnMap(double x, double y) {
  ui::PictureBox& map = window().aptmap;
  return platform().mouseDown(map, ui::kRightButton, x, y) && platform().mouseUp(map, ui::kRightButton, x, y);
}

bool QuickFlightFixture::dragNeedle(ui::PictureBox& dial, double x, double y) {
  return platform().mouseMove(dial, x, y, ui::kLeftButton);
}

const common::PictureButtonRecord& QuickFlightFixture::button(std::size_t alm4Button) {
  return app().alm4Buttons[alm4Button];
}

std::string QuickFlightFixture::shownPicture(std::size_t alm4Button) {
  const std::string& path = button(alm4Button).picturePath;
  return path.substr(path.find_last_of('\\') + 1);
}

gfx::Bitmap QuickFlightFixture::screen() { return headless::RenderForm(window()); }

}  // namespace alm::testing
