// The CSV reader on the shapes RFC 4180 allows: quoted fields with commas, doubled quotes and line
// breaks, CRLF and LF rows, a UTF-8 mark, and the malformed text it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/dbgen/csv_table.h"

namespace alm::dbgen {
namespace {

struct CsvCase {
  const char* label;
  std::string text;
  std::vector<std::vector<std::string>> rows;  // after the header a,b
};

class CsvTableReads : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvTableReads, EveryField) {
  std::string error;
  const auto table = CsvTable::Parse(GetParam().text, error);
  ASSERT_TRUE(table) << error;
  EXPECT_EQ(table->header(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(table->rows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CsvTableReads,
    ::testing::Values(
        CsvCase{"plain", "a,b\n1,2\n", {{"1", "2"}}},
        CsvCase{"crlf_and_no_last_break", "a,b\r\n1,2\r\n3,4", {{"1", "2"}, {"3", "4"}}},
        CsvCase{"quoted_comma", "a,b\n\"x, y\",2\n", {{"x, y", "2"}}},
        CsvCase{"doubled_quote", "a,b\n\"say \"\"hi\"\"\",2\n", {{"say \"hi\"", "2"}}},
        CsvCase{"embedded_line_break", "a,b\n\"one\ntwo\",2\n3,4\n", {{"one\ntwo", "2"}, {"3", "4"}}},
        CsvCase{"empty_fields", "a,b\n,\n\"\",x\n", {{"", ""}, {"", "x"}}},
        CsvCase{"utf8_mark", "\xEF\xBB\xBF" "a,b\n1,2\n", {{"1", "2"}}},
        CsvCase{"utf8_text", "a,b\n\"Z\xC3\xBCrich\",2\n", {{"Z\xC3\xBCrich", "2"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CsvTable, RefusesMalformedText) {
  for (const char* text : {"a,b\n\"open,2\n", "a,b\nx\"y,2\n"}) {
    std::string error;
    EXPECT_FALSE(CsvTable::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(CsvTable, FindsColumnsByName) {
  std::string error;
  const auto table = CsvTable::Parse("id,name\n7\n", error);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->column("name"), 1u);
  EXPECT_FALSE(table->column("missing"));
  EXPECT_EQ(FieldOf(table->rows()[0], 1), "") << "a short row reads as empty";
}

}  // namespace
}  // namespace alm::dbgen
