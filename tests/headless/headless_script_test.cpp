// The scripted user: modal windows closed by queued actions, answers to message boxes and file
// dialogs, and the loud failure of a question nobody answers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace alm::headless {
namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;

class HeadlessScriptTest : public testing::HeadlessFixture {
 protected:
  ui::Form dialog_{ui(), "Form6"};
  ui::CommandButton& ok_ = dialog_.add<ui::CommandButton>("MsgOKPIC", nullptr);
  ui::Label& text_ = dialog_.add<ui::Label>("MsgLABEL", nullptr);

  void SetUp() override {
    ok_.onClick = [this] { dialog_.hide(); };
  }
};

TEST_F(HeadlessScriptTest, AModalFormClosedByAQueuedClickReturns) {
  std::string seen;
  platform().onModal("Form6", [&](ui::Form& form) {
    seen = FindControl<ui::Label>(form, "MsgLABEL").caption();
    platform().click(FindControl<ui::CommandButton>(form, "MsgOKPIC"));
  });
  text_.setCaption("Scenario saved.");
  dialog_.showModal();
  EXPECT_EQ(seen, "Scenario saved.");
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_FALSE(dialog_.isModal());
  EXPECT_FALSE(platform().isShown(dialog_));
}

TEST_F(HeadlessScriptTest, AModalFormLeftOpenThrowsInsteadOfHanging) {
  platform().onModal("Form6", [](ui::Form&) {});  // looks, closes nothing
  try {
    dialog_.showModal();
    FAIL() << "showModal returned";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "modal form Form6 left open");
  }
}

TEST_F(HeadlessScriptTest, ActionsQueuedForOtherFormsWaitForTheirOwn) {
  platform().onModal("Form2", [](ui::Form&) {});
  EXPECT_THROW(dialog_.showModal(), std::logic_error);
  ASSERT_EQ(platform().script().unused().size(), 1u);
  platform().script().clear();
}

TEST_F(HeadlessScriptTest, OtherFormsIgnoreInputWhileAModalFormIsUp) {
  ui::Form main(ui(), "Form1");
  auto& exit = main.add<ui::CommandButton>("ExitPIC", nullptr);
  int exits = 0;
  exit.onClick = [&] { ++exits; };
  main.show();
  bool delivered = true;
  platform().onModal("Form6", [&](ui::Form& form) {
    delivered = platform().click(exit);
    platform().click(FindControl<ui::CommandButton>(form, "MsgOKPIC"));
  });
  dialog_.showModal(&main);
  EXPECT_FALSE(delivered);
  EXPECT_EQ(exits, 0);
  EXPECT_TRUE(platform().click(exit));
  EXPECT_EQ(exits, 1);
}

TEST_F(HeadlessScriptTest, MessageBoxesTakeTheQueuedAnswersInOrderAndAreRecorded) {
  platform().answerMessageBox(MessageBoxAnswer::Yes);
  platform().answerMessageBox(MessageBoxAnswer::No);
  platform().answerMessageBox(MessageBoxAnswer::Ok);
  EXPECT_EQ(platform().messageBox("Delete?", MessageBoxButtons::YesNo), MessageBoxAnswer::Yes);
  EXPECT_EQ(platform().messageBox("Really?", MessageBoxButtons::YesNo), MessageBoxAnswer::No);
  EXPECT_EQ(platform().messageBox("Done.", MessageBoxButtons::Ok), MessageBoxAnswer::Ok);
  const std::vector<MessageBoxShown> expected = {
      {"Delete?", MessageBoxButtons::YesNo}, {"Really?", MessageBoxButtons::YesNo}, {"Done.", MessageBoxButtons::Ok}};
  EXPECT_EQ(platform().records().messageBoxes, expected);
}

TEST_F(HeadlessScriptTest, AMessageBoxBeyondTheScriptThrowsWithItsText) {
  platform().answerMessageBox(MessageBoxAnswer::Ok);
  platform().messageBox("First.", MessageBoxButtons::Ok);
  try {
    platform().messageBox("Second.", MessageBoxButtons::Ok);
    FAIL() << "an unanswered message box returned";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "unanswered message box: Second.");
  }
}

TEST_F(HeadlessScriptTest, AnAnswerThatDoesNotFitTheButtonsThrows) {
  platform().answerMessageBox(MessageBoxAnswer::Yes);
  EXPECT_THROW(platform().messageBox("Plain.", MessageBoxButtons::Ok), std::logic_error);
  platform().script().clear();
  platform().answerMessageBox(MessageBoxAnswer::Ok);
  EXPECT_THROW(platform().messageBox("Question?", MessageBoxButtons::YesNo), std::logic_error);
  platform().script().clear();
}

TEST_F(HeadlessScriptTest, FileDialogsGiveThePathOrCancelAndRecordTheRequest) {
  platform().answerFileDialog("C:\\FS2000\\fs2000.exe");
  platform().cancelFileDialog();
  const platform::FileDialogRequest request{"Locate fs2000.exe", "fs2000.exe", "Programs|*.exe"};
  EXPECT_EQ(platform().openFileDialog(request), "C:\\FS2000\\fs2000.exe");
  EXPECT_EQ(platform().openFileDialog(request), std::nullopt);
  EXPECT_THROW(platform().openFileDialog(request), std::logic_error);
  ASSERT_EQ(platform().records().fileDialogs.size(), 3u);
  EXPECT_EQ(platform().records().fileDialogs[0].title, "Locate fs2000.exe");
  EXPECT_EQ(platform().records().fileDialogs[0].filter, "Programs|*.exe");
}

TEST_F(HeadlessScriptTest, TheProgramsEndIsCaughtByTheInputThatCausedItEvenInsideAModalForm) {
  ui::Form main(ui(), "Form1");
  auto& exit = main.add<ui::CommandButton>("ExitPIC", nullptr);
  exit.onClick = [&] { dialog_.showModal(&main); };
  ok_.onClick = [&] { platform().endProgram(); };
  main.show();
  platform().onModal("Form6", [&](ui::Form&) { platform().click(ok_); });
  EXPECT_TRUE(platform().click(exit));
  EXPECT_TRUE(platform().ended());
  EXPECT_THROW(platform().click(exit), std::logic_error) << "no input after the end";
}

}  // namespace
}  // namespace alm::headless
