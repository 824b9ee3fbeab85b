// The airport and VOR tables that start-up fills once and the quick flight's search and map read.
// The tables live on the heap inside the state, sized once, so the owner stays small.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quickflight/base/database_records.h"
#include "quickflight/base/record_table.h"

namespace alm::quickflight {

inline constexpr std::size_t kAirportTableSize = 22001;  // indices 0 to 22000
inline constexpr std::size_t kVorTableSize = 20001;      // indices 0 to 20000

struct DatabaseState {
  // Entries above airportLast are zero.
  RecordTable<AirportRecord> airportTable{kAirportTableSize};
  // The index of the last airport loaded; -1 when none is.
  std::int32_t airportLast = -1;
  RecordTable<VorRecord> vorTable{kVorTableSize};
  std::int32_t vorLast = -1;
};

}  // namespace alm::quickflight
