/*
 * Tests the situation redirect across program runs. At start the simulator configuration's PREFS
 * SITUATION is saved as the settings file's MAIN SITUATION and replaced by Pilots\\Aerolume; Exit
 * writes the saved value back and leaves the copy's key empty. runMain, clickExit and restart
 * model runs, and a restart without an exit stands for a killed process, whose redirect the next
 * start must repair before it saves again. Two tests call RepairSituation, SaveSituation and
 * RedirectSituation directly, in that order, with product-change state set by hand. Read-only
 * files and refused writes check that a failed save, redirect or restore never loses the user's
 * own value.
 */
#include "simulator/situation_redirect.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/ini_files.h"
#include "scenarios/main_window.h"
#include "simulator/settings_window.h"
#include "support/program_fixture.h"

namespace alm::simulator {
namespace {

using testing::kSettingsFile;
using testing::kSimConfig;
using testing::kSimFolder;

// simSituation reads SITUATION from a simulator configuration (the default one unless a path is
// given), savedCopy reads the program's saved copy, and clickExit presses the main window's exit
// picture.
class SituationRedirect : public testing::ProgramFixture {
 protected:
  std::string simSituation(const std::string& config = kSimConfig) { return ini(config, "PREFS", "SITUATION"); }
  std::string savedCopy() { return ini(kSettingsFile, "MAIN", "SITUATION"); }
  void clickExit() { platform().click(app().form1().cancel1PIC); }
};

// A value with a comma comes back unchanged: the path keys keep their commas.
TEST_F(SituationRedirect, ANormalRunRedirectsWhileRunningAndRestoresOnExit) {
  // The second value's comma checks that the round trip keeps the whole value.
  for (const char* situation : {"Flights\\Demo", "Pilots\\Demo, take 2"}) {
    SCOPED_TRACE(situation);
    // Each pass starts from a fresh program state before installing its simulator.
    restart();
    installSimulator(situation);
    pointSettingsAtSimulator();
    ASSERT_TRUE(runMain());
    EXPECT_EQ(simSituation(), "Pilots\\Aerolume");
    EXPECT_EQ(savedCopy(), situation);

    clickExit();
    EXPECT_TRUE(platform().ended());
    EXPECT_EQ(simSituation(), situation);
    EXPECT_NE(text(kSettingsFile).find("SITUATION=\r\n"), std::string::npos) << "the key stays, empty";
  }
}

// The file must match the pre-start bytes exactly, so the redirect and its restore change only the
// SITUATION value.
TEST_F(SituationRedirect, TheExitLeavesEveryOtherByteOfTheConfigurationFile) {
  installSimulator("Flights\\Demo");
  pointSettingsAtSimulator();
  const std::string before = text(kSimConfig);
  ASSERT_TRUE(runMain());
  clickExit();
  EXPECT_EQ(text(kSimConfig), before);
}

// The first run is never exited, so the redirect stays in the file. The next start restores
// Flights\\Demo, saves it as the copy and redirects again, and its exit restores the user's value.
TEST_F(SituationRedirect, ARunThatWasKilledIsRepairedAtTheNextStart) {
  installSimulator("Flights\\Demo");
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  restart();  // no exit routine: the process was killed
  EXPECT_EQ(simSituation(), "Pilots\\Aerolume");

  ASSERT_TRUE(runMain());
  EXPECT_EQ(savedCopy(), "Flights\\Demo") << "the repair wrote the copy back before saving again";
  EXPECT_EQ(simSituation(), "Pilots\\Aerolume");
  clickExit();
  EXPECT_EQ(simSituation(), "Flights\\Demo");
}

// The configuration has no PREFS SITUATION at all. The redirect adds one, and Exit writes an empty
// SITUATION line instead of removing the key.
TEST_F(SituationRedirect, AConfigurationWithoutSituationGetsAnEmptyOneAtExit) {
  put(std::string(kSimFolder) + "\\fs2000.exe", "MZ");
  put(kSimConfig, "[MAIN]\r\nUser Objects=1\r\n");
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(simSituation(), "Pilots\\Aerolume");
  clickExit();
  EXPECT_EQ(simSituation(), "");
  EXPECT_NE(text(kSimConfig).find("SITUATION=\r\n"), std::string::npos);
}

// sim.cfg holding 1, with FltSimPath set to C:\\CFS2, sends the repair and the exit to cfs2.cfg.
// That file still carries a leftover redirect, and the saved copy is Missions\\Midway.
TEST_F(SituationRedirect, CombatFlightSimulatorRunEndedByFlyIsRepairedInItsOwnFile) {
  put("C:\\CFS2\\cfs2.exe", "MZ");
  put("C:\\CFS2\\cfs2.cfg", "[PREFS]\r\nSITUATION=Pilots\\Aerolume\r\n");
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put(kSettingsFile, "[MAIN]\r\nFltSimPath=C:\\CFS2\r\nCloudBackUp=1\r\nSITUATION=Missions\\Midway\r\n");
  ASSERT_TRUE(runMain());
  EXPECT_EQ(savedCopy(), "Missions\\Midway");
  EXPECT_EQ(simSituation("C:\\CFS2\\cfs2.cfg"), "Pilots\\Aerolume");
  clickExit();
  EXPECT_EQ(simSituation("C:\\CFS2\\cfs2.cfg"), "Missions\\Midway");
}

TEST_F(SituationRedirect, AfterAChangeOfProductTheCopyGoesBackWhereTheRedirectStillStands) {
  // The last run used Flight Simulator 2000 and ended with "Change Sim"; the user now picked
  // Combat Flight Simulator 2, whose own file was never redirected.
  put("C:\\FS2000\\FS2000.cfg", "[PREFS]\r\nSITUATION=PILOTS\\aerolume\r\n");
  put("C:\\FS2000\\cfs2.exe", "MZ");
  put("C:\\FS2000\\cfs2.cfg", "[PREFS]\r\nSITUATION=Missions\\Own\r\n");
  put(kSettingsFile, "[MAIN]\r\nSITUATION=Flights\\Demo\r\n");
  app::Application& a = app();
  // These fields stand for a start at which the product was just chosen again while the path at
  // start still names the old folder.
  a.product.useCfs2 = true;
  a.startup.productChosenAnew = true;
  a.startup.fltSimPathAtStart = "C:\\FS2000";
  a.simulator.simFolder = "C:\\FS2000";

  // The repair puts the copy back into FS2000.cfg. The save then takes cfs2.cfg's Missions\\Own,
  // and the redirect goes to cfs2.cfg.
  RepairSituation(a);
  ASSERT_TRUE(SaveSituation(a));
  RedirectSituation(a);
  EXPECT_EQ(simSituation("C:\\FS2000\\FS2000.cfg"), "Flights\\Demo");
  EXPECT_EQ(savedCopy(), "Missions\\Own");
  EXPECT_EQ(simSituation("C:\\FS2000\\cfs2.cfg"), "Pilots\\Aerolume");
}

// FS2000.cfg already holds the user's own value, so the repair leaves it alone and the stale copy
// Flights\\Old gives way to Flights\\Mine.
TEST_F(SituationRedirect, AfterAChangeOfProductWithNoRedirectLeftTheOldCopyIsDropped) {
  put("C:\\FS2000\\FS2000.cfg", "[PREFS]\r\nSITUATION=Flights\\Mine\r\n");
  put(kSettingsFile, "[MAIN]\r\nSITUATION=Flights\\Old\r\n");
  app::Application& a = app();
  a.startup.productChosenAnew = true;
  a.startup.fltSimPathAtStart = "C:\\FS2000";
  a.simulator.simFolder = "C:\\FS2000";

  RepairSituation(a);
  ASSERT_TRUE(SaveSituation(a));
  EXPECT_EQ(savedCopy(), "Flights\\Mine");
  EXPECT_EQ(simSituation("C:\\FS2000\\FS2000.cfg"), "Flights\\Mine");
}

// The folder button moves simFolder to D:\\Other, yet Exit restores the configuration redirected
// at start and leaves D:\\Other's file untouched.
TEST_F(SituationRedirect, TheFolderButtonDoesNotMoveTheRestore) {
  installSimulator("Flights\\Demo");
  put("D:\\Other\\fs2000.exe", "MZ");
  put("D:\\Other\\FS2000.cfg", "[PREFS]\r\nSITUATION=Flights\\Other\r\n");
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  platform().click(app().form1().settingsPIC);
  platform().answerFileDialog("D:\\Other\\fs2000.exe");
  platform().click(app().form5().chngdirPIC);
  EXPECT_EQ(app().simulator.simFolder, "D:\\Other");

  clickExit();
  EXPECT_EQ(simSituation(), "Flights\\Demo");
  EXPECT_EQ(simSituation("D:\\Other\\FS2000.cfg"), "Flights\\Other");
}

TEST_F(SituationRedirect, NoRedirectWhenTheCopyCannotBeSaved) {
  // A settings file that cannot be written would lose the simulator's own value at exit.
  installSimulator("Flights\\Demo");
  pointSettingsAtSimulator();
  // A read-only settings file makes the save fail, so the start must leave the configuration
  // unredirected.
  ASSERT_TRUE(platform().files().setReadOnly(kSettingsFile, true));
  ASSERT_TRUE(runMain());
  EXPECT_EQ(simSituation(), "Flights\\Demo");
  clickExit();
  EXPECT_EQ(simSituation(), "Flights\\Demo");
}

// A killed run left the redirect in a configuration file that is now read-only: the repair fails,
// and nothing may then overwrite the saved copy, at start-up or at exit, until a start can repair.
TEST_F(SituationRedirect, AFailedRepairNeverCostsTheSavedCopy) {
  // The configuration already holds the redirect and the copy holds Flights\\Mine; making the
  // configuration read-only makes the repair at start fail.
  installSimulator("Pilots\\Aerolume");
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=1\r\nSITUATION=Flights\\Mine\r\n");
  ASSERT_TRUE(platform().files().setReadOnly(kSimConfig, true));
  ASSERT_TRUE(runMain());
  EXPECT_EQ(savedCopy(), "Flights\\Mine");
  clickExit();
  EXPECT_EQ(savedCopy(), "Flights\\Mine") << "the exit could not restore, so it keeps the copy";
  restart();
  // Once the configuration can be written again, the next start repairs it, and that run's exit
  // restores Flights\\Mine.
  ASSERT_TRUE(platform().files().setReadOnly(kSimConfig, false));
  ASSERT_TRUE(runMain());
  EXPECT_EQ(savedCopy(), "Flights\\Mine");
  clickExit();
  EXPECT_EQ(simSituation(), "Flights\\Mine");
}

// Each row: a run that ended without restoring the simulator's start, which it had found without its
// own value. The redirect is never taken for the user's own value.
TEST_F(SituationRedirect, TheRedirectIsNeverSavedAsTheUsersOwnValue) {
  // Each case names a starting configuration and gives the text written as kSimConfig.
  struct Case {
    const char* name;
    const char* config;
  };
  const Case cases[] = {
      {"no SITUATION", "[PREFS]\r\nSHOW_OPENING_SCREEN=0\r\n"},
      {"an empty SITUATION", "[PREFS]\r\nSITUATION=\r\n"},
      {"a copy that already holds the redirect", "[PREFS]\r\nSITUATION=pilots\\aerolume\r\n"},
  };
  for (const Case& c : cases) {
    restart();
    put(std::string(kSimFolder) + "\\fs2000.exe", "MZ");
    put(kSimConfig, c.config);
    pointSettingsAtSimulator();
    ASSERT_TRUE(runMain()) << c.name;
    restart();  // killed, or ended by Fly in the other simulator's mode
    ASSERT_TRUE(runMain()) << c.name;
    // The second start must not take the leftover redirect as the user's value, so the copy stays
    // empty.
    EXPECT_EQ(savedCopy(), "") << c.name;
    clickExit();
    EXPECT_EQ(simSituation(), "") << c.name << ": the simulator's start is not left on the program's flight";
  }
}

// Each row: runs in which the redirect could not be made, or not undone, or a copy that is no value
// of the user's; the last start and Exit leave the configuration file byte for byte as the user left
// it.
TEST_F(SituationRedirect, TheUsersOwnSituationOutlivesRedirectsThatFailed) {
  struct Sequence {
    const char* name;
    // Walks the runs and returns the configuration the user must find at the end.
    std::function<std::string()> runs;
  };
  // Each sequence runs its own starts and exits and returns the configuration text the user must
  // find at the end.
  const Sequence sequences[] = {
      {"a read-only FS2000.cfg at start-up, then another flight chosen in the simulator",
       [this] {
         installSimulator("Flights\\Demo");
         pointSettingsAtSimulator();
         // A read-only configuration blocks the redirect, so no copy is kept, and Exit has nothing
         // to restore.
         EXPECT_TRUE(platform().files().setReadOnly(kSimConfig, true));
         EXPECT_TRUE(runMain());
         EXPECT_EQ(savedCopy(), "") << "the copy stands for no redirect";
         clickExit();
         restart();
         EXPECT_TRUE(platform().files().setReadOnly(kSimConfig, false));
         // The user chooses another flight between runs. That run saves it and its exit restores
         // it byte for byte.
         installSimulator("Flights\\Other");
         const std::string chosen = text(kSimConfig);
         EXPECT_TRUE(runMain());
         EXPECT_EQ(savedCopy(), "Flights\\Other");
         clickExit();
         return chosen;
       }},
      {"FS2000.cfg made read-only during the run, so the Exit cannot restore",
       [this] {
         installSimulator("Flights\\Demo");
         pointSettingsAtSimulator();
         const std::string own = text(kSimConfig);
         EXPECT_TRUE(runMain());
         // The file turns read-only only after the redirect was made, so Exit fails to restore and
         // must keep the copy.
         EXPECT_TRUE(platform().files().setReadOnly(kSimConfig, true));
         clickExit();
         EXPECT_EQ(savedCopy(), "Flights\\Demo") << "the copy survives the failed restore";
         restart();
         EXPECT_TRUE(platform().files().setReadOnly(kSimConfig, false));
         EXPECT_TRUE(runMain());
         EXPECT_EQ(savedCopy(), "Flights\\Demo");
         clickExit();
         return own;
       }},
      {"a copy that reads the redirect while FS2000.cfg holds the user's own value",
       [this] {
         installSimulator("Flights\\Mine");
         // The copy holds the redirect value while the configuration holds Flights\\Mine, so the
         // start discards the copy and saves Flights\\Mine.
         put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder +
                                "\r\nCloudBackUp=1\r\nSITUATION=Pilots\\Aerolume\r\n");
         const std::string own = text(kSimConfig);
         EXPECT_TRUE(runMain());
         EXPECT_EQ(savedCopy(), "Flights\\Mine");
         EXPECT_EQ(simSituation(), "Pilots\\Aerolume");
         clickExit();
         return own;
       }},
      {"a killed run's copy, then another flight chosen in the simulator before the next start",
       [this] {
         installSimulator("Flights\\Demo");
         pointSettingsAtSimulator();
         EXPECT_TRUE(runMain());
         restart();  // killed
         installSimulator("Flights\\Other");
         const std::string chosen = text(kSimConfig);
         EXPECT_TRUE(runMain());
         EXPECT_EQ(savedCopy(), "Flights\\Other");
         clickExit();
         return chosen;
       }},
  };
  // Each sequence starts fresh and must end with the program stopped and the configuration equal
  // to the returned text.
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    restart();
    const std::string expected = s.runs();
    EXPECT_TRUE(platform().ended());
    EXPECT_EQ(text(kSimConfig), expected);
  }
}

