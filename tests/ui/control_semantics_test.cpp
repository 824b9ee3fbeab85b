// The control layer's event rules that the windows rely on, and its unit conversions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/headless_fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"
#include "ui/ui_context.h"

namespace alm::ui {
namespace {

class ControlSemantics : public testing::HeadlessFixture {
 protected:
  Form form_{ui(), "Form1"};
  int clicks_ = 0;
  int changes_ = 0;

  template <class T>
  T& counted(const std::string& name, PictureBox* container = nullptr) {
    T& control = form_.add<T>(name, container);
    control.onClick = [this] { ++clicks_; };
    control.onChange = [this] { ++changes_; };
    return control;
  }
};

TEST_F(ControlSemantics, ACheckBoxRaisesClickWhenCodeChangesItsValue) {
  auto& check = counted<CheckBox>("fogCHECK");
  struct Step {
    int value;
    int clicksAfter;
  };
  for (const Step& step : {Step{1, 1}, Step{1, 1}, Step{0, 2}, Step{0, 2}, Step{2, 3}}) {
    check.setValue(step.value);
    EXPECT_EQ(clicks_, step.clicksAfter) << "value " << step.value;
  }
}

TEST_F(ControlSemantics, AUsersClickTogglesTheCheckBox) {
  auto& check = counted<CheckBox>("fogCHECK");
  form_.show();
  platform().click(check);
  EXPECT_EQ(check.value(), 1);
  platform().click(check);
  EXPECT_EQ(check.value(), 0);
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ControlSemantics, ChoosingAListItemInCodeRaisesClickAndClearingIsSilent) {
  auto& list = counted<ListBox>("List1");
  list.addItem("a");
  list.addItem("b");
  list.setListIndex(1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(list.text(), "b");
  list.setListIndex(1);
  EXPECT_EQ(clicks_, 1);
  list.setListIndex(-1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(list.text(), "");
  list.setListIndex(0);
  EXPECT_EQ(clicks_, 2);
  list.setListIndex(5);
  EXPECT_EQ(list.listIndex(), 0) << "an index past the items changes nothing";
}

TEST_F(ControlSemantics, AComboBoxsTextChoosesTheItemOfThatText) {
  auto& combo = counted<ComboBox>("aptCOMBO");
  combo.addItem("Mid-day");
  combo.addItem("Dusk");
  combo.setText("Dusk");
  EXPECT_EQ(combo.listIndex(), 1);
  EXPECT_EQ(clicks_, 1);
  combo.setText("dusk");
  EXPECT_EQ(combo.listIndex(), 1) << "texts compare exactly";
}

TEST_F(ControlSemantics, ASortedListSortsWithoutRegardToCase) {
  auto& list = counted<ListBox>("fltLIST");
  list.setSorted(true);
  for (const char* name : {"b.FLT", "A.flt", "c.flt"}) list.addItem(name);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"A.flt", "b.FLT", "c.flt"}));
}

TEST_F(ControlSemantics, SortedInsertionKeepsTheSelectedItemSelected) {
  auto& list = counted<ListBox>("fltLIST");
  list.setSorted(true);
  list.addItem("m");
  list.setListIndex(0);
  list.addItem("a");
  EXPECT_EQ(list.text(), "m");
}

// A host's mirror of a list that only grew at its end sends only the new items.
TEST_F(ControlSemantics, OnlyChangesOtherThanAnItemAddedAtTheEndCountAsRewrites) {
  auto& list = counted<ComboBox>("aptCOMBO");
  auto& sorted = counted<ListBox>("fltLIST");
  sorted.setSorted(true);
  struct Step {
    const char* what;
    std::function<void()> change;
    ListControl* list;
    std::uint64_t rewritesAfter;
  };
  const Step steps[] = {
      {"an item added", [&] { list.addItem("KJFK"); }, &list, 0},
      {"another added", [&] { list.addItem("KASX"); }, &list, 0},
      {"an item chosen", [&] { list.setListIndex(1); }, &list, 0},
      {"an item removed", [&] { list.removeItem(0); }, &list, 1},
      {"the list cleared", [&] { list.clear(); }, &list, 2},
      {"sorted, at the end", [&] { sorted.addItem("m"); }, &sorted, 0},
      {"sorted, after it", [&] { sorted.addItem("z"); }, &sorted, 0},
      {"sorted, before them", [&] { sorted.addItem("a"); }, &sorted, 1},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(step.list->itemRewrites(), step.rewritesAfter) << step.what;
  }
}

TEST_F(ControlSemantics, ChangeIsRaisedWhenATextOrCaptionChanges) {
  auto& text = counted<TextBox>("altTEXT");
  auto& label = counted<Label>("fltnameLABEL");
  text.setText("1000");
  text.setText("1000");
  EXPECT_EQ(changes_, 1);
  label.setCaption("Flight");
  label.setCaption("Flight");
  EXPECT_EQ(changes_, 2);
  text.setText("");
  EXPECT_EQ(changes_, 3);
}

TEST_F(ControlSemantics, ADiscardedKeyTypesNothing) {
  auto& text = counted<TextBox>("altTEXT");
  text.onKeyDown = [](KeyEvent& e) {
    if (e.keyCode < '0' || e.keyCode > '9') e.keyCode = 0;
  };
  int presses = 0;
  text.onKeyPress = [&](KeyPressEvent&) { ++presses; };
  text.typeCharacter('5', '5');
  text.typeCharacter('A', 'a');
  text.typeCharacter('7', '7');
  EXPECT_EQ(text.text(), "57");
  EXPECT_EQ(presses, 2) << "a key discarded on key-down has no key press";
  text.onKeyPress = [](KeyPressEvent& e) { e.keyAscii = 0; };
  text.typeCharacter('8', '8');
  EXPECT_EQ(text.text(), "57");
}

TEST_F(ControlSemantics, AnOptionButtonClearsTheOthersOfItsContainerOnly) {
  auto& panel = form_.add<PictureBox>("Picture1", nullptr);
  auto& dawn = counted<OptionButton>("dawnOPT", &panel);
  auto& dusk = counted<OptionButton>("duskOPT", &panel);
  auto& outside = counted<OptionButton>("otherOPT");
  outside.setValue(true);
  dawn.setValue(true);
  dusk.setValue(true);
  EXPECT_FALSE(dawn.value());
  EXPECT_TRUE(dusk.value());
  EXPECT_TRUE(outside.value());
  EXPECT_EQ(clicks_, 3);
}

// ---- Forms ---------------------------------------------------------------------------------------

struct Owner {
  UiContext& ui;
  int loads = 0;
  int destroyed = 0;
};

class SlotForm : public Form {
 public:
  explicit SlotForm(Owner& owner) : Form(owner.ui, "Form3"), owner_(owner) {
    onLoad = [this] { ++owner_.loads; };
  }
  ~SlotForm() override { ++owner_.destroyed; }
  CommandButton& cancel = add<CommandButton>("CancelPIC", nullptr);

