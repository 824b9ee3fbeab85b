/*
 * Tests the settings window through a headless program fixture. Each test installs a simulator
 * whose situation is Flights\\Demo, fills the clouds folder with one bitmap per source name
 * holding that name, starts the program and opens the window by clicking the main window's
 * settings picture. Answers to message boxes, file dialogs and modal Form6 windows are queued
 * before the click that raises them. Results are read back from the platform's records, the button
 * records' state and picture, the settings file's MAIN keys and the texture files. Parameterised
 * suites cover the product change, the folder button, hover between neighbouring cloud-set buttons
 * and which clicks play the click sound.
 */
#include "simulator/settings_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/message_window.h"
#include "scenarios/main_window.h"
#include "simulator/settings_window_buttons.h"
#include "support/program_fixture.h"

namespace alm::simulator {
namespace {

namespace b = simulator::form5_buttons;

using testing::kSettingsFile;
using testing::kSimConfig;
using testing::kSimFolder;

constexpr char kClouds[] = "C:\\Aerolume\\Clouds";
constexpr char kTexture[] = "C:\\FS2000\\Texture";
constexpr char kClickSound[] = "C:\\Aerolume\\Data\\click.wav";
constexpr char kCopyError[] =
    "There was an error processing your last command. Most likely files are missing, or have been moved, or files "
    "in the FS2000\\Textures folder are set with the Read Only attribute to them. All files in this folder should "
    "be Archive. Please check your documentation for additional help.";
constexpr char kCloudsReplaced[] =
    "Aerolume 2000 has replaced the existing clouds in Flight Simulator 2000 with your selection";
constexpr char kChangeSimQuestion[] =
    "You have selected to change the use of Aerolume 2000 for either Flight Simulator 2000 or Combat Flight "
    "Simulator 2 Pacific Theater. Are you sure you want to make this change?";
constexpr char kRestartNotice[] =
    "Aerolume must be restarted. We will now exit. Please restart and make the new selection in the dialog box "
    "which will appear on startup.";

// The eight cloud-set buttons, the puffy row then the regular row, four per row; a first run shows
// every one of them disabled.
constexpr std::size_t kCloudSetButtons[] = {b::puf1, b::puf2, b::puf3, b::puf2000,
                                            b::reg1, b::reg2, b::reg3, b::reg2000};

// Every source name a write may read: JET and FOGGY, then 4 kinds × 8 layers × 4 sets = 128 names
// such as CIRRUS_BROKEN_3, then for i in 1..10 the names CLDi_1 to CLDi_4 plus CLDCNi_4, 50 more,
// 182 names in all.
std::vector<std::string> CloudSources() {
  std::vector<std::string> names = {"JET", "FOGGY"};
  for (const char* kind : {"CIRRUS", "CUMULONIMBUS", "CUMULUS", "STRATUS"}) {
    for (const char* layer : {"_BROKEN", "_BROKEN_ABOVE", "_FEW", "_FEW_ABOVE", "_OVERCAST", "_OVERCAST_ABOVE",
                              "_SCATTERED", "_SCATTERED_ABOVE"}) {
      for (int set = 1; set <= 4; ++set) names.push_back(std::string(kind) + layer + "_" + std::to_string(set));
    }
  }
  for (int i = 1; i <= 10; ++i) {
    for (int set = 1; set <= 4; ++set) names.push_back("CLD" + std::to_string(i) + "_" + std::to_string(set));
    names.push_back("CLDCN" + std::to_string(i) + "_4");  // the first start's backup
  }
  return names;
}

class SettingsWindow : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    // Flights\\Demo is the situation the product-change test later expects to find as the saved
    // SITUATION key.
    installSimulator("Flights\\Demo");
    pointSettingsAtSimulator();
    // Every source file holds its own name, so a texture shows which one it got.
    for (const std::string& name : CloudSources()) put(std::string(kClouds) + "\\" + name + ".bmp", name);
    // The target texture holds "original", so a test can tell an untouched texture from one a
    // write replaced.
    put(texture("CIRRUS_BROKEN"), "original");
  }

