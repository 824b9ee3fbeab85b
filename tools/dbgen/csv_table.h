// A CSV file as rows of fields, read with libcsv (RFC 4180: quoted fields with embedded commas,
// quotes and line breaks), its first row naming the columns.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alm::dbgen {

class CsvTable {
 public:
  using Row = std::vector<std::string>;

  // The table, or nothing with a message in error when the text is not well-formed CSV.
  static std::optional<CsvTable> Parse(std::string_view text, std::string& error);

  const std::vector<std::string>& header() const { return header_; }
  const std::vector<Row>& rows() const { return rows_; }
  // The index of a named column; nothing when the header lacks it.
  std::optional<std::size_t> column(std::string_view name) const;

 private:
  std::vector<std::string> header_;
  std::vector<Row> rows_;
};

// A row's field by column index; empty when the row is shorter.
std::string_view FieldOf(const CsvTable::Row& row, std::size_t column);

}  // namespace alm::dbgen
