// Whatever the user does with the editor's buttons, Exit, a killed program or a rename that fails,
// the user's own files in Pilots come through byte for byte as they were.
#include "scenarios/set_aside.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>

#include "gfx/bmp_writer.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_format.h"
#include "support/program_fixture.h"

namespace alm::scenarios {
namespace {

constexpr char kPilots[] = "C:\\FS2000\\Pilots\\";
constexpr char kJournal[] = "C:\\Aerolume\\SetAside.txt";

std::string ScenarioBytes(const std::string& description, const std::string& flight, const std::string& weather) {
  const auto bmp = gfx::EncodeBmp24(gfx::Bitmap(4, 3, {9, 9, 9, 255}));
  const ScenarioHeader h = HeaderFor(description.size(), flight.size(), weather.size());
  std::string file(kScenarioHeaderSize, '\0');
  WriteHeader(h, std::span(reinterpret_cast<std::uint8_t*>(file.data()), kScenarioHeaderSize));
  return file + description + flight + weather + std::string(bmp.begin(), bmp.end());
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct FileState {
  std::string bytes;
  bool hidden = false;
  friend bool operator==(const FileState&, const FileState&) = default;
};
using FolderState = std::map<std::string, FileState>;

class SetAside : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    installSimulator();
    pointSettingsAtSimulator();
    put(std::string(kPilots) + "Trip.FLT", "the user's own Trip flight");
    put(std::string(kPilots) + "Trip.WX", "the user's own Trip weather");
    put(std::string(kPilots) + "Ferry.FLT", "the user's own Ferry flight");
    put(std::string(kPilots) + "Hop.FLT", "an unrelated flight");
    ASSERT_TRUE(platform().setAttributes(std::string(kPilots) + "Trip.WX", true, false));
    put("C:\\Aerolume\\Scenarios\\Trip.scn", ScenarioBytes("Trip desc", "scenario Trip flight", "scenario Trip wx"));
    put("C:\\Aerolume\\Scenarios\\Ferry.scn", ScenarioBytes("Ferry desc", "scenario Ferry flight", "scenario Ferry wx"));
    put("C:\\Aerolume\\Scenarios\\Solo.scn", ScenarioBytes("Solo desc", "scenario Solo flight", "scenario Solo wx"));
    before_ = pilots();
    ASSERT_TRUE(runMain());
  }

  FolderState pilots() {
    FolderState state;
    for (const auto& e : platform().listFolder(std::string(kPilots) + "*")) {
      state[e.name] = {text(std::string(kPilots) + e.name), e.isHidden};
    }
    return state;
  }
  void expectPilotsAsBefore(const std::string& sequence) {
    EXPECT_EQ(pilots(), before_) << sequence;
    EXPECT_FALSE(exists(kJournal)) << sequence << ": nothing is left aside";
  }

  Form1& main() { return app().form1(); }
  Form3& editor() { return app().form3(); }
  void select(const std::string& item) {
    const auto& items = main().scnLIST.items();
    const auto at = std::find(items.begin(), items.end(), item);
    ASSERT_NE(at, items.end()) << item;
    platform().click(main().scnLIST, static_cast<int>(at - items.begin()));
  }
  void modify(const std::string& item) {
    select(item);
    platform().click(main().modscnPIC);
  }
  void cancel() { platform().click(editor().cancel3PIC); }
  void exitProgram() { platform().click(main().cancel1PIC); }
  void startAgain() {
    restart();
    ASSERT_TRUE(runMain());
  }