  // Starts the program and opens the window from the main window, as the user does.
  void start() {
    // The program must be running before the main window's settings picture can be clicked.
    ASSERT_TRUE(runMain());
    openSettings();
  }
  void openSettings() {
    ASSERT_TRUE(platform().click(app().form1().settingsPIC));
    // A click that fails to show the window stops the helper here, before any test step acts on a
    // hidden window.
    ASSERT_TRUE(platform().isShown(window()));
  }
  Form5& window() { return app().form5(); }
  common::PictureButtonRecord& record(std::size_t button) { return app().form5Buttons[button]; }
  // Returns only the file name of the button's picture, e.g. "C:\\x\\puf1_e.bmp" gives
  // "puf1_e.bmp"; a path with no backslash comes back whole.
  std::string picture(std::size_t button) {
    const std::string& path = record(button).picturePath;
    const auto slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }
  void click(const char* control) { ASSERT_TRUE(platform().click(headless::FindControl(window(), control))); }
  void move(const char* control) {
    ASSERT_TRUE(platform().mouseMove(headless::FindControl(window(), control), 10, 10));
  }
  // OK with message 3 answered; the text it showed is kept.
  void pressOkExpectingMessage() {
    // The handler is registered before the click, so it is in place when OK raises Form6 modally;
    // it keeps the label's caption and then dismisses the window with its OK picture.
    platform().onModal("Form6", [this](ui::Form& form) {
      auto& message = static_cast<common::Form6&>(form);
      messages_.push_back(message.Label1.caption());
      platform().click(message.MsgOKPIC);
    });
    click("ok4PIC");
  }
  // For example, texture("CUMULUS_FEW") gives "C:\\FS2000\\Texture\\CUMULUS_FEW.bmp", the file the
  // writer replaces.
  static std::string texture(const std::string& name) { return std::string(kTexture) + "\\" + name + ".bmp"; }
  // Reads a key from the MAIN section of the settings file.
  std::string setting(const std::string& key) { return ini(kSettingsFile, "MAIN", key); }
  const headless::HeadlessRecords& records() { return platform().records(); }

  // Form6 captions in the order they appeared, across every OK press in one test.
  std::vector<std::string> messages_;
};

// Besides the disabled cloud sets, OK and the folder button show their enabled pictures, and the
// label shows the simulator folder.
TEST_F(SettingsWindow, AFirstRunShowsNoChosenCloudSet) {
  start();
  for (std::size_t button : kCloudSetButtons) {
    EXPECT_EQ(record(button).state, common::kButtonDisabled) << button;
    EXPECT_EQ(picture(button), std::string(app().form5Buttons.spec(button).base) + "_d.bmp");
  }
  EXPECT_EQ(picture(b::ok4), "popok_e.bmp");
  EXPECT_EQ(picture(b::chngdir), "chngdir_e.bmp");
  EXPECT_EQ(window().dirLABEL.caption(), kSimFolder);
}

// With only a puffy set chosen, OK raises one message box, queued here with an Ok answer, and
// writes nothing: the texture, the Cloud3d key and the in-memory set all stay unset.
TEST_F(SettingsWindow, OkWithoutARegularSetShowsOnlyTheErrorAndHides) {
  start();
  click("puf1PIC");
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  click("ok4PIC");  // a message window here would find no scripted user and fail the test

  ASSERT_EQ(records().messageBoxes.size(), 1u);
  EXPECT_EQ(records().messageBoxes[0].text, kCopyError);
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(text(texture("CIRRUS_BROKEN")), "original");
  EXPECT_EQ(setting("Cloud3d"), "");
  EXPECT_EQ(app().simulator.cloud3dSet, 0);
}

// Choosing puf2 and reg3 saves Cloud3d=2 and CloudReg=3. CIRRUS_BROKEN takes the regular set 3
// source and CLDCN5 takes CLD5_2 from the puffy set, and only Form6 reports the result.
TEST_F(SettingsWindow, OkWithBothSetsWritesTheCloudsAndSaysSo) {
  start();
  click("puf2PIC");
  click("reg3PIC");
  pressOkExpectingMessage();

  EXPECT_EQ(messages_, std::vector<std::string>{kCloudsReplaced});
  EXPECT_TRUE(records().messageBoxes.empty());
  EXPECT_FALSE(window().isVisible());
  EXPECT_FALSE(app().form6().isVisible());
  EXPECT_EQ(text(texture("CIRRUS_BROKEN")), "CIRRUS_BROKEN_3");
  EXPECT_EQ(text(texture("CLDCN5")), "CLD5_2");
  EXPECT_EQ(setting("Cloud3d"), "2");
  EXPECT_EQ(setting("CloudReg"), "3");
  EXPECT_EQ(app().simulator.cloud3dSet, 2);
  EXPECT_EQ(app().simulator.cloudRegSet, 3);
}

// Each option box reaches the writer as its own option.
struct OptionCase {
  const char* box;  // ticked before OK, or empty
  // Expected contents of each target texture after OK with puf1 and reg1.
  const char* cumulusOvercast;
  const char* stratusOvercast;
  const char* cumulusFew;
};

