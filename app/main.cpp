#include "app/main.h"

#include <string>

#include "app/application.h"
#include "app/first_run.h"
#include "app/product_window.h"
#include "app/splash.h"
#include "common/ini_files.h"
#include "quickflight/base/database_loader.h"
#include "quickflight/window/quick_flight_settings.h"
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

// Loading runs each window's load handler once; a window loaded earlier stays as it is. The
// quick-flight window loads after the saved quick-flight choices, which its load reads.
void LoadWindows(Application& app) {
  app.form1();
  app.form2();
  app.form3();
  app.alm4();
  app.form5();
  app.form6();
}

// The quick flight's saved choices, then its databases.
void LoadQuickFlightData(Application& app) {
  quickflight::LoadQuickFlightSettings(app);
  quickflight::LoadAirportDatabase(app.platform(), app.programFolder(), app.databases);
  quickflight::LoadVorDatabase(app.platform(), app.programFolder(), app.databases);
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
  RedirectStartingSituation(app);
  app.quickFlight.markerX = kMarkerOffMap;
  app.quickFlight.markerY = kMarkerOffMap;
  app.startup.simRunningAtStart = app.platform().findWindowByClass(simulator::kSimulatorWindowClass) != 0;
  LoadQuickFlightData(app);
  LoadWindows(app);
  simulator::ListAircraft(app.platform(), app.simulator.simFolder + "\\aircraft", app.aircraft);
  app.splash().hide();
  app.form1().show();
  // The quick-flight window's native windows are built while the user looks at the main window,
  // owned by the main window as the window's button shows it.
  app.alm4().prepare(&app.form1());
}

}  // namespace alm::app
