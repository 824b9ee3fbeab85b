/*
 * Checks WriteCloudTextures, which copies cloud bitmaps from the program's Clouds folder over the
 * simulator's Texture folder according to a CloudChoice, and CloudCopies, the list of copy rows it
 * works through. Every source file holds its own name and every target starts as "original", so
 * after a run each texture's text names the source of its last copy. ExpectedSource states that
 * final mapping as a rule. A completed run must store both set numbers in the settings file and in
 * app().simulator, while a run that stops shows one error box and keeps the old numbers.
 */
#include "simulator/cloud_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simulator/cloud_catalogue.h"
#include "support/program_fixture.h"

namespace alm::simulator {
namespace {

using testing::kSettingsFile;
using testing::kSimFolder;

constexpr char kClouds[] = "C:\\Aerolume\\Clouds";
constexpr char kTexture[] = "C:\\FS2000\\Texture";
constexpr char kOriginal[] = "original";
constexpr char kCopyError[] =
    "There was an error processing your last command. Most likely files are missing, or have been moved, or files "
    "in the FS2000\\Textures folder are set with the Read Only attribute to them. All files in this folder should "
    "be Archive. Please check your documentation for additional help.";

// The 48 texture names the writer may touch: three cloud kinds with eight suffixes each (24), four
// cirrus names, and CLD1 to CLD10 with CLDCN1 to CLDCN10 (20). The list is built once, on the
// first call.
const std::vector<std::string>& Targets() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* kind : {"CUMULONIMBUS", "CUMULUS", "STRATUS"}) {
      for (const char* suffix : {"_BROKEN", "_BROKEN_ABOVE", "_FEW", "_FEW_ABOVE", "_OVERCAST", "_OVERCAST_ABOVE",
                                 "_SCATTERED", "_SCATTERED_ABOVE"}) {
        n.push_back(std::string(kind) + suffix);
      }
    }
    for (const char* cirrus : {"CIRRUS_BROKEN", "CIRRUS_FEW", "CIRRUS_OVERCAST", "CIRRUS_SCATTERED"})
      n.push_back(cirrus);
    for (int i = 1; i <= 10; ++i) {
      n.push_back("CLD" + std::to_string(i));
      n.push_back("CLDCN" + std::to_string(i));
    }
    return n;
  }();
  return names;
}

// WithSet("CLD7", 3) gives "CLD7_3", the name of that texture's source file in set 3.
std::string WithSet(const std::string& name, int set) { return name + "_" + std::to_string(set); }
// Replaces the first occurrence only; callers use it only after StartsWith has found the prefix.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}
// An rfind starting at position 0 can only match at the start, so this is a prefix test.
bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// What each texture of the simulator holds after a complete run: the name of its source file.
std::string ExpectedSource(const std::string& target, const CloudChoice& c) {
  // The checks run in order, and the order matters. CLDCN is tested before CLD because CLDCN names
  // also start with CLD, and the exact CUMULONIMBUS_OVERCAST names come before the CUMULONIMBUS
  // prefix. With a=3, b=2 and no options: CLDCN7 gives CLD7_3, CUMULONIMBUS_BROKEN_ABOVE gives
  // CUMULUS_BROKEN_ABOVE_2, and CUMULUS_OVERCAST gives CUMULUS_OVERCAST_4.
  const int a = c.threeDimensionalSet;
  const int b = c.regularSet;
  if (StartsWith(target, "CLDCN")) return Replace(target, "CLDCN", "CLD") + "_" + std::to_string(a);
  if (StartsWith(target, "CLD")) return WithSet(target, a);
  // No row writes this texture, so it keeps its original content.
  if (target == "CUMULONIMBUS_OVERCAST") return kOriginal;
  // Set 4 wins whenever the regular set is 4, even with the new overcast option on.
  if (target == "CUMULONIMBUS_OVERCAST_ABOVE") return WithSet(target, c.newOvercast && b != 4 ? 1 : 4);
  if (StartsWith(target, "CUMULONIMBUS")) return WithSet(Replace(target, "CUMULONIMBUS", "CUMULUS"), b);
  // Unlike the cumulonimbus case above, these take set 1 under the new overcast option whatever b
  // is.
  if (target == "CIRRUS_OVERCAST" || StartsWith(target, "CUMULUS_OVERCAST")) {
    return WithSet(target, c.newOvercast ? 1 : 4);
  }
  // Fog is used only when the regular set is not 4; with b = 4, set 4 is the last copy.
  if (StartsWith(target, "STRATUS_OVERCAST")) return c.fog && b != 4 ? "FOGGY" : WithSet(target, 4);
  // Only CUMULUS_FEW and CUMULUS_FEW_ABOVE get here. The CUMULONIMBUS_FEW names were already sent
  // to CUMULUS_FEW sources above, so trails never reach them.
  if (StartsWith(target, "CUMULUS_FEW") && c.jetTrails) return "JET";
  return WithSet(target, b);
}

