// FltWriter: writes the flight a quick flight hands to the simulator, the template beside the
// program with the quick flight's choices set in it.
#pragma once

#include <string>

#include "quickflight/base/quick_flight_start.h"

namespace alm::platform {
class Platform;
}

namespace alm::quickflight {

// Beside the program, and in the simulator's folder.
inline constexpr char kFlightTemplate[] = "\\Data\\Default.flt";
inline constexpr char kQuickFlightFile[] = "\\PILOTS\\Aerolume.flt";

// Points currentFile at <simFolder>\PILOTS\Aerolume.flt and writes it as <programFolder>\Data\Default.flt
// with the quick flight's keys set, each as WriteIniString sets it, in one step. Nothing is reported:
// without a readable template the keys go into whatever flight is there (or into a new file), a
// flight that is there but cannot be read or replaced stays as it was, and a key that cannot be set
// is skipped. The start's heading stays as the user set it; the file gets it shifted by the runway's
// magnetic variation.
void WriteQuickFlightFile(platform::Platform& platform, const QuickFlightStart& start,
                          const std::string& programFolder, const std::string& simFolder,
                          std::string& currentFile);

}  // namespace alm::quickflight
