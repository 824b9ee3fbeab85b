// What the scenario library's windows and procedures reach above the simulator link: their own
// state and windows, and the calls into the quick flight, which lies above them.
#pragma once

#include <string>

#include "scenarios/scenarios_state.h"
#include "simulator/simulator_context.h"

namespace alm::scenarios {

class Form1;
class Form2;
class Form3;

class ScenariosContext : public simulator::SimulatorContext {
 public:
  using SimulatorContext::SimulatorContext;

  // The main window (Form1), the list chooser (Form2) and the scenario editor (Form3); touching one
  // while it is unloaded loads it.
  virtual Form1& form1() = 0;
  virtual bool form1Loaded() const = 0;
  virtual Form2& form2() = 0;
  virtual Form3& form3() = 0;
  virtual void unloadForm3() = 0;

  // The main window's door to the quick flight.
  virtual void showQuickFlight() = 0;
  // The list chooser's delivery of the quick flight's aircraft.
  virtual void deliverQuickFlightAircraft(const std::string& title) = 0;
  // After every delivery of the list chooser: the quick flight counts its aircraft as chosen.
  virtual void markQuickFlightAircraftChosen() = 0;

  MainWindowState mainWindow;
  ChooserState chooser;
  EditorState editor;
};

}  // namespace alm::scenarios
