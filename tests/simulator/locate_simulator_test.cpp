/*
 * Drives the whole start-up through runMain and checks how it settles on the simulator folder,
 * proves it, and asks the user when it cannot. It also checks how start-up backs up the
 * simulator's cloud textures into the program's Clouds folder as set 4. The fixture stages
 * registry values, settings keys and files on the headless platform, and registers modal handlers
 * that answer the folder question. Tests then read app().simulator, the settings file, the Form5
 * controls, the backup files and the recorded message boxes. Several tests restart the program to
 * see what a second start does with the state the first left behind.
 */
#include "simulator/locate_simulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/splash.h"
#include "common/message_window.h"
#include "simulator/settings_window.h"
#include "support/program_fixture.h"

namespace alm::simulator {
namespace {

using testing::kSettingsFile;
using testing::kSimFolder;

// FS2000 keeps its folder in this key's Path value; Combat Flight Simulator 2 is read from the key
// below through its EXE Path value.
constexpr char kFsRegistryKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0";
constexpr char kCfsRegistryKey[] = "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\2.0";
constexpr char kClouds[] = "C:\\Aerolume\\Clouds";

// Text shown when the backup stops; the product it names follows the selected simulator.
constexpr char kFsBackupError[] =
    "There was an error creating backup files necessary to run Aerolume 2000. Most likely, default Flight "
    "Simulator clouds are missing in your FS2000\\Texture folder, or you have a dual installation of Flight "
    "Simulator from a past install and Aerolume is pointed to the invalid version. Please verify the path by "
    "opening the Aerolume.cfg file and check the path entry. You may get errors using Aerolume with incomplete "
    "backup files.";
constexpr char kCfsBackupError[] =
    "There was an error creating backup files necessary to run Aerolume 2000. Most likely, default Combat Flight "
    "Simulator clouds are missing in your CFS2\\Texture folder, or you have a dual installation of Combat Flight "
    "Simulator from a past install and Aerolume is pointed to the invalid version. Please verify the path by "
    "opening the Aerolume.cfg file and check the path entry. You may get errors using Aerolume with incomplete "
    "backup files.";
// Caption of the folder question window; each product has its own.
constexpr char kFsFolderQuestion[] =
    "Aerolume 2000 was unable to find your Flight Simulator 2000 directory.  Please browse to your FS2000 "
    "directory and click on the FS2000 executable";
constexpr char kCfsFolderQuestion[] =
    "Aerolume 2000 was unable to find your Combat Flight Simulator 2 directory.  Please browse to your CFS2 "
    "directory and click on the CFS2 executable";

// The simulator's cloud textures in the order the backup copies them.
std::vector<std::string> Textures() {
  // The index order matters to the backup tests: CIRRUS is 0-3, CUMULONIMBUS 4-11, CUMULUS 12-19
  // (CUMULUS_FEW is 14) and STRATUS 20-27. Then CLD1 is at 28 and CLDCN1 at 29, alternating up to
  // CLDCN10 at 47.
  std::vector<std::string> names = {
      "CIRRUS_BROKEN",
      "CIRRUS_FEW",
      "CIRRUS_OVERCAST",
      "CIRRUS_SCATTERED",
      "CUMULONIMBUS_BROKEN",
      "CUMULONIMBUS_BROKEN_ABOVE",
      "CUMULONIMBUS_FEW",
      "CUMULONIMBUS_FEW_ABOVE",
      "CUMULONIMBUS_OVERCAST",
      "CUMULONIMBUS_OVERCAST_ABOVE",
      "CUMULONIMBUS_SCATTERED",
      "CUMULONIMBUS_SCATTERED_ABOVE",
      "CUMULUS_BROKEN",
      "CUMULUS_BROKEN_ABOVE",
      "CUMULUS_FEW",
      "CUMULUS_FEW_ABOVE",
      "CUMULUS_OVERCAST",
      "CUMULUS_OVERCAST_ABOVE",
      "CUMULUS_SCATTERED",
      "CUMULUS_SCATTERED_ABOVE",
      "STRATUS_BROKEN",
      "STRATUS_BROKEN_ABOVE",
      "STRATUS_FEW",
      "STRATUS_FEW_ABOVE",
      "STRATUS_OVERCAST",
      "STRATUS_OVERCAST_ABOVE",
      "STRATUS_SCATTERED",
      "STRATUS_SCATTERED_ABOVE",
  };
  for (int i = 1; i <= 10; ++i) {
    names.push_back("CLD" + std::to_string(i));
    names.push_back("CLDCN" + std::to_string(i));
  }
  return names;
}

// Backups are set 4 in the Clouds folder; CLD1 is backed up as Clouds\CLD1_4.bmp.
std::string BackupPath(const std::string& texture) { return std::string(kClouds) + "\\" + texture + "_4.bmp"; }

class LocateSimulator : public testing::ProgramFixture {
 protected:
  // Every texture holds its own name, so a backup shows where it came from.
  void putSimulatorTextures(const std::string& folder = kSimFolder, const std::string& missing = "") {
    for (const std::string& t : Textures()) {
      // Leaves out the one texture named by missing.
      if (t != missing) put(folder + "\\Texture\\" + t + ".bmp", t);
    }
  }
  void makeCloudsFolder() { ASSERT_TRUE(platform().files().makeFolder(kClouds)); }
  void removeCloudsFolder() {
    // Removes the folder through the host path that the headless file store maps it to, then
    // checks that the platform no longer sees it.
    const auto real = platform().files().realPath(kClouds);
    ASSERT_TRUE(real);
    std::filesystem::remove_all(*real);
    ASSERT_FALSE(platform().files().folderExists(kClouds));
  }
  // A simulator that start-up finds through the registry alone.
  void installThroughRegistry() {
    installSimulator();
    putSimulatorTextures();
    makeCloudsFolder();
    // Only the registry names the folder; no settings file is written.
    platform().setRegistryText(kFsRegistryKey, "Path", kSimFolder);
  }

