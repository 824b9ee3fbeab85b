// Which texts the number boxes read as numbers: what the keys let through, and what a paste may
// bring.
#include "quickflight/base/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace alm::quickflight {
namespace {

// Accepted: surrounding blanks or tabs, one sign, digits with at most one point and at least one
// digit. Exponents, hex, grouping, inner blanks, repeated or trailing signs, inf, nan and a byte
// above ASCII give no number.
TEST(TypedNumber, PlainDecimalsAreNumbersAndNothingElseIs) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"12000", 12000}, {"0", 0},          {"007", 7},       {" 250 ", 250},  {"\t90\t", 90},    {"12.5", 12.5},
      {".5", 0.5},      {"5.", 5},         {"+5", 5},        {"-3", -3},      {"", std::nullopt}, {" ", std::nullopt},
      {".", std::nullopt}, {"-", std::nullopt}, {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"12abc", std::nullopt},
      {"1,000", std::nullopt}, {"12 000", std::nullopt}, {"1.2.3", std::nullopt}, {"--5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"5-", std::nullopt}, {"\xB9", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTypedNumber(c.text), c.value) << "'" << c.text << "'";
}

TEST(TypedNumber, NumbersOfAnyLengthRead) {
  // Length is not capped: 400 nines overflow to infinity with their sign, a tiny value reads as 0,
  // and leading zeros are dropped.
  EXPECT_EQ(ReadTypedNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadTypedNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ReadTypedNumber("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(ReadTypedNumber(std::string(400, '0') + "12"), 12.0);
}

TEST(TypedNumber, TheBoxsOwnDisplayReadsAsItsNumber) {
  // One trailing copy of the unit is removed; a bare unit, another unit or the unit twice gives no
  // number.
  EXPECT_EQ(ReadBoxNumber("15000 Feet", " Feet"), 15000.0);
  EXPECT_EQ(ReadBoxNumber("15000", " Feet"), 15000.0);
  EXPECT_EQ(ReadBoxNumber(" Feet", " Feet"), std::nullopt);
  EXPECT_EQ(ReadBoxNumber("15000 Knots", " Feet"), std::nullopt);
  EXPECT_EQ(ReadBoxNumber("15000 Feet Feet", " Feet"), std::nullopt);
}

}  // namespace
}  // namespace alm::quickflight
