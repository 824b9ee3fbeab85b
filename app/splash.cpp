#include "app/splash.h"

#include "app/application.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"
#include "ui/control_design.h"

namespace alm::app {
namespace {

constexpr double kWidth = 4800;
constexpr double kHeight = 4350;

// It only shows while start-up works and takes no input: it comes in front without being activated,
// which under a window manager spares a round trip to it at the show and at the hide.
constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Aerolume 2000",
                                   .start = ui::StartPosition::CenterScreen, .activatesOnShow = false};
// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("Picture1", {0, 0, kWidth, kHeight}),
    ui::Placed("Label1", {240, 3975, 4215, 180}),
};

}  // namespace

Splash::Splash(Application& app)
    : ui::Form(app.ui(), "Splash"),
      Picture1(add<ui::PictureBox>("Picture1", nullptr)),
      Label1(add<ui::Label>("Label1", &Picture1)),
      app_(app) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  Picture1.setBackColor(gfx::kBlack);
  Label1.setAlignment(ui::Alignment::Right);
  Label1.setForeColor(gfx::kWhite);
  Label1.setTransparent(true);
  Label1.setFont({"Arial", 6.75, false});
  onLoad = [this] {
    common::ScaleFormToScreen(app_, *this);
    common::LoadPictureIntoBox(app_.platform(), Picture1, app_.programPath("Images\\splash.bmp"));
    Label1.setCaption("Version " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                      std::to_string(kVersionRevision));
    Label1.refresh();
  };
}

}  // namespace alm::app
