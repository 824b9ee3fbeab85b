// The program's one application object: every process-wide value, grouped by the procedure family
// that owns it, the platform it runs on and its windows. A test starts as many fresh ones as it likes.
#pragma once

#include <string>
#include <string_view>

#include "core/aircraft_titles.h"
#include "core/button_families.h"
#include "core/form6_state.h"
#include "core/screen_scaling.h"
#include "core/startup_state.h"
#include "platform/platform.h"
#include "quickflight/database_state.h"
#include "quickflight/map_vor_table.h"
#include "quickflight/navigation.h"
#include "quickflight/quick_flight_state.h"
#include "scenarios/chooser_state.h"
#include "scenarios/main_window_state.h"
#include "ui/ui_context.h"

namespace alm {

namespace core {
class Form4;
class Form5;
class Form6;
class Splash;
class TempDisplay;
}
namespace scenarios {
class Form1;
class Form2;
class Form3;
}

class Application {
 public:
  explicit Application(platform::Platform& platform);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  platform::Platform& platform() const { return platform_; }
  ui::UiContext& ui() { return ui_; }

  // The folder of the program and paths beside it ("Data\click.wav" gives "<folder>\Data\click.wav").
  const std::string& programFolder() const { return programFolder_; }
  std::string programPath(std::string_view relative) const;
  // The settings file Aerolume.cfg beside the program.
  std::string settingsFile() const;

 private:
  platform::Platform& platform_;
  ui::UiContext ui_;
  std::string programFolder_;

 public:
  // State, by owner.
  core::StartupState startup;      // the start-up sequence
  core::RedirectState redirect;    // the starting-situation redirect
  core::SimulatorState simulator;  // the simulator's folder and the cloud choice
  core::ScalingState scaling;      // screen scaling
  core::ButtonFamilies buttons;    // every window's picture buttons
  core::MessageState messages;     // the message window's kind and answer
  core::AircraftState aircraft;    // the installed aircraft's titles
  scenarios::MainWindowState mainWindow;
  scenarios::ChooserState chooser;
  scenarios::EditorState editor;
  scenarios::HandOverState handOver;
  quickflight::QuickFlightState quickFlight;
  quickflight::MapVorState mapVors;  // the stations on the airport map
  quickflight::DatabaseState databases;  // the airport and VOR tables
  quickflight::NavigationState navigation;  // the chosen airport's magnetic variation
  // A work-file name that each user sets right before use.
  std::string currentFile;

  // Windows. Touching an unloaded window loads it.
  scenarios::Form1& form1();
  bool form1Loaded() const;
  scenarios::Form2& form2();
  scenarios::Form3& form3();
  bool form3Loaded() const;
  void unloadForm3();
  core::Form4& form4();
  void unloadForm4();
  core::Splash& splash();
  core::TempDisplay& tempDisplay();
  void unloadTempDisplay();
  core::Form5& form5();
  core::Form6& form6();
  // Shows SimFolder in the settings window's folder label.
  void showSimFolderInSettings();
  // Repaints the splash after the folder question covered it.
  void repaintSplash();
  // The list chooser's deliveries into windows of their own.
  void showQuickFlightAircraft(const std::string& title);
  void deliverToScenarioEditor(const std::string& mode, const std::string& line);
  void paintQuickFlightButtons();
  // The main window's door to the quick flight.
  void showQuickFlight();
  // The exit's order of closing windows.
  void unloadWindowsForExit();

 private:
  ui::FormSlot<scenarios::Form1, Application> form1_;
  ui::FormSlot<scenarios::Form2, Application> form2_;
  ui::FormSlot<scenarios::Form3, Application> form3_;
  ui::FormSlot<core::Form4, Application> form4_;
  ui::FormSlot<core::Splash, Application> splash_;
  ui::FormSlot<core::TempDisplay, Application> tempDisplay_;
  ui::FormSlot<core::Form5, Application> form5_;
  ui::FormSlot<core::Form6, Application> form6_;
};

}  // namespace alm
