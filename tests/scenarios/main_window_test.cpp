#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"
#include "scenarios/scenario_editor.h"

#include <gtest/gtest.h>

#include "gfx/bmp_writer.h"
#include "scenarios/list_chooser.h"
#include "scenarios/scenario_format.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

namespace f1 = scenarios::form1_buttons;

std::string Scenario(const std::string& description) {
  std::string file(kScenarioHeaderSize, '\0');
  const auto picture = gfx::EncodeBmp24(gfx::Bitmap(8, 6, {0, 0, 250, 255}));
  const ScenarioHeader h = HeaderFor(description.size(), 4, 2);
  WriteHeader(h, std::span(reinterpret_cast<std::uint8_t*>(file.data()), kScenarioHeaderSize));
  return file + description + "FLT!" + "WX" + std::string(picture.begin(), picture.end());
}

class MainWindow : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put("C:\\FS2000\\Pilots\\Calm.WX", "calm");
    put("C:\\FS2000\\Pilots\\Hop.FLT", "hop");
    put("C:\\Aerolume\\Images\\Test.bmp", std::string(reinterpret_cast<const char*>(gfx::EncodeBmp24(gfx::Bitmap(4, 4, {9, 9, 9, 255})).data()), 70));
  }
  void start() { ASSERT_TRUE(runMain()); }
  Form1& main() { return app().form1(); }
  short state(std::size_t button) { return app().form1Buttons[button].state; }
  void chooseWeather() {
    platform().onModal("Form2", [this](ui::Form& f) {
      auto& chooser = static_cast<Form2&>(f);
      platform().click(chooser.List1, 0);
      platform().click(chooser.ok2PIC);
    });
    platform().click(main().selwxPIC);
  }
  void answerQuestion(bool ok) {
    platform().onModal("Form6", [this, ok](ui::Form& f) {
      platform().click(headless::FindControl(f, ok ? "MsgOKPIC" : "MsgCancelPIC"));
    });
  }
};

TEST_F(MainWindow, AnEmptyLibraryLeavesModifyAndFlyDisabled) {
  platform().deleteFile("C:\\Aerolume\\Scenarios");
  start();
  EXPECT_TRUE(main().scnLIST.items().empty());
  EXPECT_EQ(state(f1::modscn), 0);
  EXPECT_EQ(state(f1::fly), 0);
  EXPECT_EQ(main().scninfoLABEL.caption(), "Scenario information");
  EXPECT_EQ(app().mainWindow.scenarioFltName, "Select a flight");
}

TEST_F(MainWindow, SelectingAScenarioPreviewsItAndSelectsFlyScenario) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn patrol"));
  put("C:\\Aerolume\\Scenarios\\beta.scn", Scenario("Beta"));
  start();
  EXPECT_EQ(main().scnLIST.items(), (std::vector<std::string>{"Alpha", "beta"}));
  platform().click(main().scnLIST, 0);
  EXPECT_EQ(main().scninfoLABEL.caption(), "Dawn patrol");
  EXPECT_EQ(main().scnpicPIC.image().at(0, 0), (gfx::Pixel{0, 0, 250, 255}));
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Scenario);
  EXPECT_EQ(app().mainWindow.selectedScenarioFile, "Alpha.scn");
  EXPECT_EQ(app().mainWindow.scenarioFltName, "Alpha.FLT");
  EXPECT_EQ(state(f1::fly), 1);
  EXPECT_EQ(state(f1::modscn), 1);
}

TEST_F(MainWindow, AScenarioNamedOnlyDotScnIsAnEmptyEntry) {
  put("C:\\Aerolume\\Scenarios\\.scn", Scenario("none"));
  start();
  ASSERT_EQ(main().scnLIST.items(), std::vector<std::string>{""});
  platform().click(main().scnLIST, 0);
  EXPECT_EQ(app().mainWindow.scenarioFltName, ".FLT");
  EXPECT_EQ(app().mainWindow.scenarioWxName, ".WX");
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
  EXPECT_EQ(state(f1::fly), 0);
}

