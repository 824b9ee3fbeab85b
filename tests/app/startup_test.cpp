#include "app/main.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/message_window.h"
#include "quickflight/window/quick_flight_window.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "support/program_fixture.h"

namespace alm::app {
namespace {

using testing::kSettingsFile;

constexpr char kFsRegistryKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";
constexpr char kCfsRegistryKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0";

class Startup : public testing::ProgramFixture {};

TEST_F(Startup, OnlyAFirstLineOfExactlyOneSelectsCombatFlightSimulator) {
  struct Case {
    const char* content;
    bool cfs2;
  };
  for (Case c : {Case{"1\r\n", true}, Case{"1", true}, Case{"0\r\n", false}, Case{"2\r\n", false},
                 Case{" 1\r\n", false}, Case{"", false}, Case{"10\r\n", false}}) {
    restart();
    put("C:\\Aerolume\\sim.cfg", c.content);
    installSimulator();
    put("C:\\FS2000\\cfs2.exe", "MZ");
    pointSettingsAtSimulator();
    ASSERT_TRUE(runMain()) << c.content;
    EXPECT_EQ(app().product.useCfs2, c.cfs2) << "sim.cfg holding \"" << c.content << "\"";
  }
}

TEST_F(Startup, AFolderThatProvesAsksNothingAndShowsTheMainWindow) {
  installSimulator();
  pointSettingsAtSimulator();
  platform().setRegistryText(kFsRegistryKey, "Path", "D:\\Elsewhere");
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().simulator.simFolder, testing::kSimFolder);
  EXPECT_TRUE(app().form1().isVisible());
  EXPECT_TRUE(platform().isShown(app().form1()));
  EXPECT_FALSE(app().form6().isVisible());
  EXPECT_EQ(app().quickFlight.markerX, -100);
  EXPECT_EQ(app().quickFlight.markerY, -100);
}

// Each window's load reads its first picture, so the reads tell the order of the loads.
TEST_F(Startup, TheScenarioEditorIsLoadedHiddenAfterTheMainWindowAndTheChooser) {
  installSimulator();
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(app().form3Loaded());
  EXPECT_FALSE(app().form3().isVisible());
  const auto& reads = platform().records().fileReads;
  auto firstRead = [&reads](const std::string& picture) {
    return std::find(reads.begin(), reads.end(), "C:\\Aerolume\\Images\\" + picture) - reads.begin();
  };
  EXPECT_LT(firstRead("alm1BG.bmp"), firstRead("selpic_e.bmp")) << "Form1 before Form3";
  EXPECT_LT(firstRead("popok_d.bmp"), firstRead("selpic_e.bmp")) << "Form2 before Form3";
  EXPECT_LT(firstRead("selpic_e.bmp"), static_cast<long>(reads.size()));
}

// The quick flight's saved choices are read after the redirect, just before the databases, and the
// quick-flight window loads after both.
TEST_F(Startup, TheSavedQuickFlightComesAfterTheRedirectAndBeforeTheDatabases) {
  installSimulator();
  pointSettingsAtSimulator();
  constexpr std::size_t kOneAirport = 64;
  put("C:\\Aerolume\\Data\\ALM_APT.bin", std::string(kOneAirport, '\0'));
  ASSERT_TRUE(runMain());
  const auto& reads = platform().records().fileReads;
  auto first = [&reads](const std::string& path) { return std::find(reads.begin(), reads.end(), path) - reads.begin(); };
  const auto airports = first("C:\\Aerolume\\Data\\ALM_APT.bin");
  ASSERT_LT(airports, static_cast<long>(reads.size()));
  constexpr long kSavedKeys = 7;
  ASSERT_GE(airports, kSavedKeys);
  for (long i = airports - kSavedKeys; i < airports; ++i) EXPECT_EQ(reads[i], kSettingsFile) << i;
  const auto redirect = std::find(reads.rbegin(), reads.rend(), testing::kSimConfig);
  EXPECT_LT(reads.rend() - redirect - 1, airports - kSavedKeys) << "the redirect reads the simulator's file first";
  EXPECT_LT(airports, first("C:\\Aerolume\\Images\\almBG.bmp")) << "the quick-flight window loads after";
  EXPECT_EQ(ini(testing::kSimConfig, "PREFS", "SITUATION"), "Pilots\\Aerolume");
}

// The main window goes on screen first; the scenario editor and the quick flight load once the
// program waits for input, or at once when a click opens one before then.
class LaterWindows : public testing::ProgramFixture {
 protected:
  static constexpr char kAirports[] = "C:\\Aerolume\\Data\\ALM_APT.bin";