// Label for SCOPED_TRACE, for example "a=3 b=2 NewOvercast Fog".
std::string Describe(const CloudChoice& c) {
  return "a=" + std::to_string(c.threeDimensionalSet) + " b=" + std::to_string(c.regularSet) +
         (c.newOvercast ? " NewOvercast" : "") + (c.fog ? " Fog" : "") + (c.jetTrails ? " JetTrails" : "");
}

class CloudWriter : public testing::ProgramFixture {
 protected:
  // The settings file and the app state both start at 3D set 2 and regular set 1. A run that stops
  // can then be told apart from one that completed by the numbers it leaves.
  void SetUp() override {
    app().simulator.simFolder = kSimFolder;
    putSources();
    putOriginalTextures();
    put(kSettingsFile, "[MAIN]\r\nCloud3d=2\r\nCloudReg=1\r\n");
    app().simulator.cloud3dSet = 2;
    app().simulator.cloudRegSet = 1;
  }

  // Every source file of the four sets holds its own name, so a texture shows which source it got.
  void putSources() {
    for (const std::string& t : Targets()) {
      // Writes sets 1 to 4 for every target, CLDCN names included, although ExpectedSource never
      // maps a CLDCN target to a CLDCN source.
      for (int set = 1; set <= 4; ++set) putSource(WithSet(t, set));
    }
    putSource("JET");
    putSource("FOGGY");
  }
  void putSource(const std::string& name) { put(source(name), name); }
  void putOriginalTextures() {
    for (const std::string& t : Targets()) put(target(t), kOriginal);
  }
  static std::string source(const std::string& name) { return std::string(kClouds) + "\\" + name + ".bmp"; }
  static std::string target(const std::string& name) { return std::string(kTexture) + "\\" + name + ".bmp"; }

  // WriteCloudTextures runs inside a platform event, as it would from a click. Its return value
  // reports whether every copy completed.
  bool write(const CloudChoice& choice) {
    bool completed = false;
    platform().runEvent([&] { completed = WriteCloudTextures(app(), choice); });
    return completed;
  }
  std::map<std::string, std::string> textures() {
    std::map<std::string, std::string> all;
    for (const std::string& t : Targets()) all[t] = text(target(t));
    return all;
  }
  std::string setting(const std::string& key) { return ini(kSettingsFile, "MAIN", key); }
  const std::vector<headless::MessageBoxShown>& boxes() { return platform().records().messageBoxes; }
};

// b = 4 against another set, under every combination of the three options; the other sets once.
std::vector<CloudChoice> Choices() {
  // With a = 5 - b, the sets (3,2) and (1,4) each get all eight option combinations, with bits 1,
  // 2 and 4 of options filling the three flags in brace order. Then (4,1) and (1,3) are added, 18
  // choices in all.
  std::vector<CloudChoice> choices;
  for (short b : {2, 4}) {
    for (int options = 0; options < 8; ++options) {
      choices.push_back({static_cast<short>(5 - b), b, (options & 1) != 0, (options & 2) != 0, (options & 4) != 0});
    }
  }
  choices.push_back({4, 1, true, false, true});
  choices.push_back({1, 3, false, true, false});
  return choices;
}

