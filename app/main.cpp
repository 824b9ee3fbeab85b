#include "app/main.h"

#include <string>

#include "app/application.h"
#include "app/first_run.h"
#include "app/product_window.h"
#include "app/splash.h"
#include "common/ini_files.h"
#include "quickflight/window/quick_flight_window.h"
#include "scenarios/main_window.h"
#include "scenarios/set_aside.h"
#include "simulator/simulator_handover.h"
#include "simulator/aircraft_titles.h"
#include "simulator/locate_simulator.h"
#include "simulator/situation_redirect.h"

namespace alm::app {
namespace {

constexpr char kProductChoiceFile[] = "sim.cfg";
constexpr float kMarkerOffMap = -100;

std::string FirstLine(const std::vector<std::uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  return text.substr(0, text.find_first_of("\r\n"));
}

// Only a first line of exactly "1" selects Combat Flight Simulator 2; without the file the product
// window asks.
void ChooseProduct(Application& app) {
  const std::string path = app.programPath(kProductChoiceFile);
  if (!app.platform().fileExists(path)) {
    app.startup.productChosenAnew = true;
    app.form4().showModal();
    return;
  }
  auto bytes = app.platform().readFile(path);
  app.product.useCfs2 = bytes && FirstLine(*bytes) == "1";
}

void ShowSplash(Application& app) {
  Splash& splash = app.splash();
  splash.show();
  splash.Picture1.refresh();
}

// The folder named in the settings file, proved by the product's executable.
void TestSettingsFolder(Application& app) {
  app.startup.fltSimPathAtStart = common::ReadIniString(app.platform(), "MAIN", "FltSimPath", app.settingsFile());
  const std::string exe = app.product.useCfs2 ? "\\cfs2.exe" : "\\fs2000.exe";
  const std::string& folder = app.startup.fltSimPathAtStart;
  if (!folder.empty() && app.platform().fileExists(folder + exe)) app.simulator.simPathVerified = true;
}

// The only step of start-up that can end the program (a cancelled or failed folder question).
void LocateSimulator(Application& app) {
  if (app.product.useCfs2) {
    simulator::LocateCfs2AndLoadSettings(app);
  } else {
    simulator::LocateFs2000AndLoadSettings(app);
  }
}

void RedirectStartingSituation(Application& app) {
  if (!simulator::RepairSituation(app)) return;
  if (simulator::SaveSituation(app)) simulator::RedirectSituation(app);
}

// The redirect's writes are flushed to the disk, and the first flush of a run waits for the disk
// longest: they run beside the windows' loading and showing, which touch none of what the redirect
// reads or writes (the settings file, the simulator's configuration file, the redirect's state and
// the work-file name). Until the wait the only handlers that run are the main window's load and
// activation, which touch none of it either; no input is handled, so no user's action can meet a
// redirect half made.
void StartRedirect(Application& app) {
  app.platform().runAside([&app] { RedirectStartingSituation(app); });
}

// The aircraft folders are read beside the main window's showing in the same way: only the list
// chooser and the fly procedures read the titles, from handlers.
void StartListingAircraft(Application& app) {
  app.platform().runAside(
      [&app] { simulator::ListAircraft(app.platform(), app.simulator.simFolder + "\\aircraft", app.aircraft); });
}

// Loading runs each window's load handler once; a window loaded earlier stays as it is (the
// settings window is loaded by locating the simulator). The windows the main window opens later
// load once it is up (LoadLaterWindows).
void LoadWindows(Application& app) {
  app.form1();
  app.form5();
}

// What only the windows the main window opens need waits until the main window is up and the
// program waits for input, in the order start-up kept for it: the list chooser, the editor, the
// quick flight's saved choices, its databases, its window, whose native windows are then built
// ahead of its first show, owned by the main window as the window's button shows it, and the
// message window (loaded already when the folder question was asked). A window opened before then
// loads at its opening, the quick flight's data first.
void LoadLaterWindows(Application& app) {
  platform::Platform& platform = app.platform();
  platform.host().whenIdle([&app] { app.form2(); });
  platform.host().whenIdle([&app] { app.form3(); });
  platform.host().whenIdle([&app] { app.readQuickFlightData(); });
  platform.host().whenIdle([&app] { app.alm4().prepare(&app.form1()); });
  platform.host().whenIdle([&app] { app.form6(); });
}

}  // namespace

void Main(Application& app) {
  // Before anything looks at Pilots: the user's files that a killed run left aside go back first.
  scenarios::PutBackFilesLeftAside(app);
  PrepareFirstRun(app);
  ChooseProduct(app);
  ShowSplash(app);
  TestSettingsFolder(app);
  LocateSimulator(app);
  StartRedirect(app);
  app.quickFlight.markerX = kMarkerOffMap;
  app.quickFlight.markerY = kMarkerOffMap;
  app.startup.simRunningAtStart = app.platform().findWindowByClass(simulator::kSimulatorWindowClass) != 0;
  LoadWindows(app);
  StartListingAircraft(app);
  app.splash().hide();
  app.form1().show();
  app.platform().waitAside();
  LoadLaterWindows(app);
}

}  // namespace alm::app
