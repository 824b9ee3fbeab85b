// What the simulator link's procedures and the settings window reach above common/: the link's
// state, the settings window, and the two calls that only the application object can answer, since
// they touch windows above this floor.
#pragma once

#include "common/program_context.h"
#include "simulator/settings_window_buttons.h"
#include "simulator/simulator_state.h"

namespace alm::simulator {

class Form5;

class SimulatorContext : public common::ProgramContext {
 public:
  using ProgramContext::ProgramContext;

  // The settings window (Form5); touching it while it is unloaded loads it.
  virtual Form5& form5() = 0;
  // Repaints the splash after the folder question covered it.
  virtual void repaintSplash() = 0;
  // Unloads the windows in the exit's order.
  virtual void unloadWindowsForExit() = 0;

  StartupState startup;      // what start-up found
  RedirectState redirect;    // the starting-situation redirect
  SimulatorState simulator;  // the simulator's folder and the cloud choice
  AircraftState aircraft;    // the installed aircraft's titles
  HandOverState handOver;    // the hand-over's memory of starting the simulator
  // The settings window's picture buttons; they outlive the window.
  common::ButtonFamily form5Buttons{kForm5Buttons, programFolder()};
};

}  // namespace alm::simulator
