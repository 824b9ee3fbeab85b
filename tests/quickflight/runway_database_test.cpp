// Reading one runway end of an airport from the runway database through the platform, wherever
// its position points.
#include <gtest/gtest.h>

#include <string>

#include "quickflight/base/database_files.h"
#include "quickflight/base/runway_database.h"
#include "support/headless_fixture.h"
#include "tests/quickflight/record_bytes.h"

namespace alm::quickflight {
namespace {

using testing::AsText;
using testing::Joined;
using testing::RunwayBytes;

constexpr char kRunways[] = "C:\\Aerolume\\Data\\ALM_RWY.bin";

class RunwayDatabase : public alm::testing::HeadlessFixture {
 protected:
  void SetUp() override {
    // A 3-byte lead, so that the airport's records start at the odd position 4.
    ASSERT_TRUE(platform().files().putFile(
        kRunways, "abc" + AsText(Joined({RunwayBytes("04L  ", 31), RunwayBytes("22R  ", 211), RunwayBytes("13L  ", 121)}))));
  }
  RunwayRecord read(std::int32_t runwayPos, std::int32_t k) { return ReadRunwayRecord(platform(), kRunways, runwayPos, k); }
};

TEST_F(RunwayDatabase, ReadsEndKFromTheOneBasedPosition) {
  const struct {
    std::int32_t k;
    const char* designator;
    float heading;
  } cases[] = {{0, "04L  ", 31}, {1, "22R  ", 211}, {2, "13L  ", 121}};
  for (const auto& c : cases) {
    const RunwayRecord r = read(4, c.k);
    EXPECT_EQ(TextOf(r.designator), c.designator);
    EXPECT_EQ(r.trueHeading, c.heading);
    EXPECT_EQ(r.magVariation, 346.818f);
  }
}

TEST_F(RunwayDatabase, BytesOutsideTheFileReadAsZero) {
  const RunwayRecord partial = read(4 + 20, 2);  // the last record's first 36 bytes
  EXPECT_EQ(TextOf(partial.spareText2), std::string("\0\0", 2));
  EXPECT_EQ(partial.trueHeading, 0.0f);
  EXPECT_NE(partial.latitude, 0.0f);
  for (const auto& [pos, k] : {std::pair{4, 3}, std::pair{4, 1000000}, std::pair{0, 0}, std::pair{-100, 1},
                               std::pair{2147483647, 2147483647}, std::pair{-2147483647 - 1, 0}}) {
    EXPECT_EQ(read(pos, k), RunwayRecord{}) << pos << " " << k;
  }
}

TEST_F(RunwayDatabase, AMissingFileGivesZeroRecords) {
  EXPECT_EQ(ReadRunwayRecord(platform(), "C:\\Aerolume\\Data\\none.bin", 1, 0), RunwayRecord{});
}

TEST_F(RunwayDatabase, OpeningCreatesAMissingFileAndNeverWritesAnExistingOne) {
  const std::string other = "C:\\Aerolume\\Data\\other.bin";
  EXPECT_EQ(OpenDatabaseFile(platform(), other), 0u);
  EXPECT_EQ(platform().files().fileText(other), "");
  EXPECT_EQ(OpenDatabaseFile(platform(), kRunways), 3u + 3 * 56);
  ASSERT_TRUE(platform().files().setReadOnly(kRunways, true));
  EXPECT_EQ(OpenDatabaseFile(platform(), kRunways), 3u + 3 * 56);
  EXPECT_FALSE(OpenDatabaseFile(platform(), "C:\\Aerolume\\NoData\\ALM_RWY.bin"));
  EXPECT_EQ(DatabasePath("C:\\Aerolume", kRunwayDatabaseFile), kRunways);
}

}  // namespace
}  // namespace alm::quickflight
