// Start-up's loading of the airport and VOR databases into their tables: one read of the file into
// one zero-filled block, unpacked from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "quickflight/base/database_state.h"

namespace alm::quickflight {

// Gives the zero-filled block that a load reads the file into; nothing when memory is short.
using BlockSource = std::optional<std::vector<std::uint8_t>> (*)(std::size_t bytes);
std::optional<std::vector<std::uint8_t>> TakeZeroFilledBlock(std::size_t bytes);

// The bytes of a database file of that length that a load reads: the records its table can hold,
// so a huge file costs no more memory than a full table.
std::size_t DatabaseBytesToRead(std::uint64_t fileLength, std::size_t recordSize, std::size_t tableSize);

// The loads' last step, on the bytes read: unpacks them into the table, sets airportLast (vorLast)
// and sets the entries an earlier load left beyond them back to zero.
void FillAirportTable(std::span<const std::uint8_t> block, DatabaseState& state);
void FillVorTable(std::span<const std::uint8_t> block, DatabaseState& state);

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