TEST_F(SituationRedirect, ARedirectThatCannotBeWrittenIsNotRemembered) {
  installSimulator("Flights\\Demo");
  pointSettingsAtSimulator();
  // Every write to the simulator configuration is refused, so the redirect fails, no redirected
  // file is recorded and the value stays Flights\\Demo.
  platform().refuseWrite = [](const std::string& path) { return path == kSimConfig; };
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().redirect.redirectedFile, "");
  EXPECT_EQ(simSituation(), "Flights\\Demo");
  // With writes allowed again, Exit still leaves the value as it is, since no redirect was
  // recorded.
  platform().refuseWrite = nullptr;
  clickExit();
  EXPECT_EQ(simSituation(), "Flights\\Demo");
}

// The configuration holds the redirect and the copy holds Flights\\Demo. Form6 is answered with
// its Cancel picture, so runMain returns false and neither file changes by a byte.
TEST_F(SituationRedirect, ACancelledFolderQuestionTouchesNeitherFile) {
  installSimulator("Pilots\\Aerolume");
  put(kSettingsFile, "[MAIN]\r\nSITUATION=Flights\\Demo\r\n");
  const std::string config = text(kSimConfig);
  const std::string settings = text(kSettingsFile);
  platform().onModal("Form6", [this](ui::Form& form) { platform().click(headless::FindControl(form, "MsgCancelPIC")); });
  EXPECT_FALSE(runMain());
  EXPECT_EQ(text(kSimConfig), config);
  EXPECT_EQ(text(kSettingsFile), settings);
}

}  // namespace
}  // namespace alm::simulator
