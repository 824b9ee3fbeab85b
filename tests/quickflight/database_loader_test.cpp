// Start-up's loading of the airport and VOR databases on the headless machine: files of every size,
// a missing file, a missing Data folder and a block that cannot be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "quickflight/base/database_loader.h"
#include "support/headless_fixture.h"
#include "tests/quickflight/record_bytes.h"

namespace alm::quickflight {
namespace {

using testing::AirportBytes;
using testing::AsText;
using testing::VorBytes;

// The loaders are given kProgram and are expected to find both databases in its Data folder, at
// the two paths below that the tests fill and read back.
constexpr char kProgram[] = "C:\\Aerolume";
constexpr char kAirports[] = "C:\\Aerolume\\Data\\ALM_APT.bin";
constexpr char kVors[] = "C:\\Aerolume\\Data\\ALM_VOR.bin";
// The name keeps its trailing blanks, since the size tests compare TextOf of each loaded name with
// this whole string.
constexpr char kName[] = "Somewhere Field                     ";

// An ident of a letter and a number; built by appends, since GCC 12 at -O3 takes a literal joined
// to a temporary string for an overlapping copy.
std::string Ident(char letter, std::size_t number) {
  std::string ident(1, letter);
  ident += std::to_string(number);
  return ident;
}

// Builds an airport file of whole records, record i made with i and an ident of 'A' and i % 1000,
// then extraBytes of 'x' too few to be a record; the size test expects record i to load with
// elevation 13 + i.
std::string AirportFile(std::size_t records, std::size_t extraBytes = 0) {
  std::string text;
  for (std::size_t i = 0; i < records; ++i) text += AsText(AirportBytes(Ident('A', i % 1000), kName, static_cast<int>(i)));
  return text + std::string(extraBytes, 'x');
}

// Builds a VOR file the same way, with idents of 'V' and i % 100; the size test expects the VOR at
// index i to load with latitude 40.6329 + i.
std::string VorFile(std::size_t records, std::size_t extraBytes = 0) {
  std::string text;
  for (std::size_t i = 0; i < records; ++i) text += AsText(VorBytes(Ident('V', i % 100), kName, static_cast<int>(i)));
  return text + std::string(extraBytes, 'x');
}

// Given to a loader as its last argument, it answers every requested size with no block, so the
// load cannot get its memory.
std::optional<std::vector<std::uint8_t>> NoBlock(std::size_t) { return std::nullopt; }

class DatabaseLoader : public alm::testing::HeadlessFixture {
 protected:
  // Every test starts with the Data folder in place; WithoutADataFolderNothingLoads removes it
  // again.
  void SetUp() override { ASSERT_TRUE(platform().files().makeFolder("C:\\Aerolume\\Data")); }
  // A fresh DatabaseState for each test, so one test's loaded tables never reach another.
  std::unique_ptr<DatabaseState> state = std::make_unique<DatabaseState>();
};

// A file of records whole records followed by extraBytes of filler, and last, the index of the
// last record the loader should keep, or -1 when none.
struct SizeCase {
  const char* label;
  std::size_t records;
  std::size_t extraBytes;
  std::int32_t last;
};

class AirportFileSizes : public DatabaseLoader, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(AirportFileSizes, LoadsTheWholeRecordsThatFit) {
  const SizeCase& c = GetParam();
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(c.records, c.extraBytes)));
  LoadAirportDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, c.last);
  for (std::int32_t i : {0, c.last / 2, c.last}) {
    // For last = -1 the list still holds 0, 0 and -1, so nothing may be read from the table.
    if (c.last < 0) break;
    EXPECT_EQ(state->airportTable[static_cast<std::size_t>(i)].elevation, 13 + i) << i;
    EXPECT_EQ(TextOf(state->airportTable[static_cast<std::size_t>(i)].name), kName);
  }
  // The full table's last index is 22000, so below it the entry just above the loaded ones must be
  // empty; in partial_ignored, 2 records and 30 bytes give last 1 and an empty entry 2.
  if (c.last < 22000) {
    EXPECT_EQ(state->airportTable[static_cast<std::size_t>(c.last + 1)], AirportRecord{});
  }
  EXPECT_EQ(platform().records().beeps, 0);
}

// 63 bytes alone make no record, and 22003 records plus 5 bytes stop at index 22000, the top of
// the table.
INSTANTIATE_TEST_SUITE_P(Files, AirportFileSizes,
                         ::testing::Values(SizeCase{"empty", 0, 0, -1}, SizeCase{"partial_only", 0, 63, -1},
                                           SizeCase{"one", 1, 0, 0}, SizeCase{"partial_ignored", 2, 30, 1},
                                           SizeCase{"full_table", 22001, 0, 22000},
                                           SizeCase{"surplus_ignored", 22003, 5, 22000}),
                         [](const auto& info) { return std::string(info.param.label); });

