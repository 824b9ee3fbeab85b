#include "scenarios/fly_procedures.h"

#include <gtest/gtest.h>

#include "common/ini_files.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_format.h"
#include "simulator/simulator_handover.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

namespace f1 = scenarios::form1_buttons;

constexpr char kHandOverFlight[] = "C:\\FS2000\\Pilots\\Aerolume.FLT";
constexpr char kHandOverWeather[] = "C:\\FS2000\\Pilots\\Aerolume.WX";

std::string Scenario(const std::string& description, const std::string& flight, const std::string& weather,
                     const std::string& picture) {
  std::string file(kScenarioHeaderSize, '\0');
  const ScenarioHeader h = HeaderFor(description.size(), flight.size(), weather.size());
  WriteHeader(h, std::span(reinterpret_cast<std::uint8_t*>(file.data()), kScenarioHeaderSize));
  return file + description + flight + weather + picture;
}

class Fly : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put("C:\\FS2000\\Pilots\\Hop.FLT", "[MAIN]\r\nTitle=Hop\r\n");
    put("C:\\FS2000\\Pilots\\Calm.WX", "calm weather");
  }
  void start() { ASSERT_TRUE(runMain()); }
  Form1& main() { return app().form1(); }
  void chooseFlightAndWeather() {
    app().mainWindow.chosenFlight = "Hop.FLT";
    app().mainWindow.chosenWeather = "Calm.WX";
    main().showChosenFiles();
    common::SetButtonState(app().form1Buttons[f1::fly], 1);
  }
  void clickFly() { platform().click(main().flyPIC); }
  const std::vector<headless::SentKeys>& keys() { return platform().records().keys; }
};

TEST_F(Fly, NoSimulatorRunningStartsItWithTheChosenFiles) {
  start();
  chooseFlightAndWeather();
  clickFly();
  EXPECT_EQ(text(kHandOverFlight), "[MAIN]\r\nTitle=Hop\r\n");
  EXPECT_EQ(text(kHandOverWeather), "calm weather");
  ASSERT_EQ(platform().records().shellOpens.size(), 1u);
  EXPECT_EQ(platform().records().shellOpens[0].file, "C:\\FS2000\\fs2000.exe");
  EXPECT_EQ(platform().records().shellOpens[0].workingFolder, "C:\\FS2000");
  EXPECT_TRUE(app().handOver.simStartedHere);
}

// The hand-over files are replaced whole: one the user made hidden takes the new flight and stays
// hidden, and one that cannot be written keeps the previous flight whole instead of half a copy.
TEST_F(Fly, TheHandOverFilesAreReplacedWholeOrNotAtAll) {
  put(kHandOverFlight, "[MAIN]\r\nTitle=Previous\r\n");
  put(kHandOverWeather, "previous weather");
  ASSERT_TRUE(platform().setAttributes(kHandOverFlight, true, false));
  start();
  chooseFlightAndWeather();
  clickFly();
  EXPECT_EQ(text(kHandOverFlight), "[MAIN]\r\nTitle=Hop\r\n");
  bool hidden = false;
  for (const auto& e : platform().listFolder(kHandOverFlight)) hidden = e.isHidden;
  EXPECT_TRUE(hidden);

  put("C:\\FS2000\\Pilots\\Hop.FLT", "[MAIN]\r\nTitle=Changed\r\n");
  platform().refuseWrite = [](const std::string& path) { return path.find("Aerolume.FLT") != std::string::npos; };
  clickFly();
  EXPECT_EQ(text(kHandOverFlight), "[MAIN]\r\nTitle=Hop\r\n");
}

TEST_F(Fly, ASimulatorStartedHereReceivesTheReloadKeysTwoSecondsLater) {
  start();
  chooseFlightAndWeather();
  clickFly();
  const auto window = platform().addForeignWindow("FS98MAIN");
  const auto before = platform().monotonicMillis();
  clickFly();
  EXPECT_EQ(platform().records().shellOpens.size(), 1u) << "not started again";
  ASSERT_EQ(keys().size(), 1u);
  EXPECT_EQ(keys()[0].keys, "^;");
  EXPECT_EQ(keys()[0].window, window);
  EXPECT_GE(platform().monotonicMillis() - before, 2000u);
  EXPECT_FALSE(platform().records().restoreCalls.empty());
}

TEST_F(Fly, ASimulatorRunningAtStartGetsTheMessageThenAltFF) {
  platform().addForeignWindow("FS98MAIN");
  start();
  chooseFlightAndWeather();
  std::string message;
  platform().onModal("Form6", [&](ui::Form& f) {
    message = headless::FindControl<ui::Label>(f, "Label1").caption();
    EXPECT_TRUE(keys().empty()) << "the keys come after the message";
    platform().click(headless::FindControl(f, "MsgOKPIC"));
  });
  clickFly();
  EXPECT_EQ(message,
            "Aerolume 2000 is unable to automatically start your flight.  Please select the Aerolume Flight from your "
            "Flight Simulator 2000 Select Flight menu.");
  ASSERT_EQ(keys().size(), 1u);
  EXPECT_EQ(keys()[0].keys, "%ff");
}