// An empty line chosen after another scenario shows no preview, but Modify opens the empty line.
TEST_F(MainWindow, ModifyOpensTheLineChosenLast) {
  put("C:\\Aerolume\\Scenarios\\.scn", Scenario("none"));
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  start();
  ASSERT_EQ(main().scnLIST.items(), (std::vector<std::string>{"", "Alpha"}));
  platform().click(main().scnLIST, 1);
  platform().click(main().scnLIST, 0);
  platform().click(main().modscnPIC);
  EXPECT_EQ(app().form3().Label1.caption(), ".FLT");
  EXPECT_EQ(app().form3().Text2.text(), "");
}

// The chosen files are the main window's state; what the chooser delivers while the window is hidden
// is what it shows when it comes back.
TEST_F(MainWindow, FilesChosenWhileTheWindowIsHiddenShowWhenItComesBack) {
  start();
  main().hide();
  platform().onModal("Form2", [this](ui::Form& f) {
    auto& chooser = static_cast<Form2&>(f);
    platform().click(chooser.List1, 0);
    platform().click(chooser.ok2PIC);
  });
  platform().runEvent([this] { OpenChooserForFiles(app(), ListMode::Weather); });
  main().show();
  EXPECT_EQ(app().mainWindow.chosenWeather, "Calm.WX");
  EXPECT_EQ(main().wxnameLABEL.caption(), "Calm.WX");
  EXPECT_TRUE(main().wxnameLABEL.enabled());
  EXPECT_EQ(main().fltnameLABEL.caption(), "Select a flight");
}

TEST_F(MainWindow, ChoosingWeatherAfterAScenarioLeavesTheScenario) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  start();
  platform().click(main().scnLIST, 0);
  chooseWeather();
  EXPECT_EQ(main().scnLIST.listIndex(), -1);
  EXPECT_EQ(state(f1::modscn), 0);
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
  std::string message;
  platform().onModal("Form6", [&](ui::Form& f) {
    message = headless::FindControl<ui::Label>(f, "Label1").caption();
    platform().click(headless::FindControl(f, "MsgOKPIC"));
  });
  platform().click(main().flyPIC);
  EXPECT_EQ(message, "Please select both a Flight and Weather file before continuing");
}

TEST_F(MainWindow, SelectingAScenarioAfterWeatherPutsTheLabelsBack) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  start();
  chooseWeather();
  platform().click(main().scnLIST, 0);
  EXPECT_EQ(main().scnLIST.listIndex(), 0);
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Scenario);
  EXPECT_EQ(main().wxnameLABEL.caption(), "Select a weather file");
  EXPECT_FALSE(main().wxnameLABEL.enabled());
}

TEST_F(MainWindow, TheDKeyDeletesAfterTheQuestion) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  put("C:\\Aerolume\\Scenarios\\Beta.scn", Scenario("B"));
  start();
  platform().click(main().scnLIST, 0);
  answerQuestion(false);
  platform().pressKey(main().scnLIST, 'D', 'd');
  EXPECT_TRUE(exists("C:\\Aerolume\\Scenarios\\Alpha.scn"));
  EXPECT_EQ(main().scnLIST.listIndex(), 0);

  answerQuestion(true);
  platform().pressKey(main().scnLIST, 'D', 'D');
  EXPECT_FALSE(exists("C:\\Aerolume\\Scenarios\\Alpha.scn"));
  EXPECT_EQ(main().scnLIST.items(), std::vector<std::string>{"Beta"});
  EXPECT_EQ(main().scnLIST.listIndex(), -1);
  EXPECT_EQ(main().scninfoLABEL.caption(), "Scenario Information");
  EXPECT_EQ(state(f1::modscn), 0);
  EXPECT_EQ(state(f1::fly), 1) << "Fly stays as it was";
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
}

TEST_F(MainWindow, OtherKeysAndNoSelectionAskNothing) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  start();
  platform().pressKey(main().scnLIST, 'D', 'd');
  platform().click(main().scnLIST, 0);
  platform().pressKey(main().scnLIST, 'X', 'x');
  EXPECT_TRUE(exists("C:\\Aerolume\\Scenarios\\Alpha.scn"));
}

