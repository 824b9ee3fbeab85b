#include "scenarios/fly_procedures.h"

#include <algorithm>
#include <cctype>

#include "app/application.h"
#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/text_rules.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_file.h"
#include "scenarios/simulator_handover.h"

namespace alm::scenarios {
namespace {

std::string PilotsPath(const Application& app, const std::string& name) {
  return app.simulator.simFolder + "\\Pilots\\" + name;
}

bool CopyChosenFiles(Application& app) {
  Form1& main = app.form1();
  if (!main.fltnameLABEL.enabled() || !main.wxnameLABEL.enabled()) {
    core::ShowMessage(app, core::kMessageInformation, 4);
    return false;
  }
  platform::Platform& p = app.platform();
  return p.copyFile(PilotsPath(app, main.fltnameLABEL.caption()), PilotsPath(app, "Aerolume.FLT")) &&
         p.copyFile(PilotsPath(app, main.wxnameLABEL.caption()), PilotsPath(app, "Aerolume.WX"));
}

// The two Cessnas come with every simulator, whatever the folders hold.
bool AircraftInstalled(const Application& app, const std::string& aircraft) {
  const auto& titles = app.aircraft.AircraftTitles;
  const auto end = titles.begin() + app.aircraft.AircraftCount;
  if (std::find(titles.begin(), end, aircraft) != end) return true;
  const std::string lower = core::ToLower(aircraft);
  return lower == "cessna skylane 182s" || lower == "cessna skylane 182s ifr";
}

// Asks for an installed aircraft in place of the scenario's missing one; false when cancelled.
bool ReplaceMissingAircraft(Application& app, const std::string& flightFile) {
  std::string aircraft = core::ReadIniString(app.platform(), "PLANE", "AIRCRAFT", flightFile);
  if (AircraftInstalled(app, aircraft)) return true;
  app.chooser.ChooserAccepted = true;
  OpenChooserForAircraft(app, "Aircraft-Req");
  if (!app.chooser.ChooserAccepted) return false;
  core::WriteIniString(app.platform(), "PLANE", "AIRCRAFT", app.chooser.RequiredAircraft, flightFile);
  return true;
}

}  // namespace

void FlySelection(Application& app) {
  SimulatorHandOver(app, [&app] { return CopyChosenFiles(app); });
}

void FlyScenario(Application& app) {
  ScenarioRead read = ReadScenarioFile(app, app.mainWindow.SelectedScenarioFile);
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    app.platform().beep();
    return;
  }
  if (!read.scenario) return;
  const ScenarioParts& parts = read.scenario->parts;
  if (!WriteBytes(app, PilotsPath(app, "Aerolume.flt"), parts.flight)) return;
  if (!WriteBytes(app, PilotsPath(app, "Aerolume.wx"), parts.weather)) return;
  app.currentFile = PilotsPath(app, "Aerolume.flt");
  if (!ReplaceMissingAircraft(app, app.currentFile)) return;
  std::string title = "Aerolume";
  std::string description = app.form1().scninfoLABEL.caption();
  core::WriteIniString(app.platform(), "MAIN", "Title", title, app.currentFile);
  core::WriteIniString(app.platform(), "MAIN", "Description", description, app.currentFile);
  SimulatorHandOver(app);
}

}  // namespace alm::scenarios