TEST_F(CloudWriter, EveryTextureEndsAsItsLastCopyForEveryChoice) {
  // All choices run one after another on the same files, without the originals being restored.
  // Each run must therefore overwrite every texture it owns, whatever the previous run left.
  for (const CloudChoice& c : Choices()) {
    SCOPED_TRACE(Describe(c));
    ASSERT_TRUE(write(c));
    for (const std::string& t : Targets()) EXPECT_EQ(text(target(t)), ExpectedSource(t, c)) << t;
    EXPECT_EQ(setting("Cloud3d"), std::to_string(c.threeDimensionalSet));
    EXPECT_EQ(setting("CloudReg"), std::to_string(c.regularSet));
    EXPECT_EQ(app().simulator.cloud3dSet, c.threeDimensionalSet);
    EXPECT_EQ(app().simulator.cloudRegSet, c.regularSet);
  }
  // No error box may appear at any point across the 18 runs.
  EXPECT_TRUE(boxes().empty());
}

// The edge cases spelled out, beside the general rule above: per choice, textures and their sources.
struct EdgeCase {
  CloudChoice choice;
  std::vector<std::pair<const char*, const char*>> textures;
};

TEST_F(CloudWriter, OvercastFogAndTrailsFollowTheirOptions) {
  for (const EdgeCase& c : {
           EdgeCase{{3, 2, true, true, true},
                    {{"STRATUS_OVERCAST", "FOGGY"},
                     {"STRATUS_OVERCAST_ABOVE", "FOGGY"},
                     {"CUMULUS_OVERCAST", "CUMULUS_OVERCAST_1"},
                     {"CUMULONIMBUS_OVERCAST_ABOVE", "CUMULONIMBUS_OVERCAST_ABOVE_1"},
                     {"CUMULONIMBUS_OVERCAST", kOriginal}}},
           EdgeCase{
               {3, 4, true, true, true},
               {{"STRATUS_OVERCAST", "STRATUS_OVERCAST_4"}, {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE_4"}}},
           EdgeCase{
               {3, 2, true, false, false},
               {{"STRATUS_OVERCAST", "STRATUS_OVERCAST_4"}, {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE_4"}}},
           EdgeCase{{3, 4, true, false, false},
                    {{"CUMULUS_OVERCAST", "CUMULUS_OVERCAST_1"},
                     {"CUMULUS_OVERCAST_ABOVE", "CUMULUS_OVERCAST_ABOVE_1"},
                     {"CUMULONIMBUS_OVERCAST_ABOVE", "CUMULONIMBUS_OVERCAST_ABOVE_4"},
                     {"CIRRUS_OVERCAST", "CIRRUS_OVERCAST_1"}}},
           EdgeCase{{3, 2, false, false, false},
                    {{"CUMULUS_OVERCAST", "CUMULUS_OVERCAST_4"},
                     {"CUMULONIMBUS_OVERCAST_ABOVE", "CUMULONIMBUS_OVERCAST_ABOVE_4"},
                     {"CUMULUS_FEW", "CUMULUS_FEW_2"},
                     {"CUMULONIMBUS_BROKEN_ABOVE", "CUMULUS_BROKEN_ABOVE_2"},
                     {"CLD7", "CLD7_3"},
                     {"CLDCN7", "CLD7_3"}}},
           EdgeCase{{3, 4, false, false, false}, {{"CUMULUS_OVERCAST_ABOVE", "CUMULUS_OVERCAST_ABOVE_4"}}},
           EdgeCase{{3, 2, false, true, true},
                    {{"CIRRUS_OVERCAST", "CIRRUS_OVERCAST_4"}, {"CUMULUS_FEW", "JET"}, {"CUMULUS_FEW_ABOVE", "JET"}}},
           EdgeCase{{3, 4, false, false, true},
                    {{"CUMULUS_FEW", "JET"}, {"CUMULUS_FEW_ABOVE", "JET"}, {"CUMULONIMBUS_FEW", "CUMULUS_FEW_4"}}},
       }) {
    SCOPED_TRACE(Describe(c.choice));
    ASSERT_TRUE(write(c.choice));
    // Only the listed textures are checked. For example, with fog on and b = 4, stratus overcast
    // ends at set 4 and not FOGGY.
    for (auto [texture, source] : c.textures) EXPECT_EQ(text(target(texture)), source) << texture;
  }
}

TEST_F(CloudWriter, ARunMakesFortyNineCopiesAndFourMoreForTheBackupSet) {
  // The row count does not depend on the three options: all on and all off give the same size, 49,
  // and only b = 4 adds four rows.
  for (short b = 1; b <= 4; ++b) {
    EXPECT_EQ(CloudCopies({1, b, true, true, true}).size(), b == 4 ? 53u : 49u) << "b=" << b;
    EXPECT_EQ(CloudCopies({1, b, false, false, false}).size(), b == 4 ? 53u : 49u) << "b=" << b;
  }
}

TEST_F(CloudWriter, TheBackupSetRowsComeBeforeTheRowsThatReplaceThem) {
  // With b = 4 the extra overcast copies land between the rows they sit between in the order.
  const std::vector<CloudCopy> copies = CloudCopies({1, 4, true, true, false});
  // Keeps only the cumulus and stratus overcast rows, in list order, written as target<source.
  std::vector<std::string> overcast;
  for (const CloudCopy& c : copies) {
    if (c.target.find("_OVERCAST") != std::string::npos && !StartsWith(c.target, "CIRRUS") &&
        !StartsWith(c.target, "CUMULONIMBUS")) {
      overcast.push_back(c.target + "<" + c.source);
    }
  }
  // Fog is on here with b = 4, so the FOGGY rows are in the list, but the set-4 stratus rows after
  // them decide the final texture. Likewise, the set-1 new overcast cumulus rows come after the
  // set-4 ones and win.
  EXPECT_EQ(overcast, (std::vector<std::string>{
                          "CUMULUS_OVERCAST<CUMULUS_OVERCAST_4",
                          "CUMULUS_OVERCAST_ABOVE<CUMULUS_OVERCAST_ABOVE_4",
                          "CUMULUS_OVERCAST<CUMULUS_OVERCAST_1",
                          "CUMULUS_OVERCAST_ABOVE<CUMULUS_OVERCAST_ABOVE_1",
                          "STRATUS_OVERCAST<STRATUS_OVERCAST_1",
                          "STRATUS_OVERCAST_ABOVE<STRATUS_OVERCAST_ABOVE_1",
                          "STRATUS_OVERCAST<FOGGY",
                          "STRATUS_OVERCAST_ABOVE<FOGGY",
                          "STRATUS_OVERCAST<STRATUS_OVERCAST_4",
                          "STRATUS_OVERCAST_ABOVE<STRATUS_OVERCAST_ABOVE_4",
                      }));
}

// A run that stops: the textures of the rows before the failing one are written, the rest keep
// what they held, and the choice is not recorded.
struct StopCase {
  const char* name;
  CloudChoice choice;
  const char* missingSource;  // removed from Clouds, or empty
  // Made read-only before the run, or empty for none.
  const char* readOnlyTexture;
  // Targets that must still read "original".
  std::set<std::string> untouched;
  std::map<std::string, std::string> partial;  // textures that hold an earlier row's copy
};

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

// The 20 three-dimensional names, CLD1 to CLD10 and CLDCN1 to CLDCN10.
std::set<std::string> ThreeDimensional() {
  std::set<std::string> names;
  for (int i = 1; i <= 10; ++i) {
    names.insert("CLD" + std::to_string(i));
    names.insert("CLDCN" + std::to_string(i));
  }
  return names;
}

// Returns a copy of names with the extra entries added; the set drops any duplicates.
std::set<std::string> Plus(std::set<std::string> names, std::initializer_list<const char*> more) {
  for (const char* m : more) names.insert(m);
  return names;
}

std::set<std::string> AllTargets() { return std::set<std::string>(Targets().begin(), Targets().end()); }

class StoppedWrite : public CloudWriter, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedWrite, KeepsEverythingFromTheFailingRowOn) {
  const StopCase& c = GetParam();
  // An empty string in either field skips that setup step.
  if (*c.missingSource) {
    ASSERT_TRUE(platform().files().deleteFile(source(c.missingSource)));
  }
  if (*c.readOnlyTexture) {
    ASSERT_TRUE(platform().files().setReadOnly(target(c.readOnlyTexture), true));
  }
  // The error box is answered OK in advance, so the run is not left waiting on it.
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);

  EXPECT_FALSE(write(c.choice));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kCopyError);
  EXPECT_EQ(boxes()[0].buttons, platform::MessageBoxButtons::Ok);
  for (const std::string& t : Targets()) {
    // No row writes this texture, so it reads original whichever branch below would apply.
    if (t == "CUMULONIMBUS_OVERCAST") continue;
    if (c.untouched.count(t)) {
      EXPECT_EQ(text(target(t)), kOriginal) << t;
    } else if (c.partial.count(t)) {
      EXPECT_EQ(text(target(t)), c.partial.at(t)) << t;
    } else {
      EXPECT_EQ(text(target(t)), ExpectedSource(t, c.choice)) << t;
    }
  }
  // A stopped run records neither set number, either in the file or in memory.
  EXPECT_EQ(setting("Cloud3d"), "2");
  EXPECT_EQ(setting("CloudReg"), "1");
  EXPECT_EQ(app().simulator.cloud3dSet, 2);
  EXPECT_EQ(app().simulator.cloudRegSet, 1);
}

// The untouched sets reveal the row order. Cirrus and cumulonimbus rows run before the cumulus
// rows, cumulus rows before stratus, and the 20 three-dimensional rows come last, ending with the
// CLD10 and CLDCN10 pair that both copy CLD10_3. With b = 0 the first row fails and all 48
// textures stay original; with a = 0 only the three-dimensional rows stay. When FOGGY is missing
// with b = 2, stratus overcast already holds set 4 from an earlier row.
INSTANTIATE_TEST_SUITE_P(
    Failures, StoppedWrite,
    ::testing::Values(
        StopCase{"NewOvercastSourceMissingStopsAtItsRow",
                 {3, 2, true, false, false},
                 "STRATUS_OVERCAST_1",
                 "",
                 Plus(ThreeDimensional(),
                      {"STRATUS_OVERCAST", "STRATUS_OVERCAST_ABOVE", "STRATUS_SCATTERED", "STRATUS_SCATTERED_ABOVE"}),
                 {}},
        StopCase{"FogSourceMissing",
                 {3, 2, false, true, false},
                 "FOGGY",
                 "",
                 Plus(ThreeDimensional(), {"STRATUS_SCATTERED", "STRATUS_SCATTERED_ABOVE"}),
                 {{"STRATUS_OVERCAST", "STRATUS_OVERCAST_4"}, {"STRATUS_OVERCAST_ABOVE", "STRATUS_OVERCAST_ABOVE_4"}}},
        StopCase{"BackupOvercastMissing",
                 {3, 4, false, false, false},
                 "CUMULUS_OVERCAST_4",
                 "",
                 Plus(ThreeDimensional(),
                      {"CUMULUS_OVERCAST", "CUMULUS_OVERCAST_ABOVE", "CUMULUS_SCATTERED", "CUMULUS_SCATTERED_ABOVE",
                       "STRATUS_BROKEN", "STRATUS_BROKEN_ABOVE", "STRATUS_FEW", "STRATUS_FEW_ABOVE", "STRATUS_OVERCAST",
                       "STRATUS_OVERCAST_ABOVE", "STRATUS_SCATTERED", "STRATUS_SCATTERED_ABOVE"}),
                 {}},
        StopCase{"NoRegularSetFailsAtTheFirstRow", {3, 0, false, false, false}, "", "", AllTargets(), {}},
        StopCase{
            "NoThreeDimensionalSetFailsAtTheFirstCloud", {0, 2, false, false, false}, "", "", ThreeDimensional(), {}},
        StopCase{"LastCloudMissing", {3, 2, false, false, false}, "CLD10_3", "", {"CLD10", "CLDCN10"}, {}},
        StopCase{"ReadOnlyTexture",
                 {3, 2, false, false, false},
                 "",
                 "CUMULUS_BROKEN",
                 Plus(ThreeDimensional(),
                      {"CUMULUS_BROKEN", "CUMULUS_BROKEN_ABOVE", "CUMULUS_FEW", "CUMULUS_FEW_ABOVE", "CUMULUS_OVERCAST",
                       "CUMULUS_OVERCAST_ABOVE", "CUMULUS_SCATTERED", "CUMULUS_SCATTERED_ABOVE", "STRATUS_BROKEN",
                       "STRATUS_BROKEN_ABOVE", "STRATUS_FEW", "STRATUS_FEW_ABOVE", "STRATUS_OVERCAST",
                       "STRATUS_OVERCAST_ABOVE", "STRATUS_SCATTERED", "STRATUS_SCATTERED_ABOVE"}),
                 {}}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The backup stopped at a texture the simulator lacked, so the textures from there on have no backup:
// no choice may replace one of them, or the simulator's own would be gone for good (and a later
// retry of the backup would keep the program's texture as the simulator's).
TEST_F(CloudWriter, ATextureWithoutItsBackupIsNeverReplaced) {
  // Takes the catalogue order and deletes the set-4 source of every name from CUMULUS_FEW to the
  // end, so those textures have no backup.
  const std::vector<std::string>& catalogue = CloudTextureCatalogue();
  const auto stoppedAt = std::find(catalogue.begin(), catalogue.end(), "CUMULUS_FEW");
  ASSERT_NE(stoppedAt, catalogue.end());
  const std::set<std::string> withoutBackup(stoppedAt, catalogue.end());
  for (const std::string& t : withoutBackup) ASSERT_TRUE(platform().files().deleteFile(source(WithSet(t, 4))));
  // Each choice starts from the original textures, empty records and a fresh OK answer, so exactly
  // one box per run can be counted.
  for (const CloudChoice& c : Choices()) {
    SCOPED_TRACE(Describe(c));
    putOriginalTextures();
    platform().clearRecords();
    platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
    EXPECT_FALSE(write(c));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, kCopyError);
    // Whatever the choice, every texture without a backup still reads original and the regular set
    // stays 1.
    for (const std::string& t : withoutBackup) EXPECT_EQ(text(target(t)), kOriginal) << t;
    EXPECT_EQ(setting("CloudReg"), "1");
  }
}

TEST_F(CloudWriter, AMissingTextureFolderStopsAtTheFirstRow) {
  // No Texture folder exists under this path, so the first copy fails.
  app().simulator.simFolder = "D:\\NoSim";
  platform().answerMessageBox(platform::MessageBoxAnswer::Ok);
  EXPECT_FALSE(write({1, 1, false, false, false}));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, kCopyError);
  EXPECT_EQ(setting("CloudReg"), "1");
}

TEST_F(CloudWriter, ASecondRunWithTheSameChoiceWritesTheSame) {
  const CloudChoice c{3, 2, true, false, true};
  ASSERT_TRUE(write(c));
  const auto first = textures();
  const std::string settings = text(kSettingsFile);
  // Restoring the originals makes the second run start from the same state. The settings file must
  // then come out byte for byte the same as after the first run.
  putOriginalTextures();
  ASSERT_TRUE(write(c));
  EXPECT_EQ(textures(), first);
  EXPECT_EQ(text(kSettingsFile), settings);
  EXPECT_EQ(setting("Cloud3d"), "3");
  EXPECT_EQ(setting("CloudReg"), "2");
}

}  // namespace
}  // namespace alm::simulator
