#include "common/screen_scaling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "common/message_window.h"
#include "scenarios/main_window.h"
#include "simulator/settings_window.h"
#include "support/program_fixture.h"
#include "ui/ui_context.h"

namespace alm::common {
namespace {

struct Geometry {
  int width = 0;
  int height = 0;
  std::map<std::string, gfx::PixelRect> controls;
  std::map<std::string, double> fontPixels;  // font size in points times dpi / 72
};

Geometry Measure(const ui::Form& form) {
  Geometry g{form.pixelWidth(), form.pixelHeight(), {}, {}};
  const int dpi = form.ui().screenDpi();
  for (ui::Control* c : form.controls()) {
    g.controls[c->name()] = c->pixelRect();
    if (c->hasFont()) g.fontPixels[c->name()] = c->font().size * dpi / 72.0;
  }
  return g;
}

class ScreenScaling : public testing::ProgramFixture {
 protected:
  // The three windows that exist now, measured on a screen of the given resolution.
  std::map<std::string, Geometry> measureAt(int dpi) {
    restart();
    platform().setScreenDpi(dpi);
    app::Application& a = app();
    return {{"Form1", Measure(a.form1())}, {"Form5", Measure(a.form5())}, {"Form6", Measure(a.form6())}};
  }
};

TEST_F(ScreenScaling, FactorIsNinetySixOverTheResolution) {
  struct Case {
    int dpi;
    float factor;
  };
  for (Case c : {Case{96, 1.0f}, Case{120, 0.8f}, Case{144, 0.6666667f}, Case{72, 1.3333334f}, Case{192, 0.5f}}) {
    restart();
    platform().setScreenDpi(c.dpi);
    app().form6();
    EXPECT_EQ(app().scaling.scaleFactor, c.factor) << c.dpi;
    EXPECT_EQ(app().scaling.screenDpi, c.dpi);
  }
}

TEST_F(ScreenScaling, EveryWindowKeepsItsNinetySixDpiPixelGeometry) {
  const auto reference = measureAt(96);
  EXPECT_EQ(reference.at("Form1").width, 640);
  EXPECT_EQ(reference.at("Form1").height, 480);
  EXPECT_EQ(reference.at("Form1").controls.at("cancel1PIC"), (gfx::PixelRect{401, 435, 75, 34}));
  for (int dpi : {120, 144, 72}) {
    const auto scaled = measureAt(dpi);
    for (const auto& [form, geometry] : reference) {
      const Geometry& other = scaled.at(form);
      EXPECT_EQ(other.width, geometry.width) << form << " at " << dpi;
      EXPECT_EQ(other.height, geometry.height) << form << " at " << dpi;
      for (const auto& [name, rect] : geometry.controls) {
        EXPECT_TRUE(other.controls.at(name) == rect) << form << "." << name << " at " << dpi;
      }
      for (const auto& [name, pixels] : geometry.fontPixels) {
        EXPECT_NEAR(other.fontPixels.at(name), pixels, 1e-3) << form << "." << name << " at " << dpi;
      }
    }
  }
}

TEST_F(ScreenScaling, AtOneHundredTwentyDpiTheDesignShrinksByAFifth) {
  platform().setScreenDpi(120);
  scenarios::Form1& main = app().form1();
  EXPECT_FLOAT_EQ(static_cast<float>(main.width()), 7680);
  EXPECT_FLOAT_EQ(static_cast<float>(main.height()), 5760);
  EXPECT_FLOAT_EQ(static_cast<float>(main.cancel1PIC.width()), 900);
  EXPECT_FLOAT_EQ(static_cast<float>(main.cancel1PIC.height()), 408);
}

TEST_F(ScreenScaling, AtNinetySixDpiNothingMovesAndListsLoseIntegralHeight) {
  scenarios::Form1& main = app().form1();
  EXPECT_EQ(main.width(), 9600);
  EXPECT_EQ(main.cancel1PIC.left(), 6015);
  EXPECT_EQ(main.scnLIST.font().size, 9.75);
  EXPECT_FALSE(main.scnLIST.integralHeight());
  const float one = 1.0f;
  EXPECT_EQ(std::memcmp(&app().scaling.scaleFactor, &one, sizeof one), 0);
}

TEST_F(ScreenScaling, AScreenReportingNoResolutionCountsAsStandard) {
  platform().setScreenDpi(0);
  scenarios::Form1& main = app().form1();
  EXPECT_EQ(app().scaling.scaleFactor, 1.0f);
  EXPECT_EQ(main.pixelWidth(), 640);
  EXPECT_EQ(main.pixelHeight(), 480);
}

// A window loaded again starts from its design values, so the factor is never applied twice.
class ReloadedForm : public ui::Form {
 public:
  explicit ReloadedForm(app::Application& app) : ui::Form(app.ui(), "Reloaded") {
    setWidth(4500);
    setHeight(2250);
    auto& box = add<ui::PictureBox>("box", nullptr);
    box.setBounds(0, 0, 4500, 2250);
    add<ui::PictureBox>("button", &box).setBounds(2085, 1575, 1125, 510);
    onLoad = [this, &app] { ScaleFormToScreen(app, *this); };
  }
};

TEST_F(ScreenScaling, AWindowLoadedAgainIsScaledOnce) {
  platform().setScreenDpi(120);
  ui::FormSlot<ReloadedForm, app::Application> slot(app());
  const Geometry first = Measure(slot.get());
  slot.unload();
  app().ui().collectRetired();
  const Geometry second = Measure(slot.get());
  EXPECT_EQ(second.width, first.width);
  EXPECT_TRUE(second.controls.at("button") == first.controls.at("button"));
  EXPECT_TRUE(first.controls.at("button") == (gfx::PixelRect{139, 105, 75, 34}));
  slot.unload();
}

}  // namespace
}  // namespace alm::common
