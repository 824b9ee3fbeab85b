// The user's own files in Pilots that the scenario editor's copies would overwrite: each is moved
// aside under a name of its own while the copy stands in its place, and put back when the editing
// ends. A journal beside the program records every file before it moves and every copy before it is
// written, so that the next start after a killed run puts back what that run left aside and removes
// the copies it left where the user had no file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "scenarios/set_aside_journal.h"

namespace alm::scenarios {

class ScenariosContext;

// Writes a copy of a scenario part at path. A file already there that is not one of the program's
// copies is set aside first; where there is none, the copy is recorded in the journal first. When
// that cannot be done (its set-aside name is taken, the rename fails, or the journal cannot be read
// or written), nothing is written, the file stays where it was and the result is false.
bool WriteExtractedCopy(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes);

// Removes every copy written since the editing began and puts each set-aside file back in its place.
void RemoveExtractedCopies(ScenariosContext& program);

// At start-up: puts back every file that a run which ended without doing so left aside, and removes
// the copies it left where the user had no file (not one the user has since replaced with a file of
// their own). What cannot be done now stays in the journal for the next start.
void PutBackFilesLeftAside(ScenariosContext& program);

}  // namespace alm::scenarios
