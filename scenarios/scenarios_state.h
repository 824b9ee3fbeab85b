// The process-wide state of the scenario library's windows: the main window's way of flying and
// selected scenario, the list chooser's mode and deliveries, the scenario editor's work, and the
// hand-over's memory of starting the simulator.
#pragma once

#include <string>

namespace alm::scenarios {

inline constexpr short kFlySelection = 0;
inline constexpr short kFlyScenario = -1;

struct MainWindowState {
  short FlyMode = kFlySelection;
  std::string SelectedScenarioFile;
  std::string ScenarioFltName = "Select a flight";
  std::string ScenarioWxName = "Select a weather file";
};

struct ChooserState {
  // "Flight", "Weather", "Flight-Scn", "Weather-Scn", "Aircraft" or "Aircraft-Req".
  std::string ListMode;
  bool ChooserAccepted = false;  // false after the user cancelled
  std::string RequiredAircraft;  // the title chosen for a scenario's missing aircraft
};

struct HandOverState {
  bool SimStartedHere = false;  // this program has started the simulator; never set back
};

struct EditorDoneFlags {
  short Description = 0;
  short Name = 0;
  short Flight = 0;
  short Weather = 0;
  int sum() const { return Description + Name + Flight + Weather; }
  void setAll(short v) { Description = Name = Flight = Weather = v; }
};

// The two copies that opening a scenario for editing wrote into Pilots, and the user's own files of
// those names that were set aside for the time of the editing.
struct ExtractedCopies {
  std::string flight;  // full paths; empty when nothing was extracted
  std::string weather;
  std::string keptFlight;
  std::string keptWeather;
};

// The editor's mode: "New" for a new scenario, "Mod" for the one selected in the main window.
enum class EditorMode { None, New, Mod };

struct EditorState {
  EditorMode ScenarioEditMode = EditorMode::None;
  EditorDoneFlags doneFlags;
  bool ScenarioEditorOpen = false;
  std::string ScenarioName;
  std::string ScenarioWeatherFile;
  std::string ScenarioPicturePath;
  ExtractedCopies extracted;
};

}  // namespace alm::scenarios
