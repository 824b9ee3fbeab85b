// The user's own files in Pilots that the scenario editor's copies would overwrite: each is moved
// aside under a name of its own while the copy stands in its place, and put back when the editing
// ends. A journal beside the program records every file before it moves, so that the next start
// after a killed run puts back what that run left aside.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace alm::scenarios {

class ScenariosContext;

// The name a user's file waits under while a copy stands in its place.
inline constexpr char kSetAsideSuffix[] = ".aerolume-kept";
// The journal of set-aside files, beside the program: one "original|set-aside" line each.
inline constexpr char kSetAsideJournal[] = "SetAside.txt";

// Writes a copy of a scenario part at path. A file already there that is not one of the program's
// copies is set aside first; when that cannot be done (its set-aside name is taken, or the rename or
// the journal fails), nothing is written, the file stays where it was and the result is false.
bool WriteExtractedCopy(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes);

// Removes every copy written since the editing began and puts each set-aside file back in its place.
void RemoveExtractedCopies(ScenariosContext& program);

// At start-up: puts back every file that a run which ended without doing so left aside. What cannot
// be put back now stays in the journal for the next start.
void PutBackFilesLeftAside(ScenariosContext& program);

}  // namespace alm::scenarios