  // The user cancels the folder question; its text is kept.
  void cancelFolderQuestion() {
    // Registered before runMain; it fires when Form6 is shown modally, records its Label1 caption
    // as the question, and cancels.
    platform().onModal("Form6", [this](ui::Form& form) {
      auto& window = static_cast<common::Form6&>(form);
      questions_.push_back(window.Label1.caption());
      platform().click(window.MsgCancelPIC);
    });
  }
  // The user presses OK on the folder question and picks the file in the dialog.
  void answerFolderQuestion(const std::string& file) {
    // The file dialog answer is queued first because the dialog opens only after OK is clicked on
    // the question.
    platform().answerFileDialog(file);
    platform().onModal("Form6", [this](ui::Form& form) {
      auto& window = static_cast<common::Form6&>(form);
      questions_.push_back(window.Label1.caption());
      // Records the splash refresh count while the question is up, so the test can later check for
      // exactly one repaint after it closes.
      splashRefreshesDuringQuestion_ = platform().refreshCount(app().splash().Picture1);
      platform().click(window.MsgOKPIC);
    });
  }

  std::string setting(const std::string& key) { return ini(kSettingsFile, "MAIN", key); }
  const std::vector<headless::MessageBoxShown>& boxes() { return platform().records().messageBoxes; }

