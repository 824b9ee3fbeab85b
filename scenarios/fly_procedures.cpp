#include "scenarios/fly_procedures.h"

#include <algorithm>
#include <cctype>

#include "common/atomic_write.h"
#include "common/ini_files.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/text_rules.h"
#include "scenarios/list_chooser.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenarios_context.h"
#include "simulator/simulator_handover.h"

namespace alm::scenarios {
namespace {

std::string PilotsPath(const ScenariosContext& program, const std::string& name) {
  return program.simulator.simFolder + "\\Pilots\\" + name;
}

bool CopyChosenFiles(ScenariosContext& program) {
  const MainWindowState& chosen = program.mainWindow;
  if (chosen.chosenFlight.empty() || chosen.chosenWeather.empty()) {
    common::ShowMessage(program, common::MessageKind::Information, common::kMessageSelectFlightAndWeather);
    return false;
  }
  // Each hand-over file is replaced whole or not at all, so the simulator never loads half a flight.
  platform::Platform& p = program.platform();
  return common::CopyFileAtomically(p, PilotsPath(program, chosen.chosenFlight),
                                    PilotsPath(program, "Aerolume.FLT"), common::kMaxHandOverFileBytes) &&
         common::CopyFileAtomically(p, PilotsPath(program, chosen.chosenWeather),
                                    PilotsPath(program, "Aerolume.WX"), common::kMaxHandOverFileBytes);
}

// The two Cessnas come with every simulator, whatever the folders hold.
bool AircraftInstalled(const ScenariosContext& program, const std::string& aircraft) {
  const auto& titles = program.aircraft.aircraftTitles;
  const auto end = titles.begin() + program.aircraft.aircraftCount;
  if (std::find(titles.begin(), end, aircraft) != end) return true;
  const std::string lower = common::ToLower(aircraft);
  return lower == "cessna skylane 182s" || lower == "cessna skylane 182s ifr";
}

// Asks for an installed aircraft in place of the scenario's missing one; false when cancelled.
bool ReplaceMissingAircraft(ScenariosContext& program, const std::string& flightFile) {
  std::string aircraft = common::ReadIniString(program.platform(), "PLANE", "AIRCRAFT", flightFile);
  if (AircraftInstalled(program, aircraft)) return true;
  program.chooser.chooserAccepted = true;
  OpenChooserForAircraft(program, ListMode::RequiredAircraft);
  if (!program.chooser.chooserAccepted) return false;
  common::WriteIniString(program.platform(), "PLANE", "AIRCRAFT", program.chooser.requiredAircraft, flightFile);
  return true;
}

}  // namespace

void FlySelection(ScenariosContext& program) {
  simulator::SimulatorHandOver(program, [&program] { return CopyChosenFiles(program); });
}

void FlyScenario(ScenariosContext& program) {
  ScenarioRead read = ReadScenarioFile(program, program.mainWindow.selectedScenarioFile);
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    program.platform().beep();
    return;
  }
  if (!read.scenario) return;
  const ScenarioParts& parts = read.scenario->parts;
  if (!WriteBytes(program, PilotsPath(program, "Aerolume.flt"), parts.flight)) return;
  if (!WriteBytes(program, PilotsPath(program, "Aerolume.wx"), parts.weather)) return;
  program.currentFile = PilotsPath(program, "Aerolume.flt");
  if (!ReplaceMissingAircraft(program, program.currentFile)) return;
  std::string title = "Aerolume";
  std::string description = program.mainWindow.scenarioDescription;
  common::WriteIniString(program.platform(), "MAIN", "Title", title, program.currentFile);
  common::WriteIniString(program.platform(), "MAIN", "Description", description, program.currentFile);
  simulator::SimulatorHandOver(program);
}

}  // namespace alm::scenarios
