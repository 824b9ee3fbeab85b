#include "app/splash.h"

#include "app/application.h"
#include "common/picture_files.h"
#include "common/screen_scaling.h"

namespace alm::app {

Splash::Splash(Application& app)
    : ui::Form(app.ui(), "Splash"),
      Picture1(add<ui::PictureBox>("Picture1", nullptr)),
      Label1(add<ui::Label>("Label1", &Picture1)),
      app_(app) {
  setCaption("Aerolume 2000");
  setBorderStyle(ui::BorderStyle::None);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::CenterScreen);
  setWidth(4800);
  setHeight(4350);
  Picture1.setBounds(0, 0, 4800, 4350);
  Picture1.setBackColor(gfx::kBlack);
  Label1.setBounds(240, 3975, 4215, 180);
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
