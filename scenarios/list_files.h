// The flight or weather files of the simulator's Pilots folder that the list chooser lists.
#pragma once

#include <string>

namespace alm::scenarios {

class ScenariosContext;

// Adds the names of the ordinary files matching simFolder followed by the pattern ("\pilots\*.flt")
// to the chooser's lines, in the order of its sorted list; folders, hidden and system files are left
// out.
void ListFlightFiles(ScenariosContext& program, const std::string& pattern);
void ListWeatherFiles(ScenariosContext& program, const std::string& pattern);

}  // namespace alm::scenarios
