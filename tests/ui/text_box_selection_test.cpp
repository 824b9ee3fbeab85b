// A text box's selection, as the search box uses it: selected text is replaced by what is typed.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace alm::ui {
namespace {

class TextBoxSelection : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "alm4"};
  TextBox& box_ = form_.add<TextBox>("AptTEXT", nullptr);
  std::vector<std::string> seen_;

  void SetUp() override {
    box_.setText("Airport Name or ICAO");
    box_.onChange = [this] { seen_.push_back(box_.text() + "|" + std::to_string(box_.selStart())); };
  }
};

TEST_F(TextBoxSelection, ANewTextPutsTheCaretBehindIt) {
  EXPECT_EQ(box_.selStart(), 20);
  EXPECT_EQ(box_.selLength(), 0);
  box_.typeCharacter('X', 'x');
  EXPECT_EQ(box_.text(), "Airport Name or ICAOx");
}

TEST_F(TextBoxSelection, TypingReplacesTheSelectionAndChangeSeesTheNewCaret) {
  box_.setSelection(0, static_cast<int>(box_.text().size()));
  EXPECT_EQ(box_.selectedText(), "Airport Name or ICAO");
  box_.typeCharacter('K', 'k');
  box_.typeCharacter('E', 'e');
  EXPECT_EQ(box_.text(), "ke");
  EXPECT_EQ(seen_, (std::vector<std::string>{"k|1", "ke|2"}));
}

TEST_F(TextBoxSelection, BackspaceTakesTheSelectionOrTheCharacterBeforeTheCaret) {
  struct Case {
    int start;
    int length;
    const char* after;
    int caret;
  };
  for (const Case& c : {Case{8, 4, "Airport  or ICAO", 8}, Case{7, 0, "Airpor Name or ICAO", 6},
                        Case{0, 0, "Airport Name or ICAO", 0}}) {
    box_.setText("Airport Name or ICAO");
    box_.setSelection(c.start, c.length);
    box_.typeCharacter(kKeyBackspace, kKeyBackspace);
    EXPECT_EQ(box_.text(), c.after) << c.start << "+" << c.length;
    EXPECT_EQ(box_.selStart(), c.caret);
  }
}

TEST_F(TextBoxSelection, TheSelectionIsClampedToTheText) {
  box_.setSelection(15, 100);
  EXPECT_EQ(box_.selStart(), 15);
  EXPECT_EQ(box_.selLength(), 5);
  box_.setSelection(-3, 2);
  EXPECT_EQ(box_.selStart(), 0);
  EXPECT_EQ(box_.selLength(), 2);
}

TEST_F(TextBoxSelection, TheFormKeepsItsMousePointer) {
  EXPECT_EQ(form_.mousePointer(), MousePointer::Default);
  form_.setMousePointer(MousePointer::Hourglass);
  EXPECT_EQ(form_.mousePointer(), MousePointer::Hourglass);
}

}  // namespace
}  // namespace alm::ui
