/*
 * Checks the digit-key filter in two ways: KeepDigitKeysOnly called directly on single key events,
 * where a rejected key's code is set to 0, and typing into the altitude, airspeed and heading
 * boxes of an opened window.
 */
#include "quickflight/instruments/number_boxes.h"

#include <gtest/gtest.h>

#include "support/quick_flight_fixture.h"

namespace alm::quickflight {
namespace {

TEST(NumberBoxes, OnlyTheMainKeyboardsDigitsGetThrough) {
  struct Case {
    int keyCode;
    bool kept;
  };
  // 0 and 9, the number pad's 0 (96), Backspace, Delete, Left, a letter and the minus key.
  for (const Case& c : {Case{48, true}, Case{57, true}, Case{96, false}, Case{8, false}, Case{46, false},
                        Case{37, false}, Case{65, false}, Case{189, false}}) {
    ui::KeyEvent e{c.keyCode, 1};
    KeepDigitKeysOnly(e);
    EXPECT_EQ(e.keyCode, c.kept ? c.keyCode : 0) << "key " << c.keyCode;
  }
}

using NumberBoxesInTheWindow = testing::QuickFlightFixture;

TEST_F(NumberBoxesInTheWindow, EachBoxIsEmptiedOnFocusAndTakesOnlyDigits) {
  open();
  for (ui::TextBox* box : {&window().altTEXT, &window().asiTEXT, &window().hdgTEXT}) {
    box->setEnabled(true);
    // The preset text shows that focus empties the box, since otherwise "123 Units" would still
    // lead the result.
    box->setText("123 Units");
    type(*box, "4a5-");
    EXPECT_EQ(box->text(), "45") << box->name();
  }
}

}  // namespace
}  // namespace alm::quickflight