// With no box ticked, puf1 and reg1 give CUMULUS_OVERCAST_4, STRATUS_OVERCAST_4 and CUMULUS_FEW_1.
// CheckBox2 changes the cumulus overcast to set 1, CheckBox3 changes the stratus overcast to
// FOGGY, and contrailsCHECK changes the cumulus few to JET.
TEST_F(SettingsWindow, TheWriterTakesTheOptionsTheWindowShows) {
  start();
  for (OptionCase c : {OptionCase{"", "CUMULUS_OVERCAST_4", "STRATUS_OVERCAST_4", "CUMULUS_FEW_1"},
                       OptionCase{"CheckBox2", "CUMULUS_OVERCAST_1", "STRATUS_OVERCAST_4", "CUMULUS_FEW_1"},
                       OptionCase{"CheckBox3", "CUMULUS_OVERCAST_4", "FOGGY", "CUMULUS_FEW_1"},
                       OptionCase{"contrailsCHECK", "CUMULUS_OVERCAST_4", "STRATUS_OVERCAST_4", "JET"}}) {
    SCOPED_TRACE(c.box);
    // OK hides the window, so every case after the first reopens it; the first case still has it
    // open from start().
    if (!window().isVisible()) openSettings();
    // Confirms the previous case cleared its box, so each case tests one option alone.
    ASSERT_EQ(window().CheckBox2.value(), 0);
    // An empty box name means no box is ticked.
    if (*c.box) click(c.box);
    click("puf1PIC");
    click("reg1PIC");
    pressOkExpectingMessage();
    EXPECT_EQ(text(texture("CUMULUS_OVERCAST")), c.cumulusOvercast);
    EXPECT_EQ(text(texture("STRATUS_OVERCAST")), c.stratusOvercast);
    EXPECT_EQ(text(texture("CUMULUS_FEW")), c.cumulusFew);
    if (*c.box) {
      openSettings();
      click(c.box);  // back to cleared for the next case
    }
  }
}

// Cancel drops the unwritten puf3 choice. On reopening, the buttons show the last written sets,
// puf2 and reg1, with their enabled pictures.
TEST_F(SettingsWindow, CancelThenShowAgainShowsTheWrittenSet) {
  start();
  click("puf2PIC");
  click("reg1PIC");
  pressOkExpectingMessage();
  openSettings();
  click("puf3PIC");
  EXPECT_EQ(record(b::puf3).state, common::kButtonEnabled);
  click("cancel4PIC");
  EXPECT_FALSE(window().isVisible());

  openSettings();
  EXPECT_EQ(record(b::puf2).state, common::kButtonEnabled);
  EXPECT_EQ(record(b::puf3).state, common::kButtonDisabled);
  EXPECT_EQ(picture(b::puf2), "puf2_e.bmp");
  EXPECT_EQ(picture(b::puf3), "puf3_d.bmp");
  EXPECT_EQ(record(b::reg1).state, common::kButtonEnabled);
}

// A choice that was cancelled before any OK wrote a set stays enabled when the window reopens.
TEST_F(SettingsWindow, ASetChosenButNeverWrittenStaysChosen) {
  start();
  click("puf3PIC");
  click("cancel4PIC");
  openSettings();
  EXPECT_EQ(record(b::puf3).state, common::kButtonEnabled);
  EXPECT_EQ(picture(b::puf3), "puf3_e.bmp");
}

// Each click on the fog box writes FOG at once. After a restart the box starts cleared, even
// though the key still holds 1.
TEST_F(SettingsWindow, FogIsSavedAtOnceButStartsClearedAfterARestart) {
  start();
  click("CheckBox3");
  EXPECT_EQ(setting("FOG"), "1");
  click("CheckBox3");
  EXPECT_EQ(setting("FOG"), "0");
  click("CheckBox3");
  EXPECT_EQ(setting("FOG"), "1");

  restart();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(window().CheckBox3.value(), 0);
  EXPECT_EQ(setting("FOG"), "1") << "the key is not read back, nor written at start-up";
}

// Each box's key is written as the opposite of the box's value before the click: 1 gives "0",
// anything else gives "1".
TEST_F(SettingsWindow, EveryOptionBoxSavesItsOwnKey) {
  start();
  for (auto [box, key] : {std::pair{"CheckBox1", "ATIS"}, std::pair{"CheckBox2", "OVERCAST"},
                          std::pair{"contrailsCHECK", "TRAILS"}, std::pair{"CheckBox3", "FOG"}}) {
    const int before = headless::FindControl<ui::CheckBox>(window(), box).value();
    click(box);
    EXPECT_EQ(setting(key), before == 1 ? "0" : "1") << box;
  }
}