TEST_F(Fly, ASimulatorTheUserStartedLaterIsLeftAlone) {
  start();
  chooseFlightAndWeather();
  platform().addForeignWindow("FS98MAIN");
  clickFly();
  EXPECT_TRUE(keys().empty());
  EXPECT_TRUE(platform().records().shellOpens.empty());
  EXPECT_FALSE(exists(kHandOverFlight)) << "the case None copies nothing";
}

TEST_F(Fly, OnlyTheFlightChosenAsksForBoth) {
  start();
  app().mainWindow.chosenFlight = "Hop.FLT";
  main().showChosenFiles();
  common::SetButtonState(app().form1Buttons[f1::fly], 1);
  std::string message;
  platform().onModal("Form6", [&](ui::Form& f) {
    message = headless::FindControl<ui::Label>(f, "Label1").caption();
    platform().click(headless::FindControl(f, "MsgOKPIC"));
  });
  clickFly();
  EXPECT_EQ(message, "Please select both a Flight and Weather file before continuing");
  EXPECT_FALSE(exists(kHandOverFlight));
  EXPECT_TRUE(platform().records().shellOpens.empty());
}

class FlyScenarioTest : public Fly {
 protected:
  void scenario(const std::string& name, const std::string& aircraft, const std::string& description = "A hop") {
    put("C:\\Aerolume\\Scenarios\\" + name + ".scn",
        Scenario(description, "[MAIN]\r\nTitle=Old\r\n[PLANE]\r\nAIRCRAFT=" + aircraft + "\r\n", "wx bytes", "BM"));
  }
  void select(int index) { platform().click(main().scnLIST, index); }
};

TEST_F(FlyScenarioTest, TheScenarioIsCutIntoTheHandOverFilesWithTitleAndDescription) {
  scenario("Alpha", "Cessna Skylane 182S", "Over the hills, at dawn");
  start();
  select(0);
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Scenario);
  clickFly();
  EXPECT_EQ(text(kHandOverWeather), "wx bytes");
  EXPECT_EQ(ini(kHandOverFlight, "MAIN", "Title"), "Aerolume");
  EXPECT_EQ(ini(kHandOverFlight, "MAIN", "Description"), "Over the hills. at dawn");
  EXPECT_EQ(main().scninfoLABEL.caption(), "Over the hills, at dawn") << "the window shows the description as it is";
  EXPECT_EQ(platform().records().shellOpens.size(), 1u);
}

TEST_F(FlyScenarioTest, TheFixedCessnasNeedNoChooserInAnyCase) {
  scenario("Alpha", "CESSNA SKYLANE 182S IFR");
  start();
  select(0);
  clickFly();
  EXPECT_EQ(platform().records().shellOpens.size(), 1u);
}

TEST_F(FlyScenarioTest, AMissingAircraftIsChosenInTheChooser) {
  put("C:\\FS2000\\aircraft\\b737\\aircraft.cfg", "[fltsim.0]\r\ntitle=Boeing 737-400\r\n");
  scenario("Alpha", "Concorde");
  start();
  select(0);
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& chooser = static_cast<Form2&>(f);
    EXPECT_EQ(app().chooser.listMode, ListMode::RequiredAircraft);
    platform().click(chooser.List1, 0);
    platform().click(chooser.ok2PIC);
  });
  clickFly();
  EXPECT_EQ(ini(kHandOverFlight, "PLANE", "AIRCRAFT"), "Boeing 737-400");
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection) << "the chooser's OK returns the main window to the chosen files";
  EXPECT_EQ(platform().records().shellOpens.size(), 1u);
}

TEST_F(FlyScenarioTest, CancellingTheChooserHandsNothingOver) {
  scenario("Alpha", "Concorde");
  start();
  select(0);
  platform().onModal("Form2", [this](ui::Form& f) { platform().click(static_cast<Form2&>(f).cancel2PIC); });
  clickFly();
  EXPECT_EQ(ini(kHandOverFlight, "MAIN", "Title"), "Old") << "the parts are written, the keys are not";
  EXPECT_EQ(text(kHandOverWeather), "wx bytes");
  EXPECT_TRUE(platform().records().shellOpens.empty());
}

TEST_F(FlyScenarioTest, AnUnreadableScenarioIsNotFlown) {
  put("C:\\Aerolume\\Scenarios\\Broken.scn", std::string("\x20\x00\x00\x00\x10\x00\x00\x00\x30\x00\x00\x00", 12));
  start();
  select(0);
  clickFly();
  EXPECT_FALSE(exists(kHandOverFlight));
  EXPECT_TRUE(platform().records().shellOpens.empty());
}

TEST_F(Fly, ACombatFlightSimulatorFlyStartsItAndEndsAtOnce) {
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("C:\\FS2000\\cfs2.exe", "MZ");
  put("C:\\FS2000\\cfs2.cfg", "[PREFS]\r\nSITUATION=Missions\\One\r\n");
  start();
  EXPECT_EQ(app().form1Buttons[f1::fly].state, 1);
  clickFly();
  EXPECT_TRUE(platform().ended());
  ASSERT_EQ(platform().records().shellOpens.size(), 1u);
  EXPECT_EQ(platform().records().shellOpens[0].file, "C:\\FS2000\\cfs2.exe");
  EXPECT_TRUE(platform().records().sounds.empty());
  EXPECT_EQ(ini("C:\\FS2000\\cfs2.cfg", "PREFS", "SITUATION"), "Pilots\\Aerolume") << "left for the next start";
}

}  // namespace
}  // namespace alm::scenarios
