// The airport's display key and the search's test for a typed text in it.
#include "quickflight/airport_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace alm::quickflight {
namespace {

// Both fixed fields are blanked first, so a short ident or name ends in blanks, and the display
// key keeps those blanks.
AirportRecord Airport(std::string_view icao, std::string_view name) {
  AirportRecord a;
  a.icao.fill(' ');
  a.name.fill(' ');
  std::copy(icao.begin(), icao.end(), a.icao.begin());
  std::copy(name.begin(), name.end(), a.name.begin());
  return a;
}

// "Zürich" has 6 characters, so its 36-character name field carries 30 blanks, and 4 + 3 + 36
// gives the 43 of kDisplayKeyLength. The match is exact: the case, the trailing fill and the " - "
// separator must all agree.
TEST(DisplayKey, IsTheIdentAndTheNameWithTheirFill) {
  const AirportRecord a = Airport("LSZH", "Z\xfcrich");
  const std::string key = "LSZH - Z\xfcrich" + std::string(30, ' ');
  EXPECT_EQ(DisplayKeyOf(a), key);
  EXPECT_EQ(key.size(), kDisplayKeyLength);
  EXPECT_TRUE(IsDisplayKeyOf(key, a));
  EXPECT_FALSE(IsDisplayKeyOf("LSZH - z\xfcrich" + std::string(30, ' '), a)) << "Set compares case and all";
  EXPECT_FALSE(IsDisplayKeyOf("LSZH - Z\xfcrich", a));
  EXPECT_FALSE(IsDisplayKeyOf("LSZH + Z\xfcrich" + std::string(30, ' '), a));
}

// The Windows-1252 letters in either case; signs and the letters without a capital stay apart.
TEST(KeySearch, IgnoresTheCaseOfEveryLetterOfTheCodePage) {
  // Each found pair is a capital and its small letter of the code page. Pairs that differ by the
  // same 0x20 but are not such letters, like \xd7/\xf7 and \xbf/\xdf, must stay apart, as must
  // "SS" and \xdf, misspellings and reordered words.
  struct Case {
    std::string typed;
    std::string name;
    bool found;
  };
  for (const Case& c : {Case{"kennedy", "John F Kennedy", true}, Case{"KENNEDY", "John F kennedy", true},
                        Case{"\xc9vora", "\xe9VORA", true}, Case{"PRI\x8aTINA", "Pri\x9atina", true},
                        Case{"\x8c", "\x9c", true}, Case{"\x8e", "\x9e", true}, Case{"\x9f", "\xff", true},
                        Case{"\xc0", "\xe0", true}, Case{"\xde", "\xfe", true}, Case{"\xbf", "\xdf", false},
                        Case{"\xdf", "\xff", false},
                        Case{"\xd7", "\xf7", false}, Case{"SS", "\xdf", false}, Case{"kenedy", "Kennedy", false},
                        Case{"1", "Field 1", true}, Case{"b a", "A B", false}}) {
    // Each case runs against both the record and its display key, so the two foundIn overloads
    // must give the same answer.
    const AirportRecord a = Airport("ZZZZ", c.name);
    EXPECT_EQ(KeySearch(c.typed).foundIn(a), c.found) << c.typed << " in " << c.name;
    EXPECT_EQ(KeySearch(c.typed).foundIn(DisplayKeyOf(a)), c.found) << c.typed << " in " << c.name;
  }
}

// Typed text may span the ident, the separator and the name, as "jfk - jo" does. Adding one
// character past the full key makes it unfound, so the search reaches no further than the key
// itself.
TEST(KeySearch, FindsTheSeparatorAndTextAcrossIt) {
  const AirportRecord a = Airport("KJFK", "John F Kennedy");
  for (const char* typed : {"-", " - ", "jfk - jo", "KJFK - JOHN F KENNEDY"}) EXPECT_TRUE(KeySearch(typed).foundIn(a)) << typed;
  EXPECT_FALSE(KeySearch(DisplayKeyOf(a) + "x").foundIn(a));
}

}  // namespace
}  // namespace alm::quickflight