// Answering No leaves Check1 cleared, keeps sim.cfg and keeps the program running; the question
// offers Yes and No.
TEST_F(SettingsWindow, ChangeSimAnsweredNoKeepsTheProduct) {
  start();
  platform().answerMessageBox(platform::MessageBoxAnswer::No);
  click("Check1");
  ASSERT_EQ(records().messageBoxes.size(), 1u);
  EXPECT_EQ(records().messageBoxes[0].text, kChangeSimQuestion);
  EXPECT_EQ(records().messageBoxes[0].buttons, platform::MessageBoxButtons::YesNo);
  EXPECT_EQ(window().Check1.value(), 0);
  EXPECT_TRUE(exists("C:\\Aerolume\\sim.cfg"));
  EXPECT_FALSE(platform().ended());
}

// The parameter says whether sim.cfg still exists when Check1 is clicked.
class ChangeSimYes : public SettingsWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(ChangeSimYes, EndsAtOnceWithoutRestoringTheSituation) {
  const bool productFileThere = GetParam();
  start();
  if (!productFileThere) {
    // Removing the product file first shows that a missing sim.cfg leads to the same end.
    ASSERT_TRUE(platform().files().deleteFile("C:\\Aerolume\\sim.cfg"));
  }
  ASSERT_EQ(ini(kSimConfig, "PREFS", "SITUATION"), "Pilots\\Aerolume");
  platform().answerMessageBox(platform::MessageBoxAnswer::Yes);
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  click("Check1");

  EXPECT_TRUE(platform().ended());
  EXPECT_FALSE(exists("C:\\Aerolume\\sim.cfg"));
  ASSERT_EQ(records().messageBoxes.size(), 2u);
  EXPECT_EQ(records().messageBoxes[1].text, kRestartNotice);
  EXPECT_EQ(records().messageBoxes[1].buttons, platform::MessageBoxButtons::Ok);
  EXPECT_EQ(ini(kSimConfig, "PREFS", "SITUATION"), "Pilots\\Aerolume");
  EXPECT_EQ(setting("SITUATION"), "Flights\\Demo");
  EXPECT_TRUE(app().form1Loaded()) << "no window is unloaded";
}

INSTANTIATE_TEST_SUITE_P(ProductFile, ChangeSimYes, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "Present" : "Absent");
});

// The folder button takes the chosen file's folder without any test.
struct FolderCase {
  const char* name;
  const char* chosen;  // nullptr: the user cancels
  const char* folder;
};

// Prints only the case name, so test output names the case instead of dumping the struct's bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderButton : public SettingsWindow, public ::testing::WithParamInterface<FolderCase> {};

// The stored folder is the chosen path cut at its last backslash, e.g.
// "D:\\Games\\FS2000\\fs2000.exe" gives "D:\\Games\\FS2000" and "C:\\fs2000.exe" gives "C:". A
// cancel keeps kSimFolder. In every case PathVerified becomes 1 and the window stays open.
TEST_P(FolderButton, StoresTheFolderOfTheChosenFile) {
  const FolderCase& c = GetParam();
  start();
  if (c.chosen) {
    platform().answerFileDialog(c.chosen);
  } else {
    platform().cancelFileDialog();
  }
  click("chngdirPIC");

  ASSERT_EQ(records().fileDialogs.size(), 1u);
  EXPECT_EQ(records().fileDialogs[0].title, "Select FS2000 Executable");
  EXPECT_EQ(records().fileDialogs[0].filter, "fs2000.exe |fs2000.exe");
  EXPECT_EQ(records().fileDialogs[0].fileName, "");
  EXPECT_EQ(app().simulator.simFolder, c.folder);
  EXPECT_EQ(setting("FltSimPath"), c.folder);
  EXPECT_EQ(window().dirLABEL.caption(), c.folder);
  EXPECT_EQ(setting("PathVerified"), "1");
  EXPECT_TRUE(app().simulator.simPathVerified);
  EXPECT_TRUE(window().isVisible());
}

