// Whatever the user does with the editor's buttons, Exit, a killed program or a rename that fails,
// the user's own files in Pilots come through byte for byte as they were.
#include "scenarios/set_aside.h"

#include <gtest/gtest.h>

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
