// The user input helpers deliver what the real platform would, in its order, and only where a user
// could reach.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::headless {
namespace {

class HeadlessInput : public testing::HeadlessFixture {
 protected:
  ui::Form form_{ui(), "alm4"};
  ui::TextBox& altitude_ = form_.add<ui::TextBox>("altTEXT", nullptr);
  ui::PictureBox& ok_ = form_.add<ui::PictureBox>("OkPIC", nullptr);
  ui::Label& label_ = form_.add<ui::Label>("Label1", nullptr);
  std::vector<std::string> events_;

  void SetUp() override {
    altitude_.onGotFocus = [this] { events_.push_back("alt got focus"); };
    altitude_.onLostFocus = [this] { events_.push_back("alt lost focus"); };
    altitude_.onKeyDown = [this](ui::KeyEvent& e) { events_.push_back("down " + std::to_string(e.keyCode)); };
    altitude_.onKeyPress = [this](ui::KeyPressEvent& e) { events_.push_back("press " + std::to_string(e.keyAscii)); };
    altitude_.onChange = [this] { events_.push_back("change " + altitude_.text()); };
    ok_.onGotFocus = [this] { events_.push_back("ok got focus"); };
    ok_.onClick = [this] { events_.push_back("ok click"); };
    label_.onClick = [this] { events_.push_back("label click"); };
    form_.show();
  }
};

using Events = std::vector<std::string>;

TEST_F(HeadlessInput, TypingFocusesTheBoxAndSendsKeyDownPressAndText) {
  platform().typeText(altitude_, "a1");
  EXPECT_EQ(events_, (Events{"alt got focus", "down 65", "press 97", "change a", "down 49", "press 49", "change a1"}));
  EXPECT_EQ(platform().focusedControl(), &altitude_);
}

TEST_F(HeadlessInput, AClickMovesTheFocusFirstSoTheOldControlIsLeftBeforeTheClick) {
  platform().focus(altitude_);
  events_.clear();
  platform().click(ok_);
  EXPECT_EQ(events_, (Events{"alt lost focus", "ok got focus", "ok click"}));
  events_.clear();
  platform().click(label_);
  EXPECT_EQ(events_, Events{"label click"}) << "a label takes no focus";
  EXPECT_EQ(form_.focused(), &ok_);
}

TEST_F(HeadlessInput, ADisabledControlGetsNothing) {
  ok_.setEnabled(false);
  EXPECT_FALSE(platform().click(ok_));
  EXPECT_FALSE(platform().mouseMove(ok_, 1, 1));
  EXPECT_TRUE(events_.empty());
}

TEST_F(HeadlessInput, ControlsInsideADisabledPictureBoxGetNothing) {
  auto& inner = form_.add<ui::Label>("inner", &ok_);
  int clicks = 0;
  inner.onClick = [&] { ++clicks; };
  ok_.setEnabled(false);
  EXPECT_FALSE(platform().click(inner));
  EXPECT_EQ(clicks, 0);
}

TEST_F(HeadlessInput, InputToWhatTheUserCannotSeeIsATestMistake) {
  label_.setVisible(false);
  EXPECT_THROW(platform().click(label_), std::logic_error);
  form_.hide();
  EXPECT_THROW(platform().click(ok_), std::logic_error);
  EXPECT_TRUE(events_.empty());
}

TEST_F(HeadlessInput, PressKeyOnATextBoxTypesAndADiscardedKeyDownStopsThePress) {
  platform().pressKey(altitude_, '7', '7');
  EXPECT_EQ(altitude_.text(), "7");
  altitude_.onKeyDown = [](ui::KeyEvent& e) { e.keyCode = 0; };
  platform().pressKey(altitude_, 'X', 'x');
  EXPECT_EQ(altitude_.text(), "7");
  events_.clear();
  platform().pressKey(altitude_, 0x25);  // an arrow key types nothing and has no key press
  EXPECT_TRUE(events_.empty());
}

TEST_F(HeadlessInput, MouseEventsCarryTheButtonAndPositionInTheControlsUnits) {
  std::vector<ui::MouseEvent> seen;
  ok_.onMouseDown = [&](ui::MouseEvent& e) { seen.push_back(e); };
  ok_.onMouseMove = [&](ui::MouseEvent& e) { seen.push_back(e); };
  ok_.onMouseUp = [&](ui::MouseEvent& e) { seen.push_back(e); };
  platform().mouseDown(ok_, ui::kLeftButton, 10, 20);
  platform().mouseMove(ok_, 30, 40, ui::kLeftButton);
  platform().mouseUp(ok_, ui::kLeftButton, 50, 60);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].button, ui::kLeftButton);
  EXPECT_EQ(seen[0].x, 10);
  EXPECT_EQ(seen[1].button, ui::kLeftButton);
  EXPECT_EQ(seen[1].y, 40);
  EXPECT_EQ(seen[2].x, 50);
}

TEST_F(HeadlessInput, ListClicksSelectAndDoubleClicksFollowTheClick) {
  auto& list = form_.add<ui::ListBox>("scnLIST", nullptr);
  list.addItem("one");
  list.addItem("two");
  Events seen;
  list.onClick = [&] { seen.push_back("click " + list.text()); };
  list.onDblClick = [&] { seen.push_back("double " + list.text()); };
  platform().click(list, 1);
  platform().click(list, 1);
  platform().doubleClick(list, 0);
  EXPECT_EQ(seen, (Events{"click two", "click two", "click one", "double one"}));
  EXPECT_THROW(platform().click(list, 2), std::logic_error);
  EXPECT_THROW(platform().click(list), std::logic_error) << "a list click needs an item";
}

TEST_F(HeadlessInput, FindControlGivesTheControlOfThatNameAndKind) {
  EXPECT_EQ(&FindControl<ui::TextBox>(form_, "altTEXT"), &altitude_);
  EXPECT_EQ(&FindControl(form_, "OkPIC"), &ok_);
  EXPECT_THROW(FindControl<ui::Label>(form_, "altTEXT"), std::logic_error);
  EXPECT_THROW(FindControl(form_, "missing"), std::logic_error);
}

TEST_F(HeadlessInput, ActivationRaisesActivateOnceAndBringsTheProgramToTheFront) {
  ui::Form other(ui(), "Form5");
  int activations = 0;
  form_.onActivate = [&] { ++activations; };
  other.show();
  const auto sim = platform().addForeignWindow("FS98MAIN");
  platform().bringToForeground(sim);
  platform().activate(form_);
  platform().activate(form_);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(platform().frontForm(), &form_);
  EXPECT_EQ(platform().foregroundWindow(), 0u);
}

TEST_F(HeadlessInput, RepaintsAreCountedPerControl) {
  ok_.refresh();
  ok_.refresh();
  label_.refresh();
  EXPECT_EQ(platform().refreshCount(ok_), 2);
  EXPECT_EQ(platform().refreshCount(label_), 1);
  EXPECT_EQ(platform().refreshCount(altitude_), 0);
}

}  // namespace
}  // namespace alm::headless