  FolderState before_;
};

TEST_F(SetAside, ModifyShowsTheScenariosCopiesAndCancelBringsBackTheUsersFiles) {
  modify("Trip");
  EXPECT_EQ(text(std::string(kPilots) + "Trip.FLT"), "scenario Trip flight");
  EXPECT_EQ(text(std::string(kPilots) + "Trip.WX"), "scenario Trip wx");
  EXPECT_TRUE(exists(kJournal)) << "a restart must find what is aside";
  cancel();
  expectPilotsAsBefore("Modify, Cancel");
}

// Each row is one sequence a user can click through; every one ends with Pilots as it was.
TEST_F(SetAside, NoSequenceOfTheEditorsButtonsLosesAUsersFile) {
  struct Sequence {
    const char* name;
    std::function<void()> steps;
  };
  const Sequence sequences[] = {
      {"Modify, Modify, Cancel", [this] { modify("Trip"); modify("Trip"); cancel(); }},
      {"Modify, New, Cancel",
       [this] { modify("Trip"); platform().click(main().newscnPIC); cancel(); }},
      {"Modify X, Modify Y, Cancel", [this] { modify("Trip"); modify("Ferry"); cancel(); }},
      {"Modify, another click, Cancel", [this] { modify("Trip"); select("Ferry"); cancel(); }},
      {"Modify, Exit", [this] { modify("Trip"); exitProgram(); }},
      {"Modify, Exit, then Modify and Cancel at the next start",
       [this] { modify("Trip"); exitProgram(); startAgain(); modify("Trip"); cancel(); }},
  };
  for (const Sequence& s : sequences) {
    startAgain();
    s.steps();
    expectPilotsAsBefore(s.name);
  }
}

TEST_F(SetAside, TheNextStartPutsBackWhatAKilledRunLeftAside) {
  modify("Trip");
  ASSERT_NE(pilots(), before_);
  restart();  // the program ends without Exit: killed, or the power went
  EXPECT_NE(pilots(), before_) << "until the next start";
  ASSERT_TRUE(runMain());
  expectPilotsAsBefore("killed during Modify, started again");
  modify("Trip");
  cancel();
  expectPilotsAsBefore("and a later Modify, Cancel");
}

// Each row ends in a kill; the next start leaves Pilots as it was, the copies of names the user had
// no file of included, and a later Modify of them finds nothing of the user's to set aside.
TEST_F(SetAside, TheNextStartRemovesEveryCopyAKilledRunLeft) {
  struct Sequence {
    const char* name;
    std::function<void()> steps;
  };
  const Sequence sequences[] = {
      {"Modify of a scenario the user has no files of", [this] { modify("Solo"); }},
      {"Modify X, Modify Y", [this] { modify("Trip"); modify("Ferry"); }},
      {"Modify Y, Modify X", [this] { modify("Ferry"); modify("Trip"); }},
      {"Modify, Cancel, Modify", [this] { modify("Solo"); cancel(); modify("Solo"); }},
  };
  for (const Sequence& s : sequences) {
    startAgain();
    s.steps();
    ASSERT_NE(pilots(), before_) << s.name;
    restart();  // killed
    ASSERT_TRUE(runMain());
    expectPilotsAsBefore(std::string(s.name) + ", killed, started again");
    modify("Solo");
    cancel();
    expectPilotsAsBefore(std::string(s.name) + ", killed, then Modify, Cancel");
  }
}

// After the kill the user saved flights of their own under the copies' names: they are theirs now,
// whatever their length; the copy the user left alone goes.
TEST_F(SetAside, AFileTheUserSavedOverALeftCopyIsKept) {
  struct Case {
    const char* name;
    const char* usersFlight;
  };
  for (const Case& c : {Case{"a longer flight", "the user's new Solo flight"},
                        Case{"a flight as long as the copy", "the user's Solo 20 b"}}) {
    startAgain();
    modify("Solo");
    restart();
    ASSERT_EQ(std::string(c.usersFlight).size() == text(std::string(kPilots) + "Solo.FLT").size(),
              std::string(c.name) == "a flight as long as the copy");
    put(std::string(kPilots) + "Solo.FLT", c.usersFlight);
    ASSERT_TRUE(runMain());
    EXPECT_EQ(text(std::string(kPilots) + "Solo.FLT"), c.usersFlight) << c.name;
    EXPECT_FALSE(exists(std::string(kPilots) + "Solo.WX")) << c.name;
    EXPECT_FALSE(exists(kJournal)) << c.name;
    platform().deleteFile(std::string(kPilots) + "Solo.FLT");
  }
}

// The journal lies beside the program and may have been written by anyone: only a user's file inside
// Pilots, waiting under its own name with the ending, is ever put back, and only a copy of the
// editor's inside Pilots is ever removed.
TEST_F(SetAside, AJournalLineOfAnotherShapeMovesNothing) {
  const std::string config = "C:\\FS2000\\FS2000.cfg";
  const std::string hop = std::string(kPilots) + "Hop.FLT";
  const CopyFingerprint f = FingerprintOf(Bytes(text(config)));
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(f.hash));
  const std::string configFingerprint = std::to_string(f.length) + ":" + hash;
  const char* decoy = "C:\\Aerolume\\decoy.txt";
  const std::string lines[] = {
      config + "|" + decoy,
      hop + "|" + decoy,
      config + "|" + config + ".aerolume-kept",
      std::string(kPilots) + "..\\FS2000.cfg|" + kPilots + "..\\FS2000.cfg.aerolume-kept",
      std::string(kPilots) + "Hop.txt|" + kPilots + "Hop.txt.aerolume-kept",
      config + "||" + configFingerprint,
      std::string(kPilots) + "..\\FS2000.cfg||" + configFingerprint,
  };
  for (const std::string& line : lines) {
    restart();
    put(decoy, "a file that is not the user's configuration");
    put(config + ".aerolume-kept", "not the user's either");
    put(std::string(kPilots) + "Hop.txt.aerolume-kept", "nor this");
    const std::string configBefore = text(config);
    const FolderState pilotsBefore = pilots();
    put(kJournal, line + "\r\n");
    platform().runEvent([this] { PutBackFilesLeftAside(app()); });
    EXPECT_EQ(text(config), configBefore) << line;
    EXPECT_EQ(text(decoy), "a file that is not the user's configuration") << line;
    EXPECT_EQ(pilots(), pilotsBefore) << line;
    EXPECT_FALSE(exists(kJournal)) << line << ": a journal of nothing the editor wrote goes";
  }
}

