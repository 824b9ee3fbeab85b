#include "tools/dbgen/csv_table.h"

#include <csv.h>

#include <algorithm>

namespace alm::dbgen {
namespace {

// What libcsv's callbacks build up while it parses.
struct Collector {
  CsvTable::Row row;
  std::vector<CsvTable::Row> rows;
};

void OnField(void* field, std::size_t length, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  collector.row.emplace_back(static_cast<const char*>(field), length);
}

void OnRowEnd(int, void* data) {
  auto& collector = *static_cast<Collector*>(data);
  collector.rows.push_back(std::move(collector.row));
  collector.row.clear();
}

// Closes the parser on every way out.
class Parser {
 public:
  Parser() { ok_ = csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0; }
  ~Parser() { csv_free(&parser_); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  bool ok() const { return ok_; }
  csv_parser* get() { return &parser_; }

 private:
  csv_parser parser_{};
  bool ok_ = false;
};

std::string ParseError(Parser& parser, const Collector& collector) {
  return std::string(csv_strerror(csv_error(parser.get()))) + " after row " + std::to_string(collector.rows.size());
}

}  // namespace

std::optional<CsvTable> CsvTable::Parse(std::string_view text, std::string& error) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  if (text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  Parser parser;
  if (!parser.ok()) {
    error = "cannot start the CSV parser";
    return std::nullopt;
  }
  Collector collector;
  if (csv_parse(parser.get(), text.data(), text.size(), OnField, OnRowEnd, &collector) != text.size() ||
      csv_fini(parser.get(), OnField, OnRowEnd, &collector) != 0) {
    error = ParseError(parser, collector);
    return std::nullopt;
  }
  CsvTable table;
  if (!collector.rows.empty()) {
    table.header_ = std::move(collector.rows.front());
    table.rows_.assign(std::make_move_iterator(collector.rows.begin() + 1), std::make_move_iterator(collector.rows.end()));
  }
  return table;
}

std::optional<std::size_t> CsvTable::column(std::string_view name) const {
  const auto it = std::find(header_.begin(), header_.end(), name);
  if (it == header_.end()) return std::nullopt;
  return static_cast<std::size_t>(it - header_.begin());
}

std::string_view FieldOf(const CsvTable::Row& row, std::size_t column) {
  return column < row.size() ? std::string_view(row[column]) : std::string_view();
}

}  // namespace alm::dbgen