  std::vector<std::string> questions_;
  // Stays -1 unless the folder question is answered with OK.
  int splashRefreshesDuringQuestion_ = -1;
};

TEST_F(LocateSimulator, AProvedSettingsFolderLeavesTheRegistryUnreadAndMarksThePathAgain) {
  // The settings folder passes its proof, so the registry's valid D:\Other folder is never used.
  // The PathVerified=0 on disk is rewritten as 1.
  installSimulator();
  put("D:\\Other\\FS2000.cfg", "[PREFS]\r\nSITUATION=Flights\\Other\r\n");
  put("D:\\Other\\fs2000.exe", "MZ");
  platform().setRegistryText(kFsRegistryKey, "Path", "D:\\Other");
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nPathVerified=0\r\nCloudBackUp=1\r\n");

  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().simulator.simFolder, kSimFolder);
  EXPECT_TRUE(app().simulator.simPathVerified);
  EXPECT_EQ(setting("PathVerified"), "1");
  EXPECT_EQ(setting("FltSimPath"), kSimFolder);
  EXPECT_EQ(app().form5().dirLABEL.caption(), kSimFolder);
  EXPECT_TRUE(questions_.empty());
}

TEST_F(LocateSimulator, WithoutSettingsTheRegistryFolderIsTakenAndItsCloudsBackedUp) {
  installThroughRegistry();

  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().simulator.simFolder, kSimFolder);
  EXPECT_TRUE(app().simulator.simPathVerified);
  EXPECT_EQ(setting("FltSimPath"), kSimFolder);
  EXPECT_EQ(setting("PathVerified"), "1");
  EXPECT_EQ(setting("CloudBackUp"), "1");
  EXPECT_EQ(app().form5().dirLABEL.caption(), kSimFolder);
  // Each backup holds the texture's name, so it was copied from the simulator's own file.
  for (const std::string& t : Textures()) EXPECT_EQ(text(BackupPath(t)), t) << t;
  // With no Cloud3d or CloudReg keys, both sets are 0 and both option boxes are clear.
  EXPECT_EQ(app().simulator.cloud3dSet, 0);
  EXPECT_EQ(app().simulator.cloudRegSet, 0);
  EXPECT_EQ(app().form5().CheckBox1.value(), 0);
  EXPECT_EQ(app().form5().CheckBox2.value(), 0);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(LocateSimulator, ACompletedBackupIsNotMadeAgain) {
  installThroughRegistry();
  ASSERT_TRUE(runMain());
  // Overwriting one backup before the second start shows that start does not redo a backup the
  // first run completed.
  put(BackupPath("CLD1"), "kept");
  restart();

  ASSERT_TRUE(runMain());
  EXPECT_EQ(text(BackupPath("CLD1")), "kept");
}

TEST_F(LocateSimulator, ARegistryFolderWithoutTheSimulatorAsksForTheFolder) {
  installSimulator();
  putSimulatorTextures();
  makeCloudsFolder();
  put("D:\\Removed\\fs2000.exe", "MZ");  // the executable alone does not prove a folder
  platform().setRegistryText(kFsRegistryKey, "Path", "D:\\Removed");
  // The user browses to fs2000.exe in the real folder, and the folder is taken from that file's
  // path.
  answerFolderQuestion(std::string(kSimFolder) + "\\fs2000.exe");

  ASSERT_TRUE(runMain());
  ASSERT_EQ(questions_, std::vector<std::string>{kFsFolderQuestion});
  ASSERT_EQ(platform().records().fileDialogs.size(), 1u);
  EXPECT_EQ(platform().records().fileDialogs[0].title, "Select FS2000 Executable");
  EXPECT_EQ(app().simulator.simFolder, kSimFolder);
  EXPECT_TRUE(app().simulator.simPathVerified);
  EXPECT_EQ(setting("FltSimPath"), kSimFolder);
  EXPECT_EQ(setting("PathVerified"), "1");
  EXPECT_EQ(app().form5().dirLABEL.caption(), kSimFolder);
  EXPECT_EQ(setting("CloudBackUp"), "1") << "the backup follows a folder the user found";
  EXPECT_EQ(text(BackupPath("CLDCN10")), "CLDCN10");
  // Exactly one repaint follows the closing of the question.
  EXPECT_EQ(platform().refreshCount(app().splash().Picture1), splashRefreshesDuringQuestion_ + 1)
      << "the splash is repainted once the question has gone";
}

TEST_F(LocateSimulator, ABrowsedFolderThatDoesNotProveEndsTheProgram) {
  installSimulator();
  putSimulatorTextures();
  put("D:\\Removed\\fs2000.exe", "MZ");
  platform().setRegistryText(kFsRegistryKey, "Path", "D:\\Removed");
  answerFolderQuestion("D:\\Removed\\fs2000.exe");

  // Browsing to a folder that fails the proof ends start-up. The browsed folder stays in memory
  // but is not written to the settings file, and no backup starts.
  EXPECT_FALSE(runMain());
  EXPECT_EQ(questions_.size(), 1u);
  EXPECT_EQ(app().simulator.simFolder, "D:\\Removed");
  EXPECT_FALSE(app().simulator.simPathVerified);
  EXPECT_EQ(setting("FltSimPath"), "");
  EXPECT_EQ(setting("PathVerified"), "");
  EXPECT_FALSE(exists(BackupPath("CIRRUS_BROKEN")));
}

TEST_F(LocateSimulator, ACancelledFolderQuestionEndsTheProgramWithoutABackup) {
  installSimulator();
  putSimulatorTextures();
  makeCloudsFolder();
  platform().setRegistryText(kFsRegistryKey, "Path", "D:\\Removed");
  cancelFolderQuestion();

  // Cancelling ends start-up before any backup or settings write.
  EXPECT_FALSE(runMain());
  EXPECT_EQ(questions_, std::vector<std::string>{kFsFolderQuestion});
  EXPECT_FALSE(exists(BackupPath("CIRRUS_BROKEN")));
  EXPECT_EQ(setting("FltSimPath"), "");
  EXPECT_EQ(setting("CloudBackUp"), "");
}

TEST_F(LocateSimulator, CombatFlightSimulatorReadsExePathAndProvesWithItsExecutable) {
  // sim.cfg holding 1 selects Combat Flight Simulator 2. Its EXE Path value wins over its own Path
  // value and over the FS2000 key, even though D:\Wrong also holds cfs2.exe.
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("D:\\CFS2\\cfs2.exe", "MZ");
  put("D:\\CFS2\\cfs2.cfg", "[PREFS]\r\nSITUATION=Missions\\One\r\n");
  putSimulatorTextures("D:\\CFS2");
  makeCloudsFolder();
  installSimulator();
  put("D:\\Wrong\\cfs2.exe", "MZ");
  platform().setRegistryText(kCfsRegistryKey, "EXE Path", "D:\\CFS2");
  platform().setRegistryText(kCfsRegistryKey, "Path", "D:\\Wrong");
  platform().setRegistryText(kFsRegistryKey, "Path", kSimFolder);

  ASSERT_TRUE(runMain());
  EXPECT_TRUE(questions_.empty());
  EXPECT_EQ(app().simulator.simFolder, "D:\\CFS2");
  EXPECT_EQ(setting("FltSimPath"), "D:\\CFS2");
  EXPECT_EQ(setting("PathVerified"), "1");
  EXPECT_EQ(text(BackupPath("STRATUS_FEW")), "STRATUS_FEW");
}

// Which file proves a folder, for each product.
struct ProofCase {
  const char* name;
  bool cfs2;
  std::vector<const char*> files;  // in D:\Sim
  // True when the folder question must appear.
  bool asks;
};

void PrintTo(const ProofCase& c, std::ostream* os) { *os << c.name; }

class FolderProof : public LocateSimulator, public ::testing::WithParamInterface<ProofCase> {};

TEST_P(FolderProof, AsksOnlyWhenTheProductsFileIsMissing) {
  const ProofCase& c = GetParam();
  if (c.cfs2) put("C:\\Aerolume\\sim.cfg", "1\r\n");
  // Every file gets the same ini text, so only the file name decides the proof.
  for (const char* file : c.files) put(std::string("D:\\Sim\\") + file, "[PREFS]\r\nSITUATION=Flights\\Demo\r\n");
  platform().setRegistryText(c.cfs2 ? kCfsRegistryKey : kFsRegistryKey, c.cfs2 ? "EXE Path" : "Path", "D:\\Sim");
  // CloudBackUp=1 leaves the backup out of the way, so only the folder proof is tested.
  put(kSettingsFile, "[MAIN]\r\nCloudBackUp=1\r\n");
  cancelFolderQuestion();

  // The question is always cancelled, so start-up succeeds only when no question was needed.
  EXPECT_EQ(runMain(), !c.asks);
  if (c.asks) {
    EXPECT_EQ(questions_, std::vector<std::string>{c.cfs2 ? kCfsFolderQuestion : kFsFolderQuestion});
  } else {
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(app().simulator.simFolder, "D:\\Sim");
    EXPECT_EQ(setting("FltSimPath"), "D:\\Sim");
  }
}

// FS2000 is proved by FS2000.cfg in any letter case but never by its executable alone. CFS2 is
// proved by cfs2.exe in any letter case, and FS2000.cfg does not prove it.
INSTANTIATE_TEST_SUITE_P(
    Products, FolderProof,
    ::testing::Values(ProofCase{"Fs2000ConfigurationProves", false, {"FS2000.cfg"}, false},
                      ProofCase{"Fs2000ConfigurationInOtherCaseProves", false, {"fs2000.CFG"}, false},
                      ProofCase{"Fs2000ExecutableAloneDoesNotProve", false, {"fs2000.exe"}, true},
                      ProofCase{"Cfs2ExecutableProves", true, {"cfs2.exe", "cfs2.cfg"}, false},
                      ProofCase{"Cfs2ExecutableInOtherCaseProves", true, {"CFS2.EXE", "cfs2.cfg"}, false},
                      ProofCase{"Fs2000ConfigurationDoesNotProveCfs2", true, {"FS2000.cfg"}, true}),
    [](const ::testing::TestParamInfo<ProofCase>& info) { return std::string(info.param.name); });

// Registry values that cannot serve as the folder.
struct RegistryCase {
  const char* name;
  std::size_t length;  // 0: no value at all
  bool taken;          // the value became the folder before the proof failed
};

void PrintTo(const RegistryCase& c, std::ostream* os) { *os << c.name; }

class RegistryValue : public LocateSimulator, public ::testing::WithParamInterface<RegistryCase> {};

TEST_P(RegistryValue, AnUnusableValueAsksForTheFolder) {
  const RegistryCase& c = GetParam();
  // Builds a value of exactly length characters: "D:\" is three of them and the rest are x. A
  // 249-character value is taken as the folder and then fails the proof. From 250 characters on,
  // the value is not taken and the folder stays empty.
  const std::string value = c.length == 0 ? "" : "D:\\" + std::string(c.length - 3, 'x');
  if (c.length != 0) platform().setRegistryText(kFsRegistryKey, "Path", value);
  cancelFolderQuestion();

  EXPECT_FALSE(runMain());
  EXPECT_EQ(questions_, std::vector<std::string>{kFsFolderQuestion});
  EXPECT_EQ(app().simulator.simFolder, c.taken ? value : "");
}

INSTANTIATE_TEST_SUITE_P(
    Values, RegistryValue,
    ::testing::Values(RegistryCase{"Missing", 0, false}, RegistryCase{"Of249Characters", 249, true},
                      RegistryCase{"Of250Characters", 250, false}, RegistryCase{"Of400Characters", 400, false}),
    [](const ::testing::TestParamInfo<RegistryCase>& info) { return std::string(info.param.name); });

// A backup that stops: what was copied before the failure stays, nothing after it is made.
struct BackupFailure {
  const char* name;
  const char* missingTexture;  // absent from the simulator's Texture folder
  const char* readOnlyBackup;  // a read-only file already in Clouds, or empty
  // Removes the Clouds folder, so even the first copy fails.
  bool noCloudsFolder;
  std::size_t copied;  // textures backed up, in backup order
};

void PrintTo(const BackupFailure& c, std::ostream* os) { *os << c.name; }

class FailedBackup : public LocateSimulator, public ::testing::WithParamInterface<BackupFailure> {};

TEST_P(FailedBackup, StopsAtTheFirstFailedCopyAndTellsTheUser) {
  const BackupFailure& c = GetParam();
  installSimulator();
  putSimulatorTextures(kSimFolder, c.missingTexture);
  if (c.noCloudsFolder) removeCloudsFolder();
  if (*c.readOnlyBackup) {
    put(BackupPath(c.readOnlyBackup), "old");
    ASSERT_TRUE(platform().files().setReadOnly(BackupPath(c.readOnlyBackup), true));
  }
  platform().setRegistryText(kFsRegistryKey, "Path", kSimFolder);
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);

