// The process-wide state of the scenario library's windows: the main window's way of flying and
// selected scenario, the list chooser's mode and deliveries, and the scenario editor's work.
#pragma once

#include <string>
#include <vector>

namespace alm::scenarios {

// What the main window's Fly hands over: the flight and weather chosen, or the selected scenario.
enum class FlyMode { Selection, Scenario };

// What a flight or weather label shows while no file is chosen.
inline constexpr char kFlightPrompt[] = "Select a flight";
inline constexpr char kWeatherPrompt[] = "Select a weather file";
// What the main window's description shows before a scenario is selected.
inline constexpr char kScenarioInformation[] = "Scenario information";

struct MainWindowState {
  FlyMode flyMode = FlyMode::Selection;
  std::string selectedScenarioFile;
  std::string scenarioFltName = kFlightPrompt;
  std::string scenarioWxName = kWeatherPrompt;
  // The flight and weather files of the Pilots folder that Fly hands over; empty while none is
  // chosen. The main window's labels show them.
  std::string chosenFlight;
  std::string chosenWeather;
  // The line selected in the main window's scenario list; empty while none is. Modify opens it.
  std::string chosenScenario;
  // What the main window's description shows: the last previewed scenario's description. Modify
  // and Fly take it as the scenario's description.
  std::string scenarioDescription = kScenarioInformation;
};

// What the list chooser lists and where its OK delivers: the main window's flight or weather, the
// editor's flight or weather, the quick flight's aircraft, or the aircraft that stands in for a
// scenario's missing one. None until it first opens.
enum class ListMode { None, Flight, Weather, FlightForScenario, WeatherForScenario, Aircraft, RequiredAircraft };

struct ChooserState {
  ListMode listMode = ListMode::None;
  // The lines the chooser lists, in the order its sorted list shows them.
  std::vector<std::string> lines;
  bool chooserAccepted = false;  // false after the user cancelled
  std::string requiredAircraft;  // the title chosen for a scenario's missing aircraft
};

struct EditorDoneFlags {
  bool description = false;
  bool name = false;
  bool flight = false;
  bool weather = false;
  bool allDone() const { return description && name && flight && weather; }
  void setAll(bool v) { description = name = flight = weather = v; }
};

// A copy that opening a scenario for editing wrote into Pilots, and where the user's own file of
// that name waits for the time of the editing.
struct ExtractedCopy {
  std::string path;   // full path
  std::string aside;  // full path of the user's file set aside; empty when there was none
};

// The editor's mode: "New" for a new scenario, "Mod" for the one selected in the main window.
enum class EditorMode { None, New, Mod };

struct EditorState {
  EditorMode scenarioEditMode = EditorMode::None;
  EditorDoneFlags doneFlags;
  bool scenarioEditorOpen = false;
  std::string scenarioName;
  std::string scenarioWeatherFile;
  std::string scenarioPicturePath;
  std::vector<ExtractedCopy> extracted;  // in the order they were written
};

}  // namespace alm::scenarios
