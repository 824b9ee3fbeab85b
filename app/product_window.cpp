#include "app/product_window.h"

#include <string_view>

#include "app/application.h"
#include "ui/control_design.h"

namespace alm::app {
namespace {

constexpr char kQuestionStart[] = "You have selected to install Aerolume for use with ";
constexpr char kQuestionEnd[] = ". Are you sure you want to proceed with this selection?";
constexpr char kFs2000Text[] = " Flight Simulator 2000 ";
constexpr char kCfs2Text[] = " Combat Flight Simulator 2 Pacific Theater ";

constexpr double kWidth = 5475;
constexpr double kHeight = 1605;

constexpr ui::WindowDesign kWindow{.width = kWidth, .height = kHeight, .caption = "Select a Product...",
                                   .border = ui::BorderStyle::FixedToolWindow, .backColor = gfx::kLightGrey,
                                   .start = ui::StartPosition::CenterScreen};
// The window's design: every control's place, in twips.
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("Label1", {840, 165, 3900, 255}),
    ui::Placed("Option1", {1020, 525, 1900, 255}),
    // Its caption takes two lines in the room the window leaves it.
    ui::Placed("Option2", {3255, 525, 2130, 420}),
    ui::Placed("Command1", {2295, 1140, 930, 375}),
};

void WriteProductChoice(Application& app, bool cfs2) {
  const std::string_view line = cfs2 ? "1\r\n" : "0\r\n";
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
  app.platform().writeFile(app.programPath("sim.cfg"), {bytes, line.size()});
}

}  // namespace

Form4::Form4(Application& app)
    : ui::Form(app.ui(), "Form4"),
      Label1(add<ui::Label>("Label1", nullptr)),
      Option1(add<ui::OptionButton>("Option1", nullptr)),
      Option2(add<ui::OptionButton>("Option2", nullptr)),
      Command1(add<ui::CommandButton>("Command1", nullptr)),
      app_(app) {
  ui::ApplyWindowDesign(*this, kWindow);
  ui::PlaceControls(*this, kLayout);
  Label1.setCaption("Select a Product to use Aerolume 2000 with...");
  Label1.setFont({"MS Sans Serif", 8.25, true});
  Label1.setBackColor(gfx::kLightGrey);
  Label1.setTransparent(true);
  Option1.setCaption("Use with FS2000");
  Option2.setCaption("Use With CFS-2 Pacific Theater");
  for (ui::OptionButton* option : {&Option1, &Option2}) option->setBackColor(gfx::kLightGrey);
  Option1.setValue(true);
  Command1.setCaption("OK");
  Command1.onClick = [this] { clickOk(); };
  onCloseRequest = [this] { app_.unloadForm4(); };
}

// No keeps the window open with the product just picked; the close box leaves sim.cfg unwritten and
// start-up goes on with that product.
void Form4::clickOk() {
  const bool fs2000 = Option1.value();
  app_.product.useCfs2 = !fs2000;
  const std::string question = std::string(kQuestionStart) + (fs2000 ? kFs2000Text : kCfs2Text) + kQuestionEnd;
  if (app_.platform().messageBox(question, platform::MessageBoxButtons::YesNo) != platform::MessageBoxAnswer::Yes) {
    return;
  }
  WriteProductChoice(app_, !fs2000);
  app_.unloadForm4();
}

}  // namespace alm::app
