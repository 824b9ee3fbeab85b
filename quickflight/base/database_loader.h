// Start-up's loading of the airport and VOR databases into their tables: one read of the file into
// one zero-filled block, unpacked from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "quickflight/base/database_state.h"

namespace alm::quickflight {

// Gives the zero-filled block that a load reads the file into; nothing when memory is short.
using BlockSource = std::optional<std::vector<std::uint8_t>> (*)(std::size_t bytes);
std::optional<std::vector<std::uint8_t>> TakeZeroFilledBlock(std::size_t bytes);

// Fills airportTable and airportLast from Data\ALM_APT.bin in the program's folder. A missing file
// is created empty; a file that can be neither opened nor created (no Data folder) or read loads
// nothing and leaves airportLast at -1; a block that cannot be had beeps and changes nothing. A
// partial record at the end and records beyond the table's size are left out.
void LoadAirportDatabase(platform::Platform& platform, const std::string& programFolder, DatabaseState& state,
                         BlockSource takeBlock = TakeZeroFilledBlock);

// The same for vorTable and vorLast from Data\ALM_VOR.bin.
void LoadVorDatabase(platform::Platform& platform, const std::string& programFolder, DatabaseState& state,
                     BlockSource takeBlock = TakeZeroFilledBlock);

}  // namespace alm::quickflight