  void startWithIdleWorkHeld() {
    installSimulator();
    pointSettingsAtSimulator();
    constexpr std::size_t kOneAirport = 64;
    put(kAirports, std::string(kOneAirport, '\0'));
    platform().holdIdleWork(true);
    ASSERT_TRUE(runMain());
  }
  long airportReads() {
    const auto& reads = platform().records().fileReads;
    return std::count(reads.begin(), reads.end(), kAirports);
  }
};

TEST_F(LaterWindows, LoadOnceTheMainWindowIsUpAndTheProgramWaits) {
  startWithIdleWorkHeld();
  EXPECT_TRUE(platform().isShown(app().form1()));
  EXPECT_FALSE(app().form3Loaded());
  EXPECT_FALSE(app().alm4Loaded());
  EXPECT_EQ(airportReads(), 0);
  EXPECT_EQ(app().databases.airportLast, -1);

  platform().holdIdleWork(false);
  EXPECT_TRUE(app().form3Loaded());
  EXPECT_TRUE(app().alm4Loaded());
  EXPECT_FALSE(app().alm4().isVisible());
  EXPECT_EQ(app().databases.airportLast, 0);
  EXPECT_EQ(airportReads(), 1);
  EXPECT_EQ(platform().frontForm(), &app().form1());
}

TEST_F(LaterWindows, AQuickFlightOpenedBeforeThenReadsItsDataFirstAndOnce) {
  startWithIdleWorkHeld();
  ASSERT_TRUE(platform().click(app().form1().quickfltPIC));
  ASSERT_TRUE(app().alm4Loaded());
  EXPECT_TRUE(platform().isShown(app().alm4()));
  EXPECT_EQ(app().databases.airportLast, 0) << "the window loads over its databases";

  platform().holdIdleWork(false);
  EXPECT_EQ(airportReads(), 1);
  EXPECT_TRUE(platform().isShown(app().alm4())) << "the start-up's load leaves the open window as it is";
  EXPECT_TRUE(app().form3Loaded());
}

TEST_F(Startup, TheFs2000FolderDoesNotProveForCombatFlightSimulator) {
  installSimulator();
  pointSettingsAtSimulator();
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("D:\\CFS2\\cfs2.exe", "MZ");
  put("D:\\CFS2\\cfs2.cfg", "[PREFS]\r\nSITUATION=Missions\\One\r\n");
  platform().setRegistryText(kCfsRegistryKey, "EXE Path", "D:\\CFS2");
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().simulator.simFolder, "D:\\CFS2");
  EXPECT_EQ(ini("D:\\CFS2\\cfs2.cfg", "PREFS", "SITUATION"), "Pilots\\Aerolume");
}

TEST_F(Startup, ACancelledFolderQuestionEndsTheProgramBeforeTheMainWindow) {
  platform().onModal("Form6", [this](ui::Form& form) { platform().click(static_cast<common::Form6&>(form).MsgCancelPIC); });
  EXPECT_FALSE(runMain());
  EXPECT_TRUE(platform().ended());
  EXPECT_FALSE(app().form1Loaded());
}

TEST_F(Startup, TheSimulatorRunningAtStartIsRememberedForTheWholeRun) {
  installSimulator();
  pointSettingsAtSimulator();
  const auto window = platform().addForeignWindow("FS98MAIN");
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(app().startup.simRunningAtStart);
  platform().removeForeignWindow(window);
  EXPECT_TRUE(app().startup.simRunningAtStart);
}

TEST_F(Startup, NoSimulatorWindowAtStart) {
  installSimulator();
  pointSettingsAtSimulator();
  platform().addForeignWindow("Notepad");
  ASSERT_TRUE(runMain());
  EXPECT_FALSE(app().startup.simRunningAtStart);
}

}  // namespace
}  // namespace alm::app