class VorFileSizes : public DatabaseLoader, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(VorFileSizes, LoadsTheWholeRecordsThatFit) {
  const SizeCase& c = GetParam();
  ASSERT_TRUE(platform().files().putFile(kVors, VorFile(c.records, c.extraBytes)));
  LoadVorDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->vorLast, c.last);
  if (c.last >= 0) {
    // Only the last loaded VOR is checked, with exact float equality: in partial_ignored, record 2
    // must read 40.6329f + 2.
    EXPECT_EQ(state->vorTable[static_cast<std::size_t>(c.last)].latitude, 40.6329f + static_cast<float>(c.last));
  }
}

// The VOR table tops out at index 20000, and the 60 bytes after 3 records make no record.
INSTANTIATE_TEST_SUITE_P(Files, VorFileSizes,
                         ::testing::Values(SizeCase{"empty", 0, 0, -1}, SizeCase{"one", 1, 0, 0},
                                           SizeCase{"partial_ignored", 3, 60, 2},
                                           SizeCase{"full_table", 20001, 0, 20000},
                                           SizeCase{"surplus_ignored", 20004, 0, 20000}),
                         [](const auto& info) { return std::string(info.param.label); });

// With no database files at all, both loads leave empty tables, create each file empty and do not
// beep.
TEST_F(DatabaseLoader, MissingFilesAreCreatedEmpty) {
  LoadAirportDatabase(platform(), kProgram, *state);
  LoadVorDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, -1);
  EXPECT_EQ(state->vorLast, -1);
  EXPECT_EQ(platform().files().fileText(kAirports), "");
  EXPECT_EQ(platform().files().fileText(kVors), "");
  EXPECT_EQ(platform().records().beeps, 0);
}

TEST_F(DatabaseLoader, NamesAreMatchedWithoutRegardToCase) {
  // Folder and file names written in other cases still lead the loader to the airport file.
  ASSERT_TRUE(platform().files().putFile("C:\\Aerolume\\data\\alm_apt.BIN", AirportFile(2)));
  LoadAirportDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, 1);
}

TEST_F(DatabaseLoader, AReadOnlyFileLoads) {
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(3)));
  ASSERT_TRUE(platform().files().setReadOnly(kAirports, true));
  LoadAirportDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, 2);
}

TEST_F(DatabaseLoader, WithoutADataFolderNothingLoads) {
  // The folder is removed through its host path, around the headless platform.
  std::filesystem::remove_all(*platform().files().realPath("C:\\Aerolume\\Data"));
  // The last index and entry set here show that a load without a Data folder clears what an
  // earlier load left.
  state->airportLast = 3;  // as after an earlier load
  state->airportTable[2].elevation = 99;
  LoadAirportDatabase(platform(), kProgram, *state);
  LoadVorDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, -1);
  EXPECT_EQ(state->vorLast, -1);
  EXPECT_EQ(state->airportTable[2], AirportRecord{});
  // The loader does not make the Data folder again.
  EXPECT_FALSE(platform().folderExists("C:\\Aerolume\\Data"));
  EXPECT_EQ(platform().records().beeps, 0);
}

TEST_F(DatabaseLoader, ABlockThatCannotBeHadBeepsAndChangesNothing) {
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(3)));
  ASSERT_TRUE(platform().files().putFile(kVors, VorFile(3)));
  // This first load gives last 2, and record 2 loads with elevation 13 + 2 = 15.
  LoadAirportDatabase(platform(), kProgram, *state);
  // The file now holds one record, so a load that got its block would bring last to 0; the checks
  // below show the state stayed as the first load left it.
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(1)));
  LoadAirportDatabase(platform(), kProgram, *state, NoBlock);
  LoadVorDatabase(platform(), kProgram, *state, NoBlock);
  // One beep for each of the two loads that could not get a block.
  EXPECT_EQ(platform().records().beeps, 2);
  EXPECT_EQ(state->airportLast, 2) << "the last index stays as it was";
  EXPECT_EQ(state->airportTable[2].elevation, 15);
  // The VOR table was never loaded before, so it stays at -1.
  EXPECT_EQ(state->vorLast, -1);
}

TEST_F(DatabaseLoader, AShorterFileClearsTheEntriesAboveIt) {
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(3)));
  LoadAirportDatabase(platform(), kProgram, *state);
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(1)));
  // The reload from one record gives last 0 and empties entries 1 and 2 from the first load.
  LoadAirportDatabase(platform(), kProgram, *state);
  EXPECT_EQ(state->airportLast, 0);
  EXPECT_EQ(state->airportTable[1], AirportRecord{});
  EXPECT_EQ(state->airportTable[2], AirportRecord{});
}

TEST_F(DatabaseLoader, OneReadOfTheFile) {
  ASSERT_TRUE(platform().files().putFile(kAirports, AirportFile(500)));
  // Reads are counted from here, so only the load's own reads are compared; even a 500-record file
  // must come in one read.
  const std::size_t before = platform().records().fileReads.size();
  LoadAirportDatabase(platform(), kProgram, *state);
  EXPECT_EQ(platform().records().fileReads.size(), before + 1);
}

}  // namespace
}  // namespace alm::quickflight
