// The runway list of the chosen airport: its runway ends read from the runway database into the
// runway table, the list's item texts, and what the runway choice takes from an end.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "quickflight/base/airport_search_state.h"
#include "quickflight/base/database_records.h"

namespace alm::quickflight {

// Reads the airport's runway ends into the table from entry 0, in file order, and gives how many
// it read: at most count and the table's size, and only ends that the database holds whole from
// the 1-based byte position runwayPos on, so that no entry of zeros past the file's end is listed.
// A missing database is created empty; one that can be neither opened nor created gives none.
int ReadRunwayEnds(platform::Platform& platform, const std::string& runwayFile, std::int32_t runwayPos,
                   std::int32_t count, RunwayTable& table);
// The same from the database's bytes in memory.
int RunwayEndsFromBytes(std::span<const std::uint8_t> database, std::int32_t runwayPos, std::int32_t count,
                        RunwayTable& table);

// "Rwy - " and the designator with its fill, then, when the end has an ILS, " ILS - " and its
// frequency: "Rwy - 04L   ILS - 110.3".
std::string RunwayItemText(const RunwayRecord& end, std::string_view decimalSeparator);
// The designator with its fill that an item holds after "Rwy - ".
std::string DesignatorOfItem(std::string_view item);
// The 32-bit value to 7 significant digits, without trailing zeros and without a trailing decimal
// point: 110.3 gives "110.3", 111 gives "111".
std::string FrequencyText(float megahertz, std::string_view decimalSeparator);
// The ILS course: the true heading less the magnetic variation in single precision, plus 360 when
// that is below 0.
float IlsCourseOf(const RunwayRecord& end);

}  // namespace alm::quickflight
