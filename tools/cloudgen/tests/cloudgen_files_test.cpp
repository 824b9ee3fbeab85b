#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/cloudgen/shipped_files.h"
#include "tools/cloudgen/texture_kind.h"

namespace alm::cloudgen {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(ShippedCloudFiles, HoldsEveryFileTheWriterReadsForTheShippedSets) {
  const std::vector<std::string> files = ShippedCloudFiles();
  for (const char* name : {"CIRRUS_BROKEN_3", "CUMULUS_FEW_ABOVE_2", "STRATUS_SCATTERED_ABOVE_1", "CLD1_1",
                           "CLD10_3", "CIRRUS_OVERCAST_1", "CUMULONIMBUS_OVERCAST_ABOVE_1", "CUMULUS_OVERCAST_1",
                           "STRATUS_OVERCAST_ABOVE_1", "JET", "FOGGY"}) {
    EXPECT_TRUE(Contains(files, name)) << name;
  }
}

TEST(ShippedCloudFiles, LeavesOutTheBackupSetAndOvercastOfLaterSets) {
  const std::vector<std::string> files = ShippedCloudFiles();
  for (const char* name : {"CUMULUS_OVERCAST_4", "CLD1_4", "CUMULUS_OVERCAST_2", "STRATUS_OVERCAST_3",
                           "CUMULONIMBUS_BROKEN_1"}) {
    EXPECT_FALSE(Contains(files, name)) << name;
  }
}

TEST(ShippedCloudFiles, EveryFileHasAPainter) {
  for (const std::string& name : ShippedCloudFiles()) {
    const SetFile file = SplitSetFile(name);
    EXPECT_TRUE(KindOf(file.texture).has_value()) << name;
  }
}

struct SplitCase {
  const char* name;
  const char* texture;
  int set;
};

class SplitSetFileTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitSetFileTest, SeparatesTextureAndSet) {
  const SetFile file = SplitSetFile(GetParam().name);
  EXPECT_EQ(file.texture, GetParam().texture);
  EXPECT_EQ(file.set, GetParam().set);
}

INSTANTIATE_TEST_SUITE_P(Names, SplitSetFileTest,
                         testing::Values(SplitCase{"CUMULUS_FEW_2", "CUMULUS_FEW", 2},
                                         SplitCase{"CLD10_3", "CLD10", 3}, SplitCase{"CLD1_1", "CLD1", 1},
                                         SplitCase{"JET", "JET", 0},
                                         SplitCase{"CUMULUS_FEW", "CUMULUS_FEW", 0}));

struct KindCase {
  const char* texture;
  Family family;
  Coverage coverage;
  bool above;
  int variant;
};

class KindOfTest : public testing::TestWithParam<KindCase> {};

TEST_P(KindOfTest, ReadsFamilyCoverageAndView) {
  const auto kind = KindOf(GetParam().texture);
  ASSERT_TRUE(kind.has_value());
  EXPECT_EQ(kind->family, GetParam().family);
  EXPECT_EQ(kind->coverage, GetParam().coverage);
  EXPECT_EQ(kind->above, GetParam().above);
  EXPECT_EQ(kind->variant, GetParam().variant);
}

INSTANTIATE_TEST_SUITE_P(
    Names, KindOfTest,
    testing::Values(KindCase{"CUMULONIMBUS_OVERCAST_ABOVE", Family::Cumulonimbus, Coverage::Overcast, true, 0},
                    KindCase{"CUMULUS_SCATTERED", Family::Cumulus, Coverage::Scattered, false, 0},
                    KindCase{"STRATUS_FEW_ABOVE", Family::Stratus, Coverage::Few, true, 0},
                    KindCase{"CIRRUS_BROKEN", Family::Cirrus, Coverage::Broken, false, 0},
                    KindCase{"CLDCN7", Family::Puff, Coverage::Few, false, 7},
                    KindCase{"CLD10", Family::Puff, Coverage::Few, false, 10}));

TEST(KindOf, RefusesUnknownNames) {
  for (const char* name : {"CUMULUS", "CUMULUS_HEAVY", "CLD", "CLDX", "SKY"}) EXPECT_FALSE(KindOf(name)) << name;
}

}  // namespace
}  // namespace alm::cloudgen