  // A failed backup is reported, but start-up still goes on.
  ASSERT_TRUE(runMain()) << "start-up goes on";
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kFsBackupError);
  EXPECT_EQ(boxes()[0].buttons, platform::MessageBoxButtons::Ok);
  const std::vector<std::string> textures = Textures();
  for (std::size_t i = 0; i < textures.size(); ++i) {
    // Exactly the first copied entries in backup order hold their texture name. Each count equals
    // the index of the missing texture, so a missing CUMULUS_FEW (index 14) leaves 14 backups.
    EXPECT_EQ(text(BackupPath(textures[i])) == textures[i], i < c.copied) << textures[i];
  }
  // CloudBackUp stays unwritten, while the folder was still stored.
  EXPECT_EQ(setting("CloudBackUp"), "");
  EXPECT_EQ(setting("FltSimPath"), kSimFolder);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedBackup,
                         ::testing::Values(BackupFailure{"FirstTextureMissing", "CIRRUS_BROKEN", "", false, 0},
                                           BackupFailure{"CumulusFewMissing", "CUMULUS_FEW", "", false, 14},
                                           BackupFailure{"FirstThreeDimensionalMissing", "CLD1", "", false, 28},
                                           BackupFailure{"CldcnTakesItsTurnAfterCld", "CLDCN1", "", false, 29},
                                           BackupFailure{"LastTextureMissing", "CLDCN10", "", false, 47},
                                           BackupFailure{"NoCloudsFolder", "", "", true, 0}),
                         [](const ::testing::TestParamInfo<BackupFailure>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(LocateSimulator, AnIncompleteBackupIsTriedAgainAtEveryStartUntilItSucceeds) {
  installSimulator();
  putSimulatorTextures(kSimFolder, "CUMULUS_FEW");
  makeCloudsFolder();
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=0\r\n");

  // Two starts in a row with the texture still missing: each retries the backup, fails with one
  // box and leaves CloudBackUp at 0.
  for (int start = 0; start < 2; ++start) {
    restart();
    platform().clearRecords();
    platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
    ASSERT_TRUE(runMain());
    ASSERT_EQ(boxes().size(), 1u) << "start " << start;
    EXPECT_EQ(boxes()[0].text, kFsBackupError);
    EXPECT_EQ(setting("CloudBackUp"), "0");
  }

  // Once the texture is back, the next start completes the backup and records it.
  put(std::string(kSimFolder) + "\\Texture\\CUMULUS_FEW.bmp", "CUMULUS_FEW");
  restart();
  platform().clearRecords();
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(setting("CloudBackUp"), "1");
  EXPECT_EQ(text(BackupPath("CLDCN10")), "CLDCN10");
}

// Between two starts the user may apply a cloud set, which writes the program's textures over the
// simulator's own; the retry must keep the good backups the first try made.
TEST_F(LocateSimulator, ARetryNeverReplacesABackupAnEarlierRunMade) {
  installSimulator();
  putSimulatorTextures(kSimFolder, "CUMULUS_FEW");
  makeCloudsFolder();
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=0\r\n");
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  ASSERT_TRUE(runMain());
  // The first try stopped at CUMULUS_FEW, leaving backups 0 to 13; a read-only backup among them
  // must not make the retry fail.
  ASSERT_TRUE(platform().files().setReadOnly(BackupPath("CIRRUS_FEW"), true)) << "even a read-only one is kept";
  // Stands for an applied cloud set: every simulator texture now reads set 1.
  for (const std::string& t : Textures()) put(std::string(kSimFolder) + "\\Texture\\" + t + ".bmp", "set 1");

  restart();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(setting("CloudBackUp"), "1");
  const std::vector<std::string> textures = Textures();
  // Backups from the first try keep the simulator's original names. The rest are copied from the
  // overwritten textures, since those are all the retry can find.
  constexpr std::size_t kMadeByTheFirstTry = 14;
  for (std::size_t i = 0; i < textures.size(); ++i) {
    EXPECT_EQ(text(BackupPath(textures[i])), i < kMadeByTheFirstTry ? textures[i] : "set 1") << textures[i];
  }
}

// A kill in the middle of a backup copy: the retry at the next start must not take the half-written
// file for a backup that was made.
TEST_F(LocateSimulator, ABackupCopyCutShortByAKillIsMadeAgain) {
  installSimulator();
  putSimulatorTextures();
  makeCloudsFolder();
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=0\r\n");
  // The platform throws ProcessKilled while CUMULUS_FEW_4.bmp is being written, cutting the run
  // off in the middle of that copy.
  platform().killDuringWrite = [](const std::string& path) { return path.find("CUMULUS_FEW_4.bmp") != std::string::npos; };
  EXPECT_THROW(runMain(), headless::ProcessKilled);
  platform().killDuringWrite = nullptr;

  restart();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(setting("CloudBackUp"), "1");
  for (const std::string& t : Textures()) EXPECT_EQ(text(BackupPath(t)), t) << t;
  // Any name in the Clouds folder that contains .~new is reported as left behind.
  for (const auto& entry : platform().listFolder(std::string(kClouds) + "\\*")) {
    EXPECT_EQ(entry.name.find(".~new"), std::string::npos) << entry.name << " is left behind";
  }
}

TEST_F(LocateSimulator, CombatFlightSimulatorNamesItsOwnFolderWhenTheBackupFails) {
  // No textures exist under D:\CFS2, so the backup fails at its first copy, and the error text
  // names the CFS2 folder.
  put("C:\\Aerolume\\sim.cfg", "1\r\n");
  put("D:\\CFS2\\cfs2.exe", "MZ");
  put("D:\\CFS2\\cfs2.cfg", "[PREFS]\r\nSITUATION=Missions\\One\r\n");
  makeCloudsFolder();
  platform().setRegistryText(kCfsRegistryKey, "EXE Path", "D:\\CFS2");
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);

  ASSERT_TRUE(runMain());
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kCfsBackupError);
}

