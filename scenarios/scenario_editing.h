// Unpacking a scenario for the editor's Modify and packing what the editor holds into a scenario file.
#pragma once

namespace alm::scenarios {

class ScenariosContext;

inline constexpr short kSaveNew = 0;
inline constexpr short kSaveModified = 1;

// Unpacks the main window's selected scenario: its flight and weather into Pilots, its picture into
// Images\temp.bmp, and its name and description into the editor. A user's own files of the same
// names in Pilots are set aside until the editing ends; the copies of an earlier opening go first.
// False when the scenario cannot be read or unpacked: then nothing is left in Pilots and the editor
// has not been filled.
bool OpenScenarioForEditing(ScenariosContext& program);

// Packs the editor's description, the flight and weather files and the framed picture into
// Scenarios\<scenarioName>.scn. Returns true only when the whole file was written; then the work
// files go, and with kSaveModified the copies of the opened scenario too.
bool SaveScenario(ScenariosContext& program, short flag);

}  // namespace alm::scenarios
