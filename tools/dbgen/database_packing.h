// The converted records as the bytes of the three database files.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "quickflight/base/database_records.h"

namespace alm::dbgen {

std::vector<std::uint8_t> PackAirports(std::span<const quickflight::AirportRecord> records);
std::vector<std::uint8_t> PackRunwayEnds(std::span<const quickflight::RunwayRecord> records);
std::vector<std::uint8_t> PackStations(std::span<const quickflight::VorRecord> records);

}  // namespace alm::dbgen
