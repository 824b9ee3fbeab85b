#include "tools/dbgen/world_data.h"

#include <array>
#include <charconv>
#include <cmath>

#include "tools/dbgen/csv_table.h"

namespace alm::dbgen {
namespace {

constexpr std::array<std::string_view, 3> kVorTypes = {"VOR", "VOR-DME", "VORTAC"};
constexpr std::string_view kAtisType = "ATIS";
constexpr std::string_view kClosed = "1";

// A parsed file with the indices of the columns its reader needs.
class Columns {
 public:
  Columns(const CsvTable& table, std::string_view file) : table_(table), file_(file) {}
  // The column's index; a missing column is remembered as an error.
  std::size_t operator[](std::string_view name) {
    if (auto index = table_.column(name)) return *index;
    if (error_.empty()) error_ = std::string(file_) + " has no column " + std::string(name);
    return table_.header().size();
  }
  // True when a column was missing; the message then goes into error.
  bool failed(std::string& error) const {
    if (error_.empty()) return false;
    error = error_;
    return true;
  }

 private:
  const CsvTable& table_;
  std::string_view file_;
  std::string error_;
};

bool IsVor(std::string_view type) {
  for (std::string_view vor : kVorTypes) {
    if (type == vor) return true;
  }
  return false;
}

std::optional<CsvTable> ParseFile(std::string_view text, std::string_view file, std::string& error) {
  std::string why;
  auto table = CsvTable::Parse(text, why);
  if (!table) error = std::string(file) + ": " + why;
  return table;
}

bool ReadAirports(const CsvTable& table, WorldData& data, std::string& error) {
  Columns c(table, "airports.csv");
  const std::size_t ident = c["ident"], name = c["name"], type = c["type"], lat = c["latitude_deg"],
                    lon = c["longitude_deg"], elevation = c["elevation_ft"];
  if (c.failed(error)) return false;
  for (const auto& row : table.rows()) {
    const auto latitude = ParseNumber(FieldOf(row, lat));
    const auto longitude = ParseNumber(FieldOf(row, lon));
    if (!latitude || !longitude) continue;
    data.airports.push_back({std::string(FieldOf(row, ident)), std::string(FieldOf(row, name)),
                             std::string(FieldOf(row, type)), *latitude, *longitude,
                             ParseNumber(FieldOf(row, elevation))});
  }
  return true;
}

struct EndColumns {
  std::size_t ident, lat, lon, heading;
};

WorldRunwayEnd EndOf(const CsvTable::Row& row, const EndColumns& c) {
  return {std::string(FieldOf(row, c.ident)), ParseNumber(FieldOf(row, c.lat)), ParseNumber(FieldOf(row, c.lon)),
          ParseNumber(FieldOf(row, c.heading))};
}

bool ReadRunways(const CsvTable& table, WorldData& data, std::string& error) {
  Columns c(table, "runways.csv");
  const std::size_t airport = c["airport_ident"], closed = c["closed"], length = c["length_ft"];
  const EndColumns low{c["le_ident"], c["le_latitude_deg"], c["le_longitude_deg"], c["le_heading_degT"]};
  const EndColumns high{c["he_ident"], c["he_latitude_deg"], c["he_longitude_deg"], c["he_heading_degT"]};
  if (c.failed(error)) return false;
  for (const auto& row : table.rows()) {
    data.runways.push_back(
        {std::string(FieldOf(row, airport)), FieldOf(row, closed) == kClosed, EndOf(row, low), EndOf(row, high),
         ParseNumber(FieldOf(row, length))});
  }
  return true;
}

bool ReadStations(const CsvTable& table, WorldData& data, std::string& error) {
  Columns c(table, "navaids.csv");
  const std::size_t ident = c["ident"], name = c["name"], type = c["type"], frequency = c["frequency_khz"],
                    lat = c["latitude_deg"], lon = c["longitude_deg"], variation = c["magnetic_variation_deg"];
  if (c.failed(error)) return false;
  for (const auto& row : table.rows()) {
    if (!IsVor(FieldOf(row, type))) continue;
    const auto khz = ParseNumber(FieldOf(row, frequency));
    const auto latitude = ParseNumber(FieldOf(row, lat));
    const auto longitude = ParseNumber(FieldOf(row, lon));
    if (!khz || !latitude || !longitude) continue;
    data.stations.push_back({std::string(FieldOf(row, ident)), std::string(FieldOf(row, name)), *khz, *latitude,
                             *longitude, ParseNumber(FieldOf(row, variation))});
  }
  return true;
}

bool ReadAtis(const CsvTable& table, WorldData& data, std::string& error) {
  Columns c(table, "airport-frequencies.csv");
  const std::size_t airport = c["airport_ident"], type = c["type"], mhz = c["frequency_mhz"];
  if (c.failed(error)) return false;
  for (const auto& row : table.rows()) {
    if (FieldOf(row, type) != kAtisType) continue;
    if (const auto frequency = ParseNumber(FieldOf(row, mhz))) {
      data.atisMhz.emplace(std::string(FieldOf(row, airport)), *frequency);  // the first one stays
    }
  }
  return true;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  if (text.empty() || failure != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<WorldData> ReadWorldData(const WorldTexts& texts, std::string& error) {
  const auto airports = ParseFile(texts.airports, "airports.csv", error);
  const auto runways = ParseFile(texts.runways, "runways.csv", error);
  const auto navaids = ParseFile(texts.navaids, "navaids.csv", error);
  const auto frequencies = ParseFile(texts.frequencies, "airport-frequencies.csv", error);
  if (!airports || !runways || !navaids || !frequencies) return std::nullopt;
  WorldData data;
  if (!ReadAirports(*airports, data, error) || !ReadRunways(*runways, data, error) ||
      !ReadStations(*navaids, data, error) || !ReadAtis(*frequencies, data, error)) {
    return std::nullopt;
  }
  return data;
}

}  // namespace alm::dbgen
