#include "core/main.h"

#include <string>

#include "core/aircraft_titles.h"
#include "core/application.h"
#include "core/first_run.h"
#include "core/form4.h"
#include "core/ini_files.h"
#include "core/splash.h"
#include "core/locate_simulator.h"
#include "core/situation_redirect.h"
#include "quickflight/database_loader.h"
#include "scenarios/form1.h"

namespace alm::core {
namespace {

constexpr char kProductChoiceFile[] = "sim.cfg";
constexpr char kSimulatorWindowClass[] = "FS98MAIN";
constexpr float kMarkerOffMap = -100;

std::string FirstLine(const std::vector<std::uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  return text.substr(0, text.find_first_of("\r\n"));
}

// Step 2: only a first line of exactly "1" selects Combat Flight Simulator 2; without the file the
// product window asks.
void ChooseProduct(Application& app) {
  const std::string path = app.programPath(kProductChoiceFile);
  if (!app.platform().fileExists(path)) {
    app.startup.productChosenAnew = true;
    app.form4().showModal();
    return;
  }
  auto bytes = app.platform().readFile(path);
  app.startup.useCfs2 = bytes && FirstLine(*bytes) == "1";
}

void ShowSplash(Application& app) {
  Splash& splash = app.splash();
  splash.show();
  splash.Picture1.refresh();
}

// Step 4: the folder named in the settings file, proved by the product's executable.
void TestSettingsFolder(Application& app) {
  app.startup.fltSimPathAtStart = ReadIniString(app.platform(), "MAIN", "FltSimPath", app.settingsFile());
  const std::string exe = app.startup.useCfs2 ? "\\cfs2.exe" : "\\fs2000.exe";
  const std::string& folder = app.startup.fltSimPathAtStart;
  if (!folder.empty() && app.platform().fileExists(folder + exe)) app.simulator.simPathVerified = true;
}

// Step 5, the only step that can end the program (a cancelled or failed folder question).
void LocateSimulator(Application& app) {
  if (app.startup.useCfs2) {
    LocateCfs2AndLoadSettings(app);
  } else {
    LocateFs2000AndLoadSettings(app);
  }
}

void RedirectStartingSituation(Application& app) {
  RepairSituation(app);
  if (SaveSituation(app)) RedirectSituation(app);
}

// Step 10: loading runs each window's load handler once; a window loaded earlier stays as it is.
void LoadWindows(Application& app) {
  app.form1();
  app.form2();
  app.form5();
  app.form6();
}

}  // namespace

void Main(Application& app) {
  PrepareFirstRun(app);
  ChooseProduct(app);
  ShowSplash(app);
  TestSettingsFolder(app);
  LocateSimulator(app);
  RedirectStartingSituation(app);
  app.startup.markerX = kMarkerOffMap;
  app.startup.markerY = kMarkerOffMap;
  app.startup.simRunningAtStart = app.platform().findWindowByClass(kSimulatorWindowClass) != 0;
  quickflight::LoadAirportDatabase(app.platform(), app.programFolder(), app.databases);
  quickflight::LoadVorDatabase(app.platform(), app.programFolder(), app.databases);
  LoadWindows(app);
  ListAircraft(app, app.simulator.simFolder + "\\aircraft");
  CopyAircraftTitles(app);
  app.splash().hide();
  app.form1().show();
}

}  // namespace alm::core