// CommaKept shows that a comma in the folder survives the write to, and the read from, the
// settings file.
INSTANTIATE_TEST_SUITE_P(Files, FolderButton,
                         ::testing::Values(FolderCase{"RootOfDriveC", "C:\\fs2000.exe", "C:"},
                                           FolderCase{"NestedFolder", "D:\\Games\\FS2000\\fs2000.exe",
                                                      "D:\\Games\\FS2000"},
                                           FolderCase{"CommaKept", "D:\\Sims, old\\fs2000.exe", "D:\\Sims, old"},
                                           FolderCase{"Cancelled", nullptr, kSimFolder}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// Moving straight from one cloud-set button onto its neighbour.
class CloudSetHover : public SettingsWindow, public ::testing::WithParamInterface<bool> {};

// The pointer reaches puf1 from the background and then moves straight onto puf2. puf1 returns to
// its own state, chosen or not, but its hoverLatch stays set; puf2 hovers with savedState
// disabled. Crossing the background then restores puf2's picture and clears puf1's latch.
TEST_P(CloudSetHover, TheFirstButtonGetsItsOwnPictureBackAndTheSecondItsHoverPicture) {
  const bool firstChosen = GetParam();
  start();
  if (firstChosen) click("puf1PIC");
  // Starting on the background means the move onto puf1 enters it the way a user's pointer does.
  move("SettingsBG");
  move("puf1PIC");
  EXPECT_EQ(record(b::puf1).state, common::kButtonHover);
  EXPECT_EQ(picture(b::puf1), "puf1_s.bmp");

  move("puf2PIC");
  EXPECT_EQ(record(b::puf1).state, firstChosen ? common::kButtonEnabled : common::kButtonDisabled);
  EXPECT_EQ(picture(b::puf1), firstChosen ? "puf1_e.bmp" : "puf1_d.bmp");
  EXPECT_TRUE(record(b::puf1).hoverLatch) << "until the pointer crosses the background";
  EXPECT_EQ(record(b::puf2).state, common::kButtonHover);
  EXPECT_EQ(picture(b::puf2), "puf2_s.bmp");
  EXPECT_EQ(record(b::puf2).savedState, common::kButtonDisabled);

  move("SettingsBG");
  EXPECT_EQ(picture(b::puf2), "puf2_d.bmp");
  EXPECT_FALSE(record(b::puf1).hoverLatch);
}

INSTANTIATE_TEST_SUITE_P(FirstButton, CloudSetHover, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "Chosen" : "NotChosen");
});

// Which clicks play the click sound; the cloud sets are a silent choice.
struct SoundCase {
  const char* control;
  bool sound;
};

// Prints the control name as the case label in test output.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.control; }

class ClickSound : public SettingsWindow, public ::testing::WithParamInterface<SoundCase> {};

// Earlier records are cleared so only this click's sounds count. An Ok answer and a file-dialog
// cancel are queued, so whichever control is clicked finds its box or dialog answered.
TEST_P(ClickSound, PlaysForTheCommandButtonsOnly) {
  const SoundCase& c = GetParam();
  start();
  platform().clearRecords();
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);  // OK with no set chosen fails
  platform().cancelFileDialog();
  click(c.control);
  EXPECT_EQ(records().sounds, c.sound ? std::vector<std::string>{kClickSound} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClickSound,
                         ::testing::Values(SoundCase{"ok4PIC", true}, SoundCase{"cancel4PIC", true},
                                           SoundCase{"help4PIC", true}, SoundCase{"chngdirPIC", true},
                                           SoundCase{"puf1PIC", false}, SoundCase{"puf2000PIC", false},
                                           SoundCase{"reg3PIC", false}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                           return std::string(info.param.control);
                         });

// A cloud-set click sets state and savedState at once and clears the row's other choice (puf3),
// while the regular row's reg2 keeps its choice. The picture changes only at the next painter run,
// which the move onto the background brings about.
TEST_F(SettingsWindow, ACloudSetClickNeitherPaintsNorTouchesTheOtherRow) {
  start();
  click("reg2PIC");
  click("puf3PIC");
  click("puf1PIC");
  EXPECT_EQ(record(b::puf1).state, common::kButtonEnabled);
  EXPECT_EQ(record(b::puf1).savedState, common::kButtonEnabled);
  EXPECT_EQ(record(b::puf3).state, common::kButtonDisabled);
  EXPECT_EQ(record(b::reg2).state, common::kButtonEnabled);
  EXPECT_EQ(picture(b::puf1), "puf1_d.bmp") << "the picture follows at the next painter run";
  move("SettingsBG");
  EXPECT_EQ(picture(b::puf1), "puf1_e.bmp");
}

// Help opens the settings topic of the program's help file and leaves the window open.
TEST_F(SettingsWindow, HelpOpensTheSettingsTopicAndTheWindowStays) {
  start();
  click("help4PIC");
  EXPECT_EQ(records().helpTargets, std::vector<std::string>{"C:\\Aerolume\\aerolume.chm::/SetOverview.htm"});
  EXPECT_TRUE(window().isVisible());
}

}  // namespace
}  // namespace alm::simulator
