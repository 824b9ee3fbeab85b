// FltWriter: writes the flight a quick flight hands to the simulator, the template beside the
// program with the quick flight's choices set in it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quickflight/base/flight_file_keys.h"
#include "quickflight/base/quick_flight_start.h"

namespace alm::platform {
class Platform;
}

namespace alm::quickflight {

// Beside the program, and in the simulator's folder.
inline constexpr char kFlightTemplate[] = "\\Data\\Default.flt";
inline constexpr char kQuickFlightFile[] = "\\PILOTS\\Aerolume.flt";

// The longest template, or flight at the target, that the keys are written into: far above any
// flight the simulator writes, and short enough to set the keys in while the user waits. A longer
// one is taken as one that cannot be read.
inline constexpr std::uint64_t kMaxFlightTemplateBytes = 256 * 1024;

// The flight's text with every key set as its own WriteIniString would set it in the file, in the
// order of the keys.
std::string WithQuickFlightKeys(std::string_view text, const FlightWork& work);

// Points currentFile at <simFolder>\PILOTS\Aerolume.flt and writes it as <programFolder>\Data\Default.flt
// with the quick flight's keys set, each as WriteIniString sets it, in one step. Without a readable
// template the keys go into whatever flight is there (or into a new file). Returns whether the file
// now holds this flight: false when the flight that is there cannot be read, or cannot be replaced
// (read-only, a full disk), and then it stays as it was. The start's heading stays as the user set
// it; the file gets it shifted by the runway's magnetic variation.
bool WriteQuickFlightFile(platform::Platform& platform, const QuickFlightStart& start,
                          const std::string& programFolder, const std::string& simFolder,
                          std::string& currentFile);

}  // namespace alm::quickflight