 private:
  Owner& owner_;
};

TEST_F(ControlSemantics, AFormSlotLoadsItsFormOnceOnFirstTouch) {
  Owner owner{ui()};
  FormSlot<SlotForm, Owner> slot(owner);
  EXPECT_FALSE(slot.loaded());
  EXPECT_EQ(owner.loads, 0);
  SlotForm& first = slot.get();
  SlotForm& again = slot.get();
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(owner.loads, 1);
  EXPECT_TRUE(first.loaded());
}

TEST_F(ControlSemantics, AFormUnloadedInItsOwnClickHandlerLivesUntilTheHandlerHasReturned) {
  Owner owner{ui()};
  FormSlot<SlotForm, Owner> slot(owner);
  SlotForm& form = slot.get();
  bool aliveAfterUnload = false;
  form.cancel.onClick = [&] {
    slot.unload();
    aliveAfterUnload = owner.destroyed == 0 && form.cancel.name() == "CancelPIC";
  };
  form.show();
  platform().click(form.cancel);
  EXPECT_TRUE(aliveAfterUnload);
  EXPECT_FALSE(slot.loaded());
  EXPECT_EQ(owner.destroyed, 1) << "discarded once the click was handled";
  slot.get();
  EXPECT_EQ(owner.loads, 2) << "the next touch loads a fresh form";
}

TEST_F(ControlSemantics, RetiredFormsGoAtCollectRetired) {
  Owner owner{ui()};
  FormSlot<SlotForm, Owner> slot(owner);
  slot.get();
  slot.unload();
  EXPECT_EQ(owner.destroyed, 0);
  ui().collectRetired();
  EXPECT_EQ(owner.destroyed, 1);
}

TEST_F(ControlSemantics, AModalShowReturnsWhenTheFormHides) {
  Form dialog(ui(), "Form2");
  bool shownDuringModal = false;
  platform().onModal("Form2", [&](Form& f) {
    shownDuringModal = f.isVisible() && f.isModal();
    f.hide();
  });
  dialog.showModal(&form_);
  EXPECT_TRUE(shownDuringModal);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.owner(), &form_);
}

TEST_F(ControlSemantics, AModalShowReturnsWhenTheFormUnloads) {
  Form dialog(ui(), "Form2");
  platform().onModal("Form2", [](Form& f) { f.unload(); });
  dialog.showModal();
  EXPECT_FALSE(dialog.loaded());
}