TEST_F(MainWindow, AFailedDeletionIsReportedAndChangesNothing) {
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  ASSERT_TRUE(platform().files().setReadOnly("C:\\Aerolume\\Scenarios\\Alpha.scn", true));
  start();
  platform().click(main().scnLIST, 0);
  answerQuestion(true);
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  platform().pressKey(main().scnLIST, 'D', 'd');
  EXPECT_TRUE(exists("C:\\Aerolume\\Scenarios\\Alpha.scn"));
  EXPECT_EQ(main().scnLIST.listIndex(), 0);
  EXPECT_EQ(platform().records().messageBoxes.size(), 1u);
}

TEST_F(MainWindow, TheRightButtonForgetsTheChosenFiles) {
  start();
  chooseWeather();
  platform().mouseUp(main().scnLIST, ui::kRightButton, 10, 10);
  EXPECT_EQ(main().wxnameLABEL.caption(), "Select a weather file");
  EXPECT_FALSE(main().wxnameLABEL.enabled());
  EXPECT_EQ(app().mainWindow.flyMode, FlyMode::Selection);
}

TEST_F(MainWindow, DraggingWithTheLeftButtonMovesTheWindowAndOtherButtonsDoNot) {
  start();
  const double left = main().left();
  platform().mouseDown(main().alm1BG, ui::kRightButton, 100, 100);
  platform().mouseMove(main().alm1BG, 400, 300, ui::kRightButton);
  platform().mouseUp(main().alm1BG, ui::kRightButton, 400, 300);
  EXPECT_EQ(main().left(), left);
  platform().mouseDown(main().alm1BG, ui::kLeftButton, 100, 100);
  platform().mouseMove(main().alm1BG, 400, 300, ui::kLeftButton);
  EXPECT_EQ(main().left(), left + 300);
}

TEST_F(MainWindow, HoverGroupsShowOneButtonUnderThePointer) {
  start();
  platform().mouseMove(main().cancel1PIC, 5, 5);
  EXPECT_EQ(state(f1::cancel1), 2);
  platform().mouseMove(main().help1PIC, 5, 5);
  EXPECT_EQ(state(f1::cancel1), 1);
  EXPECT_EQ(state(f1::help1), 2);
  platform().mouseMove(main().alm1BG, 5, 5);
  EXPECT_EQ(state(f1::help1), 1);
  EXPECT_EQ(app().form1Buttons[f1::help1].picturePath, "C:\\Aerolume\\Images\\help1_e.bmp");
}

TEST_F(MainWindow, HelpAndTheMinimiseSpot) {
  start();
  platform().click(main().help1PIC);
  EXPECT_EQ(platform().records().helpTargets.back(), "C:\\Aerolume\\aerolume.chm");
  platform().click(main().Label1);
  EXPECT_TRUE(main().minimized());
  EXPECT_EQ(platform().records().sounds.size(), 2u);
}

TEST_F(MainWindow, ClosingTheWindowFromTheTaskBarRestoresTheSituation) {
  start();
  platform().requestClose(main());
  EXPECT_TRUE(platform().ended());
  EXPECT_EQ(ini(testing::kSimConfig, "PREFS", "SITUATION"), "Flights\\Demo");
}

TEST_F(MainWindow, CombatFlightSimulatorModeOnlyTellsOfTheMissingFeatures) {
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("C:\\FS2000\\cfs2.exe", "MZ");
  put("C:\\Aerolume\\Scenarios\\Alpha.scn", Scenario("Dawn"));
  start();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&main().newscnPIC, &main().modscnPIC, &main().quickfltPIC}) {
    platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
    platform().click(*c);
  }
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  platform().doubleClick(main().scnLIST, 0);
  ASSERT_EQ(platform().records().messageBoxes.size(), 4u);
  EXPECT_EQ(platform().records().messageBoxes[0].text, "This feature is not yet available for Combat Flight Simulator 2.");
  EXPECT_FALSE(app().form3().isVisible()) << "the editor is loaded at start-up, never shown";
  EXPECT_TRUE(platform().records().sounds.empty());
}

}  // namespace
}  // namespace alm::scenarios