// The cloud sets read back at start-up; a number outside 1 to 4 chooses nothing.
struct CloudSetCase {
  const char* lines;
  short threeDimensional;
  short regular;
};

TEST_F(LocateSimulator, CloudSetsOutsideOneToFourCountAsNone) {
  installSimulator();
  // The values 7, -1, 5 and x all read as 0. Each case restarts with a fresh settings file.
  for (CloudSetCase c :
       {CloudSetCase{"", 0, 0}, CloudSetCase{"Cloud3d=7\r\nCloudReg=2\r\n", 0, 2},
        CloudSetCase{"Cloud3d=4\r\nCloudReg=0\r\n", 4, 0}, CloudSetCase{"Cloud3d=-1\r\nCloudReg=5\r\n", 0, 0},
        CloudSetCase{"Cloud3d=1\r\nCloudReg=4\r\n", 1, 4}, CloudSetCase{"Cloud3d=x\r\nCloudReg=3\r\n", 0, 3}}) {
    restart();
    put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=1\r\n" + c.lines);
    ASSERT_TRUE(runMain()) << c.lines;
    EXPECT_EQ(app().simulator.cloud3dSet, c.threeDimensional) << c.lines;
    EXPECT_EQ(app().simulator.cloudRegSet, c.regular) << c.lines;
  }
}