// A journal that is there but cannot be read may hold what a killed run left aside: no Modify may
// then write a copy, which a new journal would have to record, and nothing is removed until it reads.
TEST_F(SetAside, AJournalThatCannotBeReadStopsEveryModifyUntilItReads) {
  modify("Trip");
  restart();  // killed
  const FolderState killed = pilots();
  platform().refuseRead = [](const std::string& path) { return path == kJournal; };
  ASSERT_TRUE(runMain());
  EXPECT_EQ(pilots(), killed);
  modify("Solo");
  EXPECT_FALSE(editor().isVisible());
  EXPECT_EQ(pilots(), killed) << "nothing deleted, nothing written";
  platform().refuseRead = nullptr;
  startAgain();
  expectPilotsAsBefore("the journal reads again at the next start");
}

// The journal's reader keeps the lines of the shapes the editor writes, as they were written.
TEST(SetAsideJournal, ReadsBackWhatItWroteAndNothingElse) {
  const Journal written = {
      {"C:\\FS2000\\Pilots\\Trip.FLT", "C:\\FS2000\\Pilots\\Trip.FLT.aerolume-kept", std::nullopt},
      {"\\\\server\\sims\\FS2000\\PILOTS\\Trip.wx", "\\\\server\\sims\\FS2000\\PILOTS\\Trip.wx.aerolume-kept", std::nullopt},
      {"D:\\Games\\FS2000\\Pilots\\Solo.WX", "", CopyFingerprint{15, 0x0123456789abcdefull}},
      {"D:\\Games\\FS2000\\Pilots\\Solo.FLT", "", CopyFingerprint{0, 0}},
  };
  EXPECT_EQ(ParseJournal(FormatJournal(written)), written);
  struct Line {
    const char* text;
    bool kept;
  };
  for (const Line& l : {
           Line{"C:\\FS2000\\Pilots\\a.FLT|C:\\FS2000\\Pilots\\A.flt.AEROLUME-KEPT", true},
           Line{"C:\\FS2000\\Pilots\\a.FLT||3:00000000000000ff", true},
           Line{"C:\\FS2000\\Pilots\\a.FLT|C:\\FS2000\\Pilots\\b.FLT.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT|C:\\FS2000\\Pilots\\a.FLT", false},
           Line{"C:\\FS2000\\Pilots\\.FLT|C:\\FS2000\\Pilots\\.FLT.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots\\Sub\\a.FLT|C:\\FS2000\\Pilots\\Sub\\a.FLT.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots\\.\\a.FLT|C:\\FS2000\\Pilots\\.\\a.FLT.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT:stream|C:\\FS2000\\Pilots\\a.FLT:stream.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots/a.FLT|C:\\FS2000\\Pilots/a.FLT.aerolume-kept", false},
           Line{"Pilots\\a.FLT|Pilots\\a.FLT.aerolume-kept", false},
           Line{"C:Pilots\\a.FLT|C:Pilots\\a.FLT.aerolume-kept", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||3:ff", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||:00000000000000ff", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||99999999999999999999999:00000000000000ff", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||-3:00000000000000ff", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT|x|3:00000000000000ff", false},
           Line{"C:\\FS2000\\Pilots\\a.FLT||3:00000000000000ff|", false},
       }) {
    EXPECT_EQ(ParseJournal(l.text).size(), l.kept ? 1u : 0u) << l.text;
  }
}

TEST_F(SetAside, AStartThatCannotPutBackKeepsTheRecordForTheNextOne) {
  modify("Trip");
  restart();
  platform().refuseWrite = [](const std::string& path) { return path.ends_with("Trip.FLT"); };
  ASSERT_TRUE(runMain());
  EXPECT_TRUE(exists(kJournal));
  platform().refuseWrite = nullptr;
  startAgain();
  expectPilotsAsBefore("put back one start later");
}

TEST_F(SetAside, ASetAsideThatCannotBeMadeStopsTheModifyAndTouchesNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"the set-aside name is taken",
       [this] { put(std::string(kPilots) + "Trip.FLT.aerolume-kept", "someone else's file"); }},
      {"the rename fails",
       [this] {
         platform().refuseWrite = [](const std::string& path) { return path.ends_with(".aerolume-kept"); };
       }},
      {"the journal cannot be written",
       [this] { platform().refuseWrite = [](const std::string& path) { return path.find("SetAside") != std::string::npos; }; }},
  };
  for (const Case& c : cases) {
    startAgain();
    c.arrange();
    const FolderState arranged = pilots();
    modify("Trip");
    EXPECT_EQ(pilots(), arranged) << c.name;
    EXPECT_FALSE(editor().isVisible()) << c.name;
    platform().refuseWrite = nullptr;
    platform().deleteFile(std::string(kPilots) + "Trip.FLT.aerolume-kept");
  }
}

