/*
 * Tests the modal message window (Form6) and the message table. The fixture writes three
 * one-colour background bitmaps. The pixel that show() reads back from Msg_BG then tells which
 * background loaded. show() registers a Form6 modal handler before calling ShowMessage inside a
 * platform event. The handler records the caption, the Cancel visibility and the background pixel
 * first, then runs the test's action, which has to close the window with OK, Cancel or Enter.
 * Later cases use the same path for the simulator-folder question and its file dialog.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/message_window_buttons.h"
#include "gfx/bmp_writer.h"
#include "simulator/settings_window.h"
#include "support/program_fixture.h"

namespace alm::common {
namespace {

namespace b = form6_buttons;

class MessageWindow : public testing::ProgramFixture {
 protected:
  void SetUp() override {
    // Each background its own colour, so the window shows which one it loaded.
    putPicture("msg_info.bmp", gfx::Pixel{0, 0, 200, 255});
    putPicture("msg_warn.bmp", gfx::Pixel{200, 200, 0, 255});
    putPicture("msg_question.bmp", gfx::Pixel{0, 200, 0, 255});
  }

  // Writes a 4×4 one-colour 24-bit BMP into the program's Images folder, with the encoded bytes
  // stored as the file's text.
  void putPicture(const std::string& name, gfx::Pixel colour) {
    const auto bytes = gfx::EncodeBmp24(gfx::Bitmap(4, 4, colour));
    put(std::string(testing::kProgramFolder) + "\\Images\\" + name, std::string(bytes.begin(), bytes.end()));
  }

  // Shows a message and lets the user act on the window while it is up.
  std::optional<bool> show(MessageKind kind, short number, std::function<void(Form6&)> user) {
    // The handler is registered before ShowMessage runs, so it fires when Form6 goes modal. It
    // reads the window before calling user, because user's click closes it.
    platform().onModal("Form6", [this, user](ui::Form& form) {
      seenCaption_ = static_cast<Form6&>(form).Label1.caption();
      seenCancelVisible_ = static_cast<Form6&>(form).MsgCancelPIC.visible();
      // The pictures are one colour, so the pixel at (0,0) is enough to identify which file was
      // loaded.
      seenBackground_ = static_cast<Form6&>(form).Msg_BG.image().at(0, 0);
      user(static_cast<Form6&>(form));
    });
    // Stays empty unless the event runs ShowMessage through to its return.
    std::optional<bool> answer;
    platform().runEvent([&] { answer = ShowMessage(app(), kind, number); });
    return answer;
  }

  // Static and takes the platform explicitly, so each test's lambda passes platform() itself.
  static void pressOk(Form6& f, headless::HeadlessPlatform& p) { p.click(f.MsgOKPIC); }

  std::string seenCaption_;
  bool seenCancelVisible_ = false;
  gfx::Pixel seenBackground_;
};

// Warning 5 answers true on OK, hides Cancel, uses the yellow warning background and leaves Form6
// hidden afterwards.
TEST_F(MessageWindow, AWarningShowsItsPictureTextAndOnlyOk) {
  EXPECT_EQ(show(MessageKind::Warning, 5, [this](Form6& f) { pressOk(f, platform()); }), true);
  EXPECT_EQ(seenCaption_, "Aerolume 2000 was unable to find an airport that matched your search criteria");
  EXPECT_FALSE(seenCancelVisible_);
  EXPECT_EQ(seenBackground_, (gfx::Pixel{200, 200, 0, 255}));
  EXPECT_FALSE(app().form6().isVisible());
}

// The first showing loads the blue information background. After msg_warn.bmp is deleted, the
// pixel must equal the control's own back colour and the picture must be empty, so the earlier
// background is not carried over.
TEST_F(MessageWindow, AMissingBackgroundLeavesTheWindowWithoutOneAndItStillAnswers) {
  show(MessageKind::Information, 0, [this](Form6& f) { pressOk(f, platform()); });
  ASSERT_EQ(seenBackground_, (gfx::Pixel{0, 0, 200, 255}));
  ASSERT_TRUE(platform().deleteFile(std::string(testing::kProgramFolder) + "\\Images\\msg_warn.bmp"));
  EXPECT_EQ(show(MessageKind::Warning, 5, [this](Form6& f) { pressOk(f, platform()); }), true);
  EXPECT_EQ(seenBackground_, gfx::ToPixel(app().form6().Msg_BG.backColor())) << "not the information picture";
  EXPECT_FALSE(app().form6().Msg_BG.picture());
}

// Only the disabled OK picture is written, so enabling OK for the showing cannot find popok_e.bmp.
// The box is then left with no picture at all rather than the grey disabled one.
TEST_F(MessageWindow, AMissingEnabledOkPictureLeavesOkWithoutAPictureNotLookingDisabled) {
  putPicture("popok_d.bmp", gfx::Pixel{90, 90, 90, 255});
  show(MessageKind::Warning, 5, [this](Form6& f) {
    EXPECT_FALSE(f.MsgOKPIC.picture()) << "popok_e.bmp is missing";
    pressOk(f, platform());
  });
}

TEST_F(MessageWindow, QuestionsAnswerByTheButtonPressed) {
  struct Case {
    const char* name;
    std::function<void(Form6&, headless::HeadlessPlatform&)> act;
    bool expected;
  };
  const Case cases[] = {
      {"Cancel", [](Form6& f, headless::HeadlessPlatform& p) { p.click(f.MsgCancelPIC); }, false},
      {"OK", [](Form6& f, headless::HeadlessPlatform& p) { p.click(f.MsgOKPIC); }, true},
      {"Enter on Cancel", [](Form6& f, headless::HeadlessPlatform& p) { p.pressKey(f.MsgCancelPIC, 13, 13); }, true},
      {"Enter on the background", [](Form6& f, headless::HeadlessPlatform& p) { p.pressKey(f.Msg_BG, 13, 13); }, true},
  };
  // Each case is a separate showing of Question 8, and the captured fields are overwritten every
  // time. Enter (key 13) answers true even while Cancel has focus.
  for (const Case& c : cases) {
    EXPECT_EQ(show(MessageKind::Question, 8, [&](Form6& f) { c.act(f, platform()); }), c.expected) << c.name;
    EXPECT_TRUE(seenCancelVisible_);
    EXPECT_EQ(seenCaption_, "You are about to permanently delete a Scenario file.  Do you wish to continue?");
  }
}

// Exactly one sound is expected for the whole showing, so opening the window itself plays nothing.
TEST_F(MessageWindow, EveryClickOnAButtonPlaysTheClickSound) {
  show(MessageKind::Question, 9, [this](Form6& f) { platform().click(f.MsgCancelPIC); });
  ASSERT_EQ(platform().records().sounds.size(), 1u);
  EXPECT_EQ(platform().records().sounds[0], "C:\\Aerolume\\Data\\click.wav");
}

// The first showing leaves the answer true. The read taken during the second showing, before any
// click, must already be false.
TEST_F(MessageWindow, AnAnswerIsNotKeptFromOneShowingToTheNext) {
  show(MessageKind::Question, 8, [this](Form6& f) { platform().click(f.MsgOKPIC); });
  std::optional<bool> during;
  show(MessageKind::Question, 8, [&](Form6& f) {
    during = app().messages.messageAnswer;
    platform().click(f.MsgCancelPIC);
  });
  EXPECT_EQ(during, false);
}

// Before any message the OK record points at the disabled picture. After one showing it points at
// the enabled one, and Cancel has state 1.
TEST_F(MessageWindow, ShowingAMessageEnablesAndPaintsBothButtons) {
  Form6& window = app().form6();
  EXPECT_EQ(app().form6Buttons[b::MsgOK].picturePath, "C:\\Aerolume\\Images\\popok_d.bmp");
  show(MessageKind::Information, 0, [this](Form6& f) { platform().click(f.MsgOKPIC); });
  EXPECT_EQ(app().form6Buttons[b::MsgOK].picturePath, "C:\\Aerolume\\Images\\popok_e.bmp");
  EXPECT_EQ(app().form6Buttons[b::MsgCancel].state, 1);
  EXPECT_EQ(window.Label1.caption(), "Aerolume 2000 has written and saved your Scenario File");
}

// restart() lets the 120 DPI screen apply from start-up. Message 2 has table factor 8 yet comes
// out at 6.4, so the size is worked out from the factor rather than copied from it.
TEST_F(MessageWindow, TextSizeFollowsTheMessageAndTheScreen) {
  restart();
  platform().setScreenDpi(120);
  show(MessageKind::Information, 3, [this](Form6& f) { platform().click(f.MsgOKPIC); });
  EXPECT_FLOAT_EQ(static_cast<float>(app().form6().Label1.font().size), 8.0f);
  show(MessageKind::Information, 2, [this](Form6& f) { platform().click(f.MsgOKPIC); });
  EXPECT_FLOAT_EQ(static_cast<float>(app().form6().Label1.font().size), 6.4f);
}

// The caption takes the ident at selectedVorIndex from mapVorTable, here "SEA" at index 3.
TEST_F(MessageWindow, TheVorMessageNamesThePickedStation) {
  app().mapVors.mapVorTable[3].ident = "SEA";
  app().mapVors.selectedVorIndex = 3;
  show(MessageKind::Information, 1, [this](Form6& f) { platform().click(f.MsgOKPIC); });
  EXPECT_EQ(seenCaption_, "You have selected the SEA VOR");
}

class FolderQuestion : public MessageWindow {
 protected:
  // Question 7's OK opens a file dialog. answerDialog prepares the dialog's reply before the
  // click, so the click finds it waiting.
  std::optional<bool> ask(std::function<void()> answerDialog) {
    return show(MessageKind::Question, 7, [this, answerDialog](Form6& f) {
      answerDialog();
      platform().click(f.MsgOKPIC);
    });
  }
};

// The chosen file's folder passes because FS2000.CFG is in it, even though the file picked is
// readme.exe. The folder is then stored, marked verified, written to the settings INI and shown on
// Form5's dirLABEL.
TEST_F(FolderQuestion, AFolderHoldingTheConfigurationPassesWhateverFileWasChosen) {
  put("D:\\Games\\FS2000\\FS2000.CFG", "[PREFS]\r\n");
  EXPECT_EQ(ask([this] { platform().answerFileDialog("D:\\Games\\FS2000\\readme.exe"); }), true);
  EXPECT_EQ(seenCaption_,
            "Aerolume 2000 was unable to find your Flight Simulator 2000 directory.  Please browse to your FS2000 "
            "directory and click on the FS2000 executable");
  const auto& dialog = platform().records().fileDialogs.back();
  EXPECT_EQ(dialog.title, "Select FS2000 Executable");
  EXPECT_EQ(dialog.filter, "FS2000.exe|*.exe");
  EXPECT_EQ(app().simulator.simFolder, "D:\\Games\\FS2000");
  EXPECT_TRUE(app().simulator.simPathVerified);
  EXPECT_EQ(ini(testing::kSettingsFile, "MAIN", "FltSimPath"), "D:\\Games\\FS2000");
  EXPECT_EQ(ini(testing::kSettingsFile, "MAIN", "PathVerified"), "1");
  EXPECT_EQ(app().form5().dirLABEL.caption(), "D:\\Games\\FS2000");
}

// With useCfs2 set, a config file in the folder is not enough when setup.exe is chosen. The answer
// is false, nothing is verified and no settings file is written.
TEST_F(FolderQuestion, CombatFlightSimulatorNeedsItsExecutable) {
  app().product.useCfs2 = true;
  put("D:\\CFS2\\CFS2.cfg", "");
  EXPECT_EQ(ask([this] { platform().answerFileDialog("D:\\CFS2\\setup.exe"); }), false);
  EXPECT_EQ(platform().records().fileDialogs.back().title, "Select CFS2 Executable");
  EXPECT_EQ(platform().records().fileDialogs.back().filter, "CFS2.exe|*.exe");
  EXPECT_FALSE(app().simulator.simPathVerified);
  EXPECT_EQ(app().simulator.simFolder, "D:\\CFS2") << "the browsed folder stays after a failed proof";
  EXPECT_FALSE(exists(testing::kSettingsFile));
}

// A file picked at a drive root gives the bare drive "C:", with no trailing backslash.
TEST_F(FolderQuestion, AFileAtTheRootOfADriveGivesTheDrive) {
  put("C:\\FS2000.cfg", "");
  EXPECT_EQ(ask([this] { platform().answerFileDialog("C:\\fs2000.exe"); }), true);
  EXPECT_EQ(app().simulator.simFolder, "C:");
}

TEST_F(FolderQuestion, ACancelledDialogFails) {
  EXPECT_EQ(ask([this] { platform().cancelFileDialog(); }), false);
  EXPECT_FALSE(app().simulator.simPathVerified);
}

// FindMessage returns something testable as empty for kind/number pairs the table lacks, such as
// Information 5 and Warning 0.
TEST(MessageTable, EveryPairThatIsShownHasItsSize) {
  EXPECT_EQ(FindMessage(MessageKind::Information, 2)->fontFactor, 8);
  EXPECT_EQ(FindMessage(MessageKind::Warning, 6)->fontFactor, 8);
  EXPECT_EQ(FindMessage(MessageKind::Question, 7)->fontFactor, 8);
  EXPECT_EQ(FindMessage(MessageKind::Question, 8)->fontFactor, 10);
  EXPECT_FALSE(FindMessage(MessageKind::Information, 5));
  EXPECT_FALSE(FindMessage(MessageKind::Warning, 0));
}

}  // namespace
}  // namespace alm::common
