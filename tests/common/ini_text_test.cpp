#include "common/ini_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alm::common {
namespace {

// A configuration file in the shape the simulator writes: many sections, comments, blank lines,
// CR LF line ends, and the key of interest in the middle of its section.
std::string SimulatorConfig() {
  std::string text = "; Flight Simulator configuration\r\n\r\n";
  const char* sections[] = {"MAIN", "DISPLAY", "SOUND", "PREFS", "CONTROLS", "WEATHER", "SCENERY", "MULTIPLAYER"};
  int line = 2;
  for (const char* s : sections) {
    text.append("[").append(s).append("]\r\n");
    ++line;
    for (int k = 0; k < 23; ++k, ++line) {
      if (std::string(s) == "PREFS" && k == 7) {
        text += "SITUATION=Flights\\Demo\r\n";
      } else if (k == 11) {
        text += "; option " + std::to_string(k) + " is written by the setup program\r\n";
      } else {
        text += "Key" + std::to_string(k) + "=value " + std::to_string(line) + ", with a comma\r\n";
      }
    }
    text += "\r\n";
    ++line;
  }
  return text;
}

TEST(IniText, FindsValuesWithoutRegardToCaseAndTrimsBlanks) {
  const std::string text = "[Main]\r\n  Path =  Pilots\\Ferry  \r\nEmpty=\r\n[Other]\r\nPath=x\r\n";
  EXPECT_EQ(FindIniValue(text, "MAIN", "path"), "Pilots\\Ferry");
  EXPECT_EQ(FindIniValue(text, "main", "EMPTY"), "");
  EXPECT_EQ(FindIniValue(text, "OTHER", "Path"), "x");
  EXPECT_FALSE(FindIniValue(text, "MAIN", "Missing"));
  EXPECT_FALSE(FindIniValue(text, "Nowhere", "Path"));
  EXPECT_FALSE(FindIniValue("", "MAIN", "Path"));
}

TEST(IniText, ValueIsTextAfterTheFirstEqualsSign) {
  EXPECT_EQ(FindIniValue("[A]\nk=a=b\n", "A", "k"), "a=b");
}

struct WriteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheOneKey) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(SetIniValue(c.before, c.section, c.key, c.value), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    testing::Values(
        WriteCase{"NewFile", "", "MAIN", "Cloud3d", "2", "[MAIN]\r\nCloud3d=2\r\n"},
        WriteCase{"ReplaceInPlace", "[MAIN]\r\nA=1\r\nB=2\r\nC=3\r\n", "MAIN", "B", "9",
                  "[MAIN]\r\nA=1\r\nB=9\r\nC=3\r\n"},
        WriteCase{"KeepsTheKeysOwnSpelling", "[MAIN]\r\nCloudReg = 1\r\n", "Main", "CLOUDREG", "4",
                  "[MAIN]\r\nCloudReg=4\r\n"},
        WriteCase{"MissingKeyEndsItsSection", "[MAIN]\r\nA=1\r\n\r\n[PREFS]\r\nX=1\r\n", "main", "B", "2",
                  "[MAIN]\r\nA=1\r\nB=2\r\n\r\n[PREFS]\r\nX=1\r\n"},
        WriteCase{"SectionSpelledOtherwiseIsTheSame", "[Main]\r\nATIS=1\r\n", "MAIN", "FOG", "0",
                  "[Main]\r\nATIS=1\r\nFOG=0\r\n"},
        WriteCase{"MissingSectionAtTheEnd", "[PREFS]\r\nX=1\r\n", "MAIN", "FOG", "1",
                  "[PREFS]\r\nX=1\r\n[MAIN]\r\nFOG=1\r\n"},
        WriteCase{"LastLineWithoutBreak", "[PREFS]\r\nX=1", "PREFS", "Y", "2", "[PREFS]\r\nX=1\r\nY=2\r\n"},
        WriteCase{"NewSectionAfterLastLineWithoutBreak", "[PREFS]\r\nX=1", "MAIN", "Y", "2",
                  "[PREFS]\r\nX=1\r\n[MAIN]\r\nY=2\r\n"},
        WriteCase{"UnixLineEndsStayUnix", "[MAIN]\nA=1\n", "MAIN", "B", "2", "[MAIN]\nA=1\nB=2\n"},
        WriteCase{"EmptyValueKeepsTheKey", "[MAIN]\r\nSITUATION=Flights\\Demo\r\n", "MAIN", "SITUATION", "",
                  "[MAIN]\r\nSITUATION=\r\n"},
        WriteCase{"EmptySectionHeaderOnly", "[MAIN]\r\n", "MAIN", "A", "1", "[MAIN]\r\nA=1\r\n"},
        WriteCase{"LineBreaksInAValueCannotStartLinesOfTheirOwn", "[MAIN]\r\n", "MAIN", "Description",
                  "one\r\n[PLANE]\nAIRCRAFT=x", "[MAIN]\r\nDescription=one  [PLANE] AIRCRAFT=x\r\n"},
        WriteCase{"CommentsAndKeysOfOtherSectionsUntouched",
                  "; top\r\n[A]\r\nk=1 ; not a comment\r\n[B]\r\nk=2\r\n", "B", "k", "3",
                  "; top\r\n[A]\r\nk=1 ; not a comment\r\n[B]\r\nk=3\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(IniText, WritingOneKeyOfARealConfigLeavesEveryOtherByte) {
  const std::string before = SimulatorConfig();
  const std::string after = SetIniValue(before, "prefs", "situation", "Pilots\\Aerolume");
  const std::string oldLine = "SITUATION=Flights\\Demo\r\n";
  const std::string newLine = "SITUATION=Pilots\\Aerolume\r\n";
  const std::size_t at = before.find(oldLine);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(after, before.substr(0, at) + newLine + before.substr(at + oldLine.size()));
  EXPECT_EQ(FindIniValue(after, "PREFS", "SITUATION"), "Pilots\\Aerolume");
}

// Many settings in one pass leave the text byte for byte as one write after another does: keys
// replaced, added after a section's last line, sections added at the end and then added to, names in
// other cases, keys written twice, and every kind of line break.
TEST(IniText, ManySettingsInOnePassAreTheWritesOneAfterAnother) {
  const std::vector<IniSetting> settings = {
      {"Main", "Title", "one"},    {"New", "A", "1"},       {"main", "Added", "x\ny"}, {"Other", "B", "2"},
      {"NEW", "C", "3"},           {"Main", "TITLE", "two"}, {"Other", "b", "4"},     {"Later", "D", "5"},
      {"new", "a", "6"},           {"Main", "Added", "7"},  {"Gap", "E", "8"},
  };
  const char* texts[] = {
      "",
      "[Main]",
      "Title=loose\r\n[Main]\r\nTitle=old\r\n\r\n[Other]\r\nb=0\r\n\r\n",
      "[main]\n title = old \n\n\n[OTHER]\nx=1\n[Main]\nTitle=shadowed\n",
      "[Main]\rTitle=old\n\n\n[Gap]\r\n\n\r[Other]\r",
      "[Gap]\r\n\n[ Main ] comment\r\nnonsense\r\n; Title=no\r\n[Other]B=1",
      "no section at all",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    std::string oneByOne = text;
    for (const IniSetting& s : settings) oneByOne = SetIniValue(oneByOne, s.section, s.key, s.value);
    EXPECT_EQ(SetIniValues(text, settings), oneByOne);
  }
}

TEST(IniText, LeadingIntegers) {
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {{"3", 3}, {"abc", 0}, {"", 0}, {"  42 apples", 42}, {"-7", -7},
                        {"4.5", 4}, {"99999999999", 2147483647}, {"+12", 12}};
  for (const Case& c : cases) EXPECT_EQ(ParseLeadingInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace alm::common
