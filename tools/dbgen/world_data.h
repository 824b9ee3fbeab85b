// The world navigation data of data/world: airports, runways, VOR stations and ATIS frequencies,
// read from their CSV files into plain rows. Rows that lack a position or a frequency are left out.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alm::dbgen {

struct WorldAirport {
  std::string ident;
  std::string name;  // UTF-8
  std::string type;  // large_airport, medium_airport, small_airport, seaplane_base, ...
  double latitude = 0;
  double longitude = 0;
  std::optional<double> elevationFeet;
};

struct WorldRunwayEnd {
  std::string ident;  // "04L", "22R", "N", ...
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::optional<double> trueHeading;
  bool hasPosition() const { return latitude && longitude; }
};

struct WorldRunway {
  std::string airportIdent;
  bool closed = false;
  WorldRunwayEnd low;   // the "le" end
  WorldRunwayEnd high;  // the "he" end
  std::optional<double> lengthFeet;
};

// A VOR, VOR-DME or VORTAC; other navaids are not read.
struct WorldStation {
  std::string ident;
  std::string name;  // UTF-8
  double frequencyKhz = 0;
  double latitude = 0;
  double longitude = 0;
  std::optional<double> magneticVariation;  // degrees, east positive
};

struct WorldData {
  std::vector<WorldAirport> airports;  // in file order
  std::vector<WorldRunway> runways;    // in file order
  std::vector<WorldStation> stations;  // in file order
  std::map<std::string, double> atisMhz;  // by airport ident: its first ATIS row in file order
};

// The four files' contents.
struct WorldTexts {
  std::string_view airports;
  std::string_view runways;
  std::string_view navaids;
  std::string_view frequencies;
};

// The data, or nothing with a message in error when a file is not CSV or lacks a column.
std::optional<WorldData> ReadWorldData(const WorldTexts& texts, std::string& error);

// A decimal number such as "-73.779317" or "115900"; nothing for an empty or malformed field.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace alm::dbgen
