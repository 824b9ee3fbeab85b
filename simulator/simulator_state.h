// Process-wide values of start-up and of the link to the simulator.
#pragma once

#include <string>

namespace alm::core {

struct StartupState {
  bool useCfs2 = false;            // Combat Flight Simulator 2 instead of Flight Simulator 2000
  bool simRunningAtStart = false;  // the simulator's main window existed at start-up
  float markerX = 0;               // the quick-flight map's start marker
  float markerY = 0;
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
};

}  // namespace alm::core
