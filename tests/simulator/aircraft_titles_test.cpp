/*
 * Checks the aircraft title list that ListAircraft builds from each aircraft folder's aircraft.cfg
 * under the simulator's aircraft folder. The fixture writes configuration files into the headless
 * platform's file store and reads the sorted titles back from app().aircraft. Every expected list
 * also holds the two Cessna Skylane titles, which are present even when no folder is found.
 */
#include "simulator/aircraft_titles.h"

#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace alm::simulator {
namespace {

class AircraftTitles : public testing::ProgramFixture {
 protected:
  // Writes the text as aircraft.cfg inside the named subfolder of the simulator's aircraft folder.
  void aircraft(const std::string& folder, const std::string& cfg) {
    put(std::string(testing::kSimFolder) + "\\aircraft\\" + folder + "\\aircraft.cfg", cfg);
  }
  std::vector<std::string> list() {
    ListAircraft(app().platform(), std::string(testing::kSimFolder) + "\\aircraft", app().aircraft);
    return app().aircraft.aircraftTitles;
  }
};

// Section and key names match in any letter case, and spaces around a title are trimmed. The empty
// folder adds nothing, so the count of 4 is the two folders plus the two Cessnas.
TEST_F(AircraftTitles, TitlesOfTheFoldersAndTheTwoCessnasSorted) {
  aircraft("b737", "[fltsim.0]\r\ntitle=Boeing 737-400\r\n");
  aircraft("extra", "[FLTSIM.0]\r\nTITLE=  Extra 300S  \r\n");
  platform().files().makeFolder("C:\\FS2000\\aircraft\\empty");
  const std::vector<std::string> expected = {"Boeing 737-400", "Cessna Skylane 182S", "Cessna Skylane 182S IFR",
                                             "Extra 300S"};
  EXPECT_EQ(list(), expected);
  EXPECT_EQ(app().aircraft.aircraftCount, 4);
}

// A folder with no title key, or with no fltsim.0 section, contributes the literal word title. A
// title made only of spaces contributes nothing.
TEST_F(AircraftTitles, MissingKeyListsTheWordTitleAndAnEmptyTitleIsLeftOut) {
  aircraft("nokey", "[fltsim.0]\r\nui_manufacturer=Someone\r\n");
  aircraft("nosection", "[general]\r\natc_type=x\r\n");
  aircraft("blank", "[fltsim.0]\r\ntitle=   \r\n");
  const std::vector<std::string> expected = {"Cessna Skylane 182S", "Cessna Skylane 182S IFR", "title", "title"};
  EXPECT_EQ(list(), expected);
}

TEST_F(AircraftTitles, AnInstalledCessnaIsListedTwice) {
  aircraft("c182", "[fltsim.0]\r\ntitle=Cessna Skylane 182S\r\n");
  EXPECT_EQ(list().size(), 3u);
  EXPECT_EQ(app().aircraft.aircraftTitles[0], "Cessna Skylane 182S");
  EXPECT_EQ(app().aircraft.aircraftTitles[1], "Cessna Skylane 182S");
}

// 300 characters go in and 254 come out. Sorting places the run of Z after the Cessnas, so it is
// the last entry.
TEST_F(AircraftTitles, LongTitlesKeepTheirFirst254Characters) {
  aircraft("long", "[fltsim.0]\r\ntitle=" + std::string(300, 'Z') + "\r\n");
  EXPECT_EQ(list().back(), std::string(254, 'Z'));
}

TEST_F(AircraftTitles, PlainFilesHiddenFoldersAndAMissingFolderAreIgnored) {
  put("C:\\FS2000\\aircraft\\readme.cfg", "[fltsim.0]\r\ntitle=Not an aircraft\r\n");
  aircraft("hidden", "[fltsim.0]\r\ntitle=Hidden One\r\n");
  platform().setAttributes("C:\\FS2000\\aircraft\\hidden", true, false);
  EXPECT_EQ(list().size(), 2u);

  // After a restart, an aircraft folder that does not exist leaves only the two Cessna titles in
  // the count.
  restart();
  ListAircraft(app().platform(), "C:\\Nowhere\\aircraft\\", app().aircraft);
  EXPECT_EQ(app().aircraft.aircraftCount, 2);
}

}  // namespace
}  // namespace alm::simulator