// The option boxes start from the settings file; a box that changes from its design state writes
// its key back with the state it now shows.
struct OptionCase {
  const char* line;
  const char* box;
  int value;
  const char* key;
  const char* keyAfter;
};

TEST_F(LocateSimulator, OptionBoxesStartFromTheSettingsFile) {
  installSimulator();
  // ATIS=2 leaves CheckBox1 clear and the key at 2, while CheckBox2 writes OVERCAST=0 when the key
  // is missing or 7. FOG and TRAILS at 1 leave their boxes clear and their keys as they were.
  for (OptionCase c : {
           OptionCase{"", "CheckBox1", 0, "ATIS", ""},
           OptionCase{"ATIS=1\r\n", "CheckBox1", 1, "ATIS", "1"},
           OptionCase{"ATIS=0\r\n", "CheckBox1", 0, "ATIS", "0"},
           OptionCase{"ATIS=2\r\n", "CheckBox1", 0, "ATIS", "2"},
           OptionCase{"", "CheckBox2", 0, "OVERCAST", "0"},
           OptionCase{"OVERCAST=1\r\n", "CheckBox2", 1, "OVERCAST", "1"},
           OptionCase{"OVERCAST=0\r\n", "CheckBox2", 0, "OVERCAST", "0"},
           OptionCase{"OVERCAST=7\r\n", "CheckBox2", 0, "OVERCAST", "0"},
           OptionCase{"FOG=1\r\n", "CheckBox3", 0, "FOG", "1"},
           OptionCase{"TRAILS=1\r\n", "contrailsCHECK", 0, "TRAILS", "1"},
       }) {
    restart();
    put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=1\r\n" + c.line);
    ASSERT_TRUE(runMain()) << c.line;
    EXPECT_EQ(headless::FindControl<ui::CheckBox>(app().form5(), c.box).value(), c.value) << c.box << " " << c.line;
    EXPECT_EQ(setting(c.key), c.keyAfter) << c.box << " " << c.line;
  }
}

TEST_F(LocateSimulator, AFirstStartWritesTheMissingOvercastAsCleared) {
  installSimulator();
  pointSettingsAtSimulator();
  ASSERT_TRUE(runMain());
  EXPECT_EQ(app().form5().CheckBox2.value(), 0);
  // pointSettingsAtSimulator does not set OVERCAST, yet after start-up the file holds OVERCAST=0.
  EXPECT_NE(text(kSettingsFile).find("OVERCAST=0"), std::string::npos);
  EXPECT_EQ(text(kSettingsFile).find("ATIS="), std::string::npos) << "a box left in its design state writes nothing";
}

}  // namespace
}  // namespace alm::simulator
