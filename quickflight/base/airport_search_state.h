// The airport search's state: the chosen airport and runway end, which only Set and the runway
// choice write, and the search's own flags.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "quickflight/base/database_records.h"

namespace alm::quickflight {

// Copied from the airport record by Set; all 0 or empty until the first Set.
struct ChosenAirport {
  int airportElevation = 0;  // feet
  float airportLat = 0;      // degrees, north positive
  float airportLon = 0;      // degrees, east positive
  std::string airportIcao;   // 4 characters with their blank fill
  float airportAtisFreq = 0;  // MHz
  int airportRunwayPos = 0;   // 1-based byte position of its first runway end in the runway database
  // The runway ends that the runway table holds for the airport: the record's count, but never
  // more than the table holds nor more than the runway database holds whole from that position.
  int airportRunwayCount = 0;
  bool airportIsSet = false;  // from the first Set on, for the rest of the run
};

// Written by the runway choice; all 0 or empty until the first choice.
struct ChosenRunway {
  std::string selectedRunway;   // the end's designator, 5 characters with their fill
  float ilsFreq = 0;            // MHz; 0 or less without an ILS
  float ilsCourse = 0;          // degrees, 0 to below 360
  float runwayMagVariation = 0;  // degrees
};

// The runway ends one airport can hold; an airport's ends beyond these are not read.
inline constexpr std::size_t kRunwayTableSize = 51;
using RunwayTable = std::array<RunwayRecord, kRunwayTableSize>;

struct AirportSearchState {
  // Once the warning that no airport matched has been shown since the search box last got the
  // focus.
  bool airportNotFoundShown = false;
  // Entries 0 to airportRunwayCount - 1 hold the chosen airport's runway ends in file order; every
  // new search sets all of them to zero.
  RunwayTable runwayTable{};
};

// The quick-flight window's own flags of the search that runs in it.
struct AirportSearchFlags {
  bool searchRunning = false;    // while a scan runs; a newer search clears it to stop an older one
  bool firstMatchTaken = false;  // once the current search has made its first match the list's text
};

}  // namespace alm::quickflight
