// Unpacking a scenario for the editor's Modify and packing what the editor holds into a scenario file.
#pragma once

namespace alm::scenarios {

class Form3;
class ScenariosContext;

inline constexpr short kSaveNew = 0;
inline constexpr short kSaveModified = 1;

// Unpacks the main window's chosen scenario: its flight and weather into Pilots, its picture into
// Images\temp.bmp, and its files, name and description (the main window's) into the editor's state,
// which the editor then shows. A user's own files of the same names in Pilots are set aside until the
// editing ends; the copies of an earlier opening go first. False when the scenario cannot be read or
// unpacked: then nothing is left in Pilots and the editor has not been filled.
bool OpenScenarioForEditing(ScenariosContext& program);

// Packs the editor's description, the flight and weather files and the framed picture into
// Scenarios\<scenarioName>.scn; the editor hands in its own window. Returns true only when the whole file was written; then the work
// files go, and with kSaveModified the copies of the opened scenario too.
bool SaveScenario(ScenariosContext& program, Form3& editor, short flag);

}  // namespace alm::scenarios
