// Names of the world data as the databases hold them: Windows-1252 with the letters it lacks
// spelled with letters it has, tidied and cut or blank-filled to the field.
#include <gtest/gtest.h>

#include <string>

#include "tools/dbgen/windows1252.h"

namespace alm::dbgen {
namespace {

struct SpellingCase {
  const char* label;
  const char* utf8;
  const char* windows1252;
};

class Windows1252Spelling : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(Windows1252Spelling, Converts) { EXPECT_EQ(ToWindows1252(GetParam().utf8), GetParam().windows1252); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Windows1252Spelling,
    ::testing::Values(SpellingCase{"ascii", "John F. Kennedy", "John F. Kennedy"},
                      SpellingCase{"latin1_kept", "Z\xC3\xBCrich", "Z\xFCrich"},
                      SpellingCase{"polish", "\xC5\x81\xC3\xB3""d\xC5\xBA", "L\xF3""dz"},
                      SpellingCase{"high_block_kept", "\xC5\xA0iauliai \xE2\x80\x93 \xE2\x82\xAC", "\x8Aiauliai \x96 \x80"},
                      SpellingCase{"caron_and_breve", "\xC4\x8C""esk\xC3\xA9 Bud\xC4\x9Bjovice", "Cesk\xE9 Budejovice"},
                      SpellingCase{"vietnamese_keeps_circumflex", "Ph\xC3\xBA Qu\xE1\xBB\x91""c", "Ph\xFA Qu\xF4""c"},
                      SpellingCase{"dotless_and_dotted_i", "\xC4\xB0stanbul Ayd\xC4\xB1n", "Istanbul Aydin"},
                      SpellingCase{"comma_below", "Bra\xC8\x99ov", "Brasov"},
                      SpellingCase{"cyrillic", "\xD0\x92\xD0\xB5\xD1\x80\xD1\x85\xD0\xBD\xD0\xB5\xD0\xB5", "Verkhnee"},
                      SpellingCase{"no_spelling_dropped", "Guemar \xD9\x85\xD8\xB7\xD8\xA7\xD8\xB1", "Guemar "},
                      SpellingCase{"line_break_is_blank", "a\nb", "a b"},
                      SpellingCase{"broken_utf8_dropped", "a\xC3", "a"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TidyName, CollapsesBlanksAndLooseEnds) {
  EXPECT_EQ(TidyName("  Guemar  Airport - "), "Guemar Airport");
  EXPECT_EQ(TidyName("Basel / "), "Basel");
  EXPECT_EQ(TidyName("O'Neill"), "O'Neill");
}

TEST(BlankFilled, CutsOrFills) {
  EXPECT_EQ(BlankFilled("JFK", 4), "JFK ");
  EXPECT_EQ(BlankFilled("04L", 5), "04L  ");
  EXPECT_EQ(BlankFilled("John F. Kennedy International Airport", 36), "John F. Kennedy International Airpor");
  EXPECT_EQ(BlankFilled("", 2), "  ");
}

}  // namespace
}  // namespace alm::dbgen
