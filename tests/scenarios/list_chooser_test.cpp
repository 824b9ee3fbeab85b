#include "scenarios/list_chooser.h"

#include <gtest/gtest.h>

#include "scenarios/list_chooser_buttons.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

namespace f1 = scenarios::form1_buttons;
namespace f2 = scenarios::form2_buttons;

class ListChooser : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    for (const char* name : {"b.FLT", "A.flt", "c.flt", "weather.WX"}) put(std::string("C:\\FS2000\\Pilots\\") + name, "x");
    platform().files().makeFolder("C:\\FS2000\\Pilots\\folder.flt");
    put("C:\\FS2000\\Pilots\\secret.flt", "x");
    platform().setAttributes("C:\\FS2000\\Pilots\\secret.flt", true, false);
    ASSERT_TRUE(runMain());
  }
  Form1& main() { return app().form1(); }
  Form2& chooser() { return app().form2(); }
  // Opens the chooser from the main window and lets the user act while it is up.
  void selectFlight(std::function<void(Form2&)> user) {
    platform().onModal("Form2", [user](ui::Form& f) { user(static_cast<Form2&>(f)); });
    platform().click(main().selfltPIC);
  }
};

TEST_F(ListChooser, ListsTheFlightFilesSortedWithoutRegardToCase) {
  std::vector<std::string> seen;
  selectFlight([&](Form2& c) {
    seen = c.List1.items();
    platform().click(c.cancel2PIC);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"A.flt", "b.FLT", "c.flt"}));
  EXPECT_EQ(app().chooser.listMode, ListMode::Flight);
}

// The chooser keeps no lines of an earlier opening: each opening lists what its mode finds then,
// also after the folder changed while the chooser was hidden.
TEST_F(ListChooser, EachOpeningListsWhatItsModeFindsThen) {
  std::vector<std::string> weather;
  std::vector<std::string> flightsAgain;
  selectFlight([&](Form2& c) { platform().click(c.cancel2PIC); });
  put("C:\\FS2000\\Pilots\\ab.flt", "x");
  platform().onModal("Form2", [&](ui::Form& f) {
    weather = static_cast<Form2&>(f).List1.items();
    platform().click(static_cast<Form2&>(f).cancel2PIC);
  });
  platform().click(main().selwxPIC);
  selectFlight([&](Form2& c) {
    flightsAgain = c.List1.items();
    platform().click(c.cancel2PIC);
  });
  EXPECT_EQ(weather, std::vector<std::string>{"weather.WX"});
  EXPECT_EQ(flightsAgain, (std::vector<std::string>{"A.flt", "ab.flt", "b.FLT", "c.flt"}));
  EXPECT_EQ(app().chooser.lines, flightsAgain);
}

TEST_F(ListChooser, OkIsDisabledUntilALineIsClickedInTheFirstUse) {
  selectFlight([&](Form2& c) {
    platform().click(c.ok2PIC);
    EXPECT_TRUE(c.isVisible()) << "a click on the disabled OK changes nothing";
    EXPECT_TRUE(platform().records().sounds.size() == 1u) << "only the select button's click sounded";
    platform().click(c.List1, 1);
    EXPECT_EQ(app().form2Buttons[f2::ok2].state, 1);
    platform().click(c.ok2PIC);
  });
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_EQ(main().fltnameLABEL.caption(), "b.FLT");
  EXPECT_TRUE(main().fltnameLABEL.enabled());
  EXPECT_EQ(app().form1Buttons[f1::fly].state, 1);
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
  EXPECT_TRUE(app().quickFlight.readiness.aircraft);
}

TEST_F(ListChooser, ALaterUseShowsOkEnabledButAnEmptySelectionDeliversNothing) {
  selectFlight([&](Form2& c) {
    platform().click(c.List1, 0);
    platform().click(c.ok2PIC);
  });
  selectFlight([&](Form2& c) {
    EXPECT_EQ(app().form2Buttons[f2::ok2].state, 1);
    const auto sounds = platform().records().sounds.size();
    platform().click(c.ok2PIC);
    EXPECT_EQ(platform().records().sounds.size(), sounds + 1);
    EXPECT_TRUE(c.isVisible());
    platform().click(c.cancel2PIC);
  });
  EXPECT_EQ(main().fltnameLABEL.caption(), "A.flt");
}

TEST_F(ListChooser, DoubleClickOnALineDelivers) {
  selectFlight([&](Form2& c) { platform().doubleClick(c.List1, 2); });
  EXPECT_EQ(main().fltnameLABEL.caption(), "c.flt");
}

TEST_F(ListChooser, WeatherGoesIntoTheWeatherLabel) {
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& c = static_cast<Form2&>(f);
    EXPECT_EQ(c.List1.items(), std::vector<std::string>{"weather.WX"});
    platform().click(c.List1, 0);
    platform().click(c.ok2PIC);
  });
  platform().click(main().selwxPIC);
  EXPECT_EQ(main().wxnameLABEL.caption(), "weather.WX");
  EXPECT_EQ(app().chooser.listMode, ListMode::Weather);
}

TEST_F(ListChooser, CancelInAircraftReqKeepsTheRequiredAircraft) {
  app().chooser.requiredAircraft = "Old Choice";
  app().chooser.chooserAccepted = true;
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& c = static_cast<Form2&>(f);
    EXPECT_EQ(c.List1.items(), app().aircraft.aircraftTitles);
    platform().click(c.cancel2PIC);
  });
  platform().runEvent([this] { OpenChooserForAircraft(app(), ListMode::RequiredAircraft); });
  EXPECT_FALSE(app().chooser.chooserAccepted);
  EXPECT_EQ(app().chooser.requiredAircraft, "Old Choice");
}

TEST_F(ListChooser, AnEmptyAircraftLineKeepsTheChooserOpen) {
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& c = static_cast<Form2&>(f);
    c.List1.addItem("");
    platform().click(c.List1, 0);
    platform().click(c.ok2PIC);
    EXPECT_TRUE(c.isVisible());
    platform().click(c.List1, 1);
    platform().click(c.ok2PIC);
  });
  platform().runEvent([this] { OpenChooserForAircraft(app(), ListMode::RequiredAircraft); });
  EXPECT_EQ(app().chooser.requiredAircraft, app().aircraft.aircraftTitles[0]);
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
  EXPECT_TRUE(app().quickFlight.readiness.aircraft);
}

TEST_F(ListChooser, HelpOpensTheSelectionTopic) {
  selectFlight([&](Form2& c) {
    platform().click(c.help2PIC);
    platform().click(c.cancel2PIC);
  });
  EXPECT_EQ(platform().records().helpTargets.back(), "C:\\Aerolume\\aerolume.chm::/Selection.htm");
}

TEST_F(ListChooser, ChoosingAFlightLeavesFlyScenarioMode) {
  app().mainWindow.flyMode = FlyMode::Scenario;
  common::SetButtonState(app().form1Buttons[f1::modscn], 1);
  selectFlight([&](Form2& c) {
    platform().click(c.List1, 0);
    platform().click(c.ok2PIC);
  });
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
  EXPECT_EQ(app().form1Buttons[f1::modscn].state, 0);
  EXPECT_EQ(main().scnLIST.listIndex(), -1);
}

}  // namespace
}  // namespace alm::scenarios