TEST_F(ControlSemantics, LoadRunsOnceAndShowLoads) {
  int loads = 0;
  form_.onLoad = [&] { ++loads; };
  form_.show();
  form_.hide();
  form_.show();
  EXPECT_EQ(loads, 1);
  form_.unload();
  form_.show();
  EXPECT_EQ(loads, 2);
}

// ---- Scales --------------------------------------------------------------------------------------

TEST_F(ControlSemantics, PictureBoxScalesConvertItsUnitsToPixels) {
  struct Case {
    const char* name;
    int dpi;
    ScaleMode mode;
    double scaleWidth;   // 0: the mode's own extent
    double scaleHeight;
    double expectedScaleWidth;
    double expectedPixelsPerUnitX;
    double expectedPixelsPerUnitY;
  };
  // The box is 1500 x 750 twips: 100 x 50 pixels at 96 dots per inch, 125 x 63 at 120.
  const std::vector<Case> cases = {
      {"twips", 96, ScaleMode::Twip, 0, 0, 1500, 1.0 / 15, 1.0 / 15},
      {"pixels", 96, ScaleMode::Pixel, 0, 0, 100, 1, 1},
      {"user", 96, ScaleMode::User, 200, 100, 200, 0.5, 0.5},
      {"user, unequal", 96, ScaleMode::User, 1000, 10, 1000, 0.1, 5},
      {"twips at 120", 120, ScaleMode::Twip, 0, 0, 1500, 1.0 / 12, 1.0 / 12},
  };
  for (const Case& c : cases) {
    ui().setScreenDpi(c.dpi);
    Form form(ui(), "Form4");
    auto& box = form.add<PictureBox>("Picture1", nullptr);
    box.setBounds(0, 0, 1500, 750);
    box.setScaleMode(c.mode);
    if (c.scaleWidth != 0) box.setScaleWidth(c.scaleWidth);
    if (c.scaleHeight != 0) box.setScaleHeight(c.scaleHeight);
    EXPECT_DOUBLE_EQ(box.scaleWidth(), c.expectedScaleWidth) << c.name;
    EXPECT_DOUBLE_EQ(box.pixelsPerUnitX(), c.expectedPixelsPerUnitX) << c.name;
    EXPECT_DOUBLE_EQ(box.pixelsPerUnitY(), c.expectedPixelsPerUnitY) << c.name;
    EXPECT_DOUBLE_EQ(box.mouseUnitsPerPixelX(), 1 / c.expectedPixelsPerUnitX) << c.name;
  }
  ui().setScreenDpi(96);
}

TEST_F(ControlSemantics, SettingTheScaleWidthMakesAUserScaleThatKeepsTheHeight) {
  auto& box = form_.add<PictureBox>("Picture1", nullptr);
  box.setBounds(0, 0, 1500, 750);
  box.setScaleMode(ScaleMode::Pixel);
  box.setScaleWidth(10);
  EXPECT_EQ(box.scaleMode(), ScaleMode::User);
  EXPECT_DOUBLE_EQ(box.scaleHeight(), 50);
  EXPECT_DOUBLE_EQ(box.pixelsPerUnitX(), 10);
}

TEST_F(ControlSemantics, AControlInsideAScaledPictureBoxLiesAtItsPixels) {
  auto& box = form_.add<PictureBox>("aptmap", nullptr);
  box.setBounds(150, 300, 1500, 750);  // at (10, 20) pixels, 100 x 50 pixels
  box.setScaleWidth(200);
  box.setScaleHeight(100);
  auto& marker = form_.add<Image>("Image1", &box);
  marker.setBounds(50, 20, 20, 10);
  const gfx::PixelRect r = marker.pixelRect();
  EXPECT_EQ(r.left, 10 + 25);
  EXPECT_EQ(r.top, 20 + 10);
  EXPECT_EQ(r.width, 10);
  EXPECT_EQ(r.height, 5);
  EXPECT_DOUBLE_EQ(marker.mouseUnitsPerPixelX(), 15) << "an image reports the mouse in twips";

  auto& inner = form_.add<PictureBox>("Picture2", &box);
  inner.setBounds(100, 50, 40, 20);  // 20 x 10 pixels at (60, 45)
  inner.setScaleMode(ScaleMode::Pixel);
  auto& deepest = form_.add<Label>("Label1", &inner);
  deepest.setBounds(5, 5, 10, 2);
  const gfx::PixelRect d = deepest.pixelRect();
  EXPECT_EQ(d.left, 10 + 50 + 5);
  EXPECT_EQ(d.top, 20 + 25 + 5);
  EXPECT_EQ(d.width, 10);
}

}  // namespace
}  // namespace alm::ui
