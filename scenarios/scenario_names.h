// Which scenario names a file in the Scenarios folder can carry.
#pragma once

#include <string_view>

namespace alm::scenarios {

// A plain file name: not empty, no folder, drive or "..", none of the characters Windows refuses in
// names, not a device name such as CON or LPT1, and not ending in a blank or a full stop.
bool IsValidScenarioName(std::string_view name);

}  // namespace alm::scenarios