TEST_F(SetAside, ANameWhoseSetAsideNameIsTooLongForTheDiskStopsTheModify) {
  // The copy's path fits the path limit; the set-aside name, longer by its ending, does no
  const std::string name(230, 'L');
  put(std::string(kPilots) + name + ".FLT", "the user's long-named flight");
  put("C:\\Aerolume\\Scenarios\\" + name + ".scn", ScenarioBytes("Long", "scenario long flight", "scenario long wx"));
  before_ = pilots();
  startAgain();
  modify(name);
  EXPECT_EQ(pilots(), before_);
  EXPECT_FALSE(editor().isVisible());
  EXPECT_FALSE(exists(kJournal));
}

TEST_F(SetAside, ModifyOfAScenarioThatCannotBeReadLeavesNothingToSaveUnderAWrongName) {
  const std::string ferryBefore = text("C:\\Aerolume\\Scenarios\\Ferry.scn");
  put("C:\\Aerolume\\Scenarios\\Broken.scn", "short");
  startAgain();
  modify("Ferry");
  modify("Broken");
  EXPECT_FALSE(app().form3Loaded()) << "no editor is left whose OK could save Ferry's name";
  EXPECT_EQ(text("C:\\Aerolume\\Scenarios\\Ferry.scn"), ferryBefore);
  expectPilotsAsBefore("Modify Ferry, Modify an unreadable one");
}

TEST_F(SetAside, ModifyThenOkPacksTheCopiesAndBringsBackTheUsersFiles) {
  modify("Trip");
  platform().onModal("Form6", [this](ui::Form& f) { platform().click(headless::FindControl(f, "MsgOKPIC")); });
  platform().click(editor().ok3PIC);
  EXPECT_FALSE(app().form3Loaded());
  expectPilotsAsBefore("Modify, OK");
  const std::string saved = text("C:\\Aerolume\\Scenarios\\Trip.scn");
  EXPECT_NE(saved.find("scenario Trip flight"), std::string::npos);
}

}  // namespace
}  // namespace alm::scenarios
