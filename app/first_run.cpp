#include "app/first_run.h"

#include <string_view>

#include "app/application.h"
#include "ui/control_design.h"

namespace alm::app {
namespace {

constexpr int kTickMillis = 3000;

// The window's size and its one control's place, in twips; the window is never scaled.
constexpr double kWidth = 5115;
constexpr double kHeight = 1320;
constexpr ui::ControlDesign kLayout[] = {
    ui::Placed("Label1", {300, 435, 4605, 495}),
};

std::string PackagePath(const Application& app) { return app.programPath("images\\images.pak"); }
std::string ProgramPath(const Application& app) { return app.programPath("images\\images.exe"); }

bool WriteMarker(Application& app) {
  const std::string_view text = kPackageMarkerText;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return app.platform().writeFile(PackagePath(app), {bytes, text.size()});
}

// Only the length tells the package from the marker.
bool IsPackage(Application& app, const std::string& path) {
  auto length = app.platform().fileLength(path);
  return length && *length > kPackageMinimumLength;
}

}  // namespace

TempDisplay::TempDisplay(Application& app)
    : ui::Form(app.ui(), "TempDisplay"),
      Label1(add<ui::Label>("Label1", nullptr)),
      Timer1(add<ui::Timer>("Timer1")),
      app_(app) {
  setCaption("Aerolume 2000");
  setBorderStyle(ui::BorderStyle::FixedSingle);
  setControlBox(false);
  setShowInTaskbar(true);
  setStartPosition(ui::StartPosition::CenterScreen);
  setWidth(kWidth);
  setHeight(kHeight);
  ui::PlaceControls(*this, kLayout);
  Label1.setCaption("Preparing Aerolume for first time operation. One moment please...");
  Timer1.setInterval(kTickMillis);
  Timer1.onTimer = [this] { tick(); };
  // The window has no close box; a close from the keyboard is ignored too: it closes when the
  // package has finished.
  onCloseRequest = [] {};
}

// While the package's program runs its file cannot be deleted, which is how the window knows it
// has finished. A program that removed its own file has finished too, so the window never waits for
// ever on a file that is gone.
void TempDisplay::tick() {
  const std::string program = ProgramPath(app_);
  if (app_.platform().fileExists(program) && !app_.platform().deleteFile(program)) return;
  if (!WriteMarker(app_)) return;
  app_.unloadTempDisplay();
}

void PrepareFirstRun(Application& app) {
  if (IsPackage(app, PackagePath(app))) {
    // A program file left behind by an interrupted first run is replaced; if even that fails,
    // start-up goes on without the package rather than stop.
    if (!app.platform().renameFile(PackagePath(app), ProgramPath(app), true)) return;
  } else if (!IsPackage(app, ProgramPath(app))) {
    return;
  }
  // Either the package just renamed, or one a first run left renamed when it was cut off before the
  // package had finished (its file goes only once it has): it runs again to the end.
  app.platform().startHidden(ProgramPath(app), "/auto");
  app.tempDisplay().showModal();
}

}  // namespace alm::app
