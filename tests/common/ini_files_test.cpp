#include "common/ini_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/program_fixture.h"

namespace alm::common {
namespace {

using testing::kSettingsFile;

class IniFiles : public testing::ProgramFixture {
 protected:
  std::string read(const std::string& section, const std::string& key) {
    return ReadIniString(platform(), section, key, kSettingsFile);
  }
};

TEST_F(IniFiles, WriteIniStringTurnsCommasIntoFullStopsAlsoInTheCallersVariable) {
  struct Case {
    std::string value;
    std::string expected;
  };
  for (Case c : {Case{"47,5", "47.5"}, Case{"1,2,3", "1.2.3"}, Case{"no comma", "no comma"}, Case{",", "."}}) {
    EXPECT_EQ(WriteIniString(platform(), "QUICK FLT", "Altitude", c.value, kSettingsFile), 0);
    EXPECT_EQ(c.value, c.expected);
    EXPECT_EQ(read("QUICK FLT", "Altitude"), c.expected);
  }
}

TEST_F(IniFiles, PlainWriteKeepsCommas) {
  EXPECT_TRUE(WriteIniPlain(platform(), "MAIN", "FltSimPath", "D:\\Sims\\Flight, 2000", kSettingsFile));
  EXPECT_EQ(read("MAIN", "FltSimPath"), "D:\\Sims\\Flight, 2000");
}

TEST_F(IniFiles, EmptyValueStaysInTheFileAndReadsLikeAMissingKey) {
  std::string empty;
  WriteIniString(platform(), "MAIN", "SITUATION", empty, kSettingsFile);
  EXPECT_NE(text(kSettingsFile).find("SITUATION=\r\n"), std::string::npos);
  EXPECT_EQ(read("MAIN", "SITUATION"), "");
  EXPECT_EQ(read("MAIN", "Missing"), "");
  EXPECT_EQ(ReadIniString(platform(), "MAIN", "Any", "C:\\Aerolume\\none.cfg"), "");
}

TEST_F(IniFiles, SectionsSpelledMainAndMAINAreOne) {
  std::string one = "1";
  std::string zero = "0";
  WriteIniString(platform(), "Main", "FOG", one, kSettingsFile);
  WriteIniString(platform(), "MAIN", "TRAILS", zero, kSettingsFile);
  EXPECT_EQ(text(kSettingsFile), "[Main]\r\nFOG=1\r\nTRAILS=0\r\n");
}

TEST_F(IniFiles, LongValuesReadAsTheirFirst254CharactersAndBlanksAreTrimmed) {
  const std::string longValue(300, 'x');
  put(kSettingsFile, "[MAIN]\r\nLong=" + longValue + "\r\nPadded=  Pilots\\Ferry  \r\nBlank=   \r\n");
  EXPECT_EQ(read("MAIN", "Long"), std::string(254, 'x'));
  EXPECT_EQ(read("MAIN", "Padded"), "Pilots\\Ferry");
  EXPECT_EQ(read("MAIN", "Blank"), "");
}

TEST_F(IniFiles, ReadIniIntGivesTheLeadingNumberOrZero) {
  put(kSettingsFile, "[MAIN]\r\nCloud3d=3\r\nCloudReg=abc\r\n");
  EXPECT_EQ(ReadIniInt(platform(), "MAIN", "Cloud3d", kSettingsFile), 3);
  EXPECT_EQ(ReadIniInt(platform(), "MAIN", "CloudReg", kSettingsFile), 0);
  EXPECT_EQ(ReadIniInt(platform(), "MAIN", "ATIS", kSettingsFile), 0);
}

TEST_F(IniFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  const std::string before = "[PREFS]\r\nSITUATION=Flights\\Demo\r\n";
  put(testing::kSimConfig, before);
  ASSERT_TRUE(platform().files().setReadOnly(testing::kSimConfig, true));
  EXPECT_FALSE(WriteIniPlain(platform(), "PREFS", "SITUATION", "Pilots\\Aerolume", testing::kSimConfig));
  EXPECT_EQ(text(testing::kSimConfig), before);
  EXPECT_FALSE(exists(std::string(testing::kSimConfig) + ".~new"));
}

// A key that already has the value is not written again: the file stays as it is, also when it
// could not be written, and the write says the file holds the value.
TEST_F(IniFiles, AValueAlreadyThereLeavesTheFileAlone) {
  const std::string before = "[PREFS]\r\nSITUATION=Pilots\\Aerolume\r\n";
  put(testing::kSimConfig, before);
  ASSERT_TRUE(platform().files().setReadOnly(testing::kSimConfig, true));
  EXPECT_TRUE(WriteIniPlain(platform(), "PREFS", "SITUATION", "Pilots\\Aerolume", testing::kSimConfig));
  EXPECT_EQ(text(testing::kSimConfig), before);
  EXPECT_FALSE(exists(std::string(testing::kSimConfig) + ".~new"));
  EXPECT_FALSE(WriteIniPlain(platform(), "PREFS", "SITUATION", "Pilots\\Other", testing::kSimConfig));
}

// The Windows profile read drops a pair of quotes around the whole value, and nothing else.
TEST_F(IniFiles, APairOfQuotesAroundTheValueIsNotPartOfIt) {
  struct Case {
    const char* stored;
    const char* read;
  };
  const Case cases[] = {
      {"\"Quoted One\"", "Quoted One"}, {"'single'", "single"},     {"\"  padded  \"", "padded"},
      {"\"unclosed", "\"unclosed"},     {"mixed\"", "mixed\""},     {"\"a' ", "\"a'"},
      {"\"\"", ""},                     {"\"", "\""},               {"in \"the\" middle", "in \"the\" middle"},
  };
  for (const Case& c : cases) {
    put(kSettingsFile, std::string("[MAIN]\r\ntitle=") + c.stored + "\r\nCloud3d=\"3\"\r\n");
    EXPECT_EQ(read("MAIN", "title"), c.read) << c.stored;
  }
  EXPECT_EQ(ReadIniInt(platform(), "MAIN", "Cloud3d", kSettingsFile), 3);
}

// Each row: a file the write must not replace, and what it leaves behind.
TEST_F(IniFiles, AFileThatCannotBeReadOrWrittenIsNeverReplaced) {
  struct Case {
    const char* name;
    bool readable;
    std::function<void(headless::HeadlessPlatform&)> arrange;
  };
  const Case cases[] = {
      {"unreadable", false, [](headless::HeadlessPlatform& p) { p.refuseRead = [](const std::string&) { return true; }; }},
      {"out of memory", false,
       [](headless::HeadlessPlatform& p) { p.readOutOfMemory = [](const std::string&) { return true; }; }},
      {"read-only", true, [](headless::HeadlessPlatform& p) { p.files().setReadOnly(testing::kSimConfig, true); }},
  };
  const std::string before = "[PREFS]\r\nSITUATION=Flights\\Demo\r\nOTHER=1\r\n";
  for (const Case& c : cases) {
    put(testing::kSimConfig, before);
    c.arrange(platform());
    EXPECT_FALSE(WriteIniPlain(platform(), "PREFS", "SITUATION", "Pilots\\Aerolume", testing::kSimConfig)) << c.name;
    EXPECT_EQ(ReadIniString(platform(), "PREFS", "OTHER", testing::kSimConfig), c.readable ? "1" : "") << c.name;
    platform().refuseRead = nullptr;
    platform().readOutOfMemory = nullptr;
    EXPECT_EQ(text(testing::kSimConfig), before) << c.name;
    EXPECT_FALSE(exists(std::string(testing::kSimConfig) + ".~new")) << c.name;
    platform().files().setReadOnly(testing::kSimConfig, false);
  }
}

TEST_F(IniFiles, AReadOnlyLeftoverOfAKilledWriteDoesNotBlockLaterWrites) {
  const std::string stale = std::string(kSettingsFile) + ".~new";
  put(kSettingsFile, "[MAIN]\r\nFOG=0\r\n");
  put(stale, "half a file");
  ASSERT_TRUE(platform().files().setReadOnly(stale, true));
  EXPECT_TRUE(WriteIniPlain(platform(), "MAIN", "FOG", "1", kSettingsFile));
  EXPECT_EQ(text(kSettingsFile), "[MAIN]\r\nFOG=1\r\n");
  EXPECT_TRUE(WriteIniPlain(platform(), "MAIN", "TRAILS", "1", kSettingsFile));
  EXPECT_EQ(read("MAIN", "TRAILS"), "1");
}

TEST_F(IniFiles, AHiddenSystemFileStaysHiddenAndSystem) {
  put(kSettingsFile, "[MAIN]\r\nFOG=0\r\n");
  ASSERT_TRUE(platform().setAttributes(kSettingsFile, true, true));
  EXPECT_TRUE(WriteIniPlain(platform(), "MAIN", "FOG", "1", kSettingsFile));
  const auto entries = platform().listFolder(kSettingsFile);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].isHidden);
  EXPECT_TRUE(entries[0].isSystem);
  EXPECT_EQ(read("MAIN", "FOG"), "1");
}

TEST_F(IniFiles, WriteIntoAMissingFolderFailsQuietly) {
  std::string value = "1";
  EXPECT_EQ(WriteIniString(platform(), "MAIN", "FOG", value, "C:\\Nowhere\\Aerolume.cfg"), 0);
  EXPECT_FALSE(exists("C:\\Nowhere\\Aerolume.cfg"));
}

}  // namespace
}  // namespace alm::common
