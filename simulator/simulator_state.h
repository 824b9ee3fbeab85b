// The process-wide state of the link to the simulator: what start-up found, the redirect of the
// starting situation, the simulator's folder and cloud choice, the installed aircraft, and the
// hand-over's memory of starting the simulator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace alm::simulator {

struct StartupState {
  bool simRunningAtStart = false;  // the simulator's main window existed at start-up
  bool productChosenAnew = false;  // sim.cfg was missing at start-up
  std::string fltSimPathAtStart;   // FltSimPath as start-up found it
};

struct RedirectState {
  std::string savedSituation;  // the simulator's own starting situation
  std::string redirectedFile;  // the configuration file this run redirected; empty until then
};

struct SimulatorState {
  std::string simFolder;
  bool simPathVerified = false;
  short cloud3dSet = 0;
  short cloudRegSet = 0;
  bool atisOnQuickFlight = false;  // the settings window's "Set ATIS on QF"
};

struct HandOverState {
  bool simStartedHere = false;  // this program has started the simulator; never set back
};

inline constexpr std::size_t kMaxAircraftTitles = 10001;

struct AircraftState {
  std::vector<std::string> aircraftTitles;  // sorted; at most kMaxAircraftTitles entries
  short aircraftCount = 0;
};

}  // namespace alm::simulator
