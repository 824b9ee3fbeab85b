// Filling the list chooser with the flight or weather files of the simulator's Pilots folder.
#pragma once

#include <string>

namespace alm::scenarios {

class ScenariosContext;

// Adds the names of the ordinary files matching simFolder followed by the pattern ("\pilots\*.flt")
// to the chooser's sorted list; folders, hidden and system files are left out.
void ListFlightFiles(ScenariosContext& program, const std::string& pattern);
void ListWeatherFiles(ScenariosContext& program, const std::string& pattern);

}  // namespace alm::scenarios
