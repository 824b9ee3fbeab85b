// What the main window keeps: which of the two ways Fly flies, and the selected scenario's names.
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

struct HandOverState {
  bool SimStartedHere = false;  // this program has started the simulator; never set back
};

struct EditorState {
  std::string ScenarioEditMode;  // "New" or "Mod"
  bool ScenarioEditorOpen = false;
};

}  // namespace alm::scenarios
