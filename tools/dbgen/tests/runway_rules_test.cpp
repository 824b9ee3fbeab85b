// The rules for runways, their ends and stations, as tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/dbgen/magnetic_variation.h"
#include "tools/dbgen/runway_designators.h"
#include "tools/dbgen/runway_ends.h"
#include "tools/dbgen/vor_stations.h"

namespace alm::dbgen {
namespace {

// The designators DesignateRunways gives an airport's runways, "low/high" each, "-" for none.
std::vector<std::string> Designated(const std::vector<RunwayIdents>& runways) {
  std::vector<std::string> out;
  for (const auto& d : DesignateRunways(runways)) out.push_back(d ? d->low + "|" + d->high : "-");
  return out;
}

TEST(RunwayDesignators, FromTheDataIdents) {
  const struct {
    const char* label;
    std::vector<RunwayIdents> runways;
    std::vector<std::string> designated;
  } cases[] = {
      {"in the format", {{"04L", "22R"}, {"04R", "22L"}, {"13", "31"}, {"18C", "36C"}},
       {"04L|22R", "04R|22L", "13|31", "18C|36C"}},
      {"the leading zero", {{"4", "22"}, {"4L", "22R"}}, {"04|22", "04L|22R"}},
      {"compass ends name their opposite", {{"N", "S"}, {"NW", "SE"}, {"E", "W"}}, {"N/S|S/N", "NW/SE|SE/NW", "E/W|W/E"}},
      // Suffixes for the surface or the kind of runway: the number stays, the side goes.
      {"other letters after the number", {{"08T", "26T"}, {"04W", "22W"}, {"09ES", "27ES"}, {"07D", "25A"}},
       {"08|26", "04|22", "09|27", "07|25"}},
      {"a letter before the number", {{"H09L", "H27R"}, {"H08", "H26"}}, {"09L|27R", "08|26"}},
      {"three digits are a heading", {{"161", "341"}, {"009", "189"}}, {"16|34", "01|19"}},
      {"a second runway on the same bearing takes a free side", {{"04L", "22R"}, {"04R", "22L"}, {"04W", "22W"}, {"04", "22"}},
       {"04L|22R", "04R|22L", "04C|22C", "04|22"}},
      {"a runway of the format keeps its designators before a mapped one", {{"08T", "26T"}, {"08", "26"}},
       {"08L|26R", "08|26"}},
      {"the same runway twice", {{"10", "28"}, {"10", "28"}}, {"10|28", "10L|28R"}},
      {"every side taken", {{"10", "28"}, {"10L", "28R"}, {"10R", "28L"}, {"10C", "28C"}, {"10G", "28G"}},
       {"10|28", "10L|28R", "10R|28L", "10C|28C", "-"}},
      {"a compass pair taken", {{"N", "S"}, {"N", "S"}}, {"N/S|S/N", "-"}},
      // Sides that do not mirror each other are dropped.
      {"unpaired sides", {{"09GL", "27GL"}, {"05L", "23L"}}, {"09|27", "05|23"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Designated(c.runways), c.designated) << c.label;
}

TEST(RunwayDesignators, NumbersThatDoNotPairComeFromTheMagneticHeading) {
  const struct {
    RunwayIdents runway;
    const char* designated;
  } cases[] = {
      {{"18", "39", 176}, "18|36"},   {{"H1", "H2", 92}, "09|27"},  {{"ALL", "WAY", 4}, "36|18"},
      {{"N", "E", 355.5}, "36|18"},   {{"", "", 184.9}, "18|36"},    {{"07", "29", 75}, "08|26"},
      {{"0", "18", -20}, "34|16"},
  };
  for (const auto& c : cases) EXPECT_EQ(Designated({c.runway}), std::vector<std::string>{c.designated}) << c.runway.low;
}

TEST(RunwayDesignators, TellWhichRunwaysTheDataNamesInTheFormat) {
  const auto d = DesignateRunways(std::vector<RunwayIdents>{{"4L", "22R"}, {"N", "S"}, {"08T", "26T"}, {"18", "36"}, {"18", "36"}});
  const bool expected[] = {true, true, false, true, false};
  for (std::size_t i = 0; i < d.size(); ++i) {
    ASSERT_TRUE(d[i]);
    EXPECT_EQ(d[i]->asTheDataNamesThem, expected[i]) << i;
  }
}

TEST(RunwayHeading, FromTheEndsWheneverBothArePlaced) {
  const struct {
    std::optional<double> lat2, lon2;
    std::optional<double> heading;  // the data's
    double expected;
  } cases[] = {
      {1, 0, 14.0, 0},  // the data's magnetic heading loses against the ends
      {0, 1, std::nullopt, 90},          {-1, 0, 31.0, 180},   {0, -1, std::nullopt, 270},
      {std::nullopt, 1, 31.0, 31},       {std::nullopt, 1, -5.0, 355}, {std::nullopt, 1, 360.0, 0},
      {std::nullopt, std::nullopt, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const WorldRunwayEnd end{"09", 0.0, 0.0, c.heading};
    const WorldRunwayEnd opposite{"27", c.lat2, c.lon2, std::nullopt};
    EXPECT_NEAR(TrueHeadingOf(end, opposite), c.expected, 1e-9);
  }
}

TEST(RunwayUse, OpenPlacedAndLongerThanAPoint) {
  const WorldRunwayEnd placed{"09", 1.0, 2.0, std::nullopt};
  const WorldRunwayEnd other{"27", 1.0, 2.01, std::nullopt};
  const WorldRunwayEnd nearly{"27", 1.0, 2.000005, std::nullopt};  // half a metre away
  const WorldRunwayEnd unplaced{"27", std::nullopt, 2.0, std::nullopt};
  EXPECT_TRUE(IsUsableRunway({"X", false, placed, other, std::nullopt}));
  EXPECT_FALSE(IsUsableRunway({"X", true, placed, other, std::nullopt}));
  EXPECT_FALSE(IsUsableRunway({"X", false, placed, unplaced, std::nullopt}));
  EXPECT_FALSE(IsUsableRunway({"X", false, placed, placed, std::nullopt})) << "both ends at one point";
  EXPECT_FALSE(IsUsableRunway({"X", false, placed, nearly, std::nullopt}));
  EXPECT_TRUE(IsOpenAndPlaced({"X", false, placed, placed, std::nullopt}));
}

TEST(StoredVariation, EastPositiveZeroTo360) {
  const struct {
    double eastPositive, stored;
  } cases[] = {{-13.182, 346.818}, {5.5, 5.5}, {0, 0}, {-0.0, 0}, {360, 0}, {-360, 0}, {-180, 180}};
  for (const auto& c : cases) EXPECT_NEAR(StoredVariation(c.eastPositive), c.stored, 1e-9) << c.eastPositive;
}

TEST(DistanceNm, AMinuteOfArcIsAMile) {
  EXPECT_NEAR(DistanceNm(0, 0, 1, 0), 60, 1e-9);
  EXPECT_NEAR(DistanceNm(0, 179.5, 0, -179.5), 60, 1e-9);
}

TEST(VorStation, TunableInTheBandAndInService) {
  const struct {
    const char* name;
    double khz;
    bool tunable;
  } cases[] = {
      {"Kennedy", 115900, true},
      {"Bottom Of The Band", 108000, true},
      {"Top Of The Band", 117950, true},
      {"BERGAMO", 11495, false},  // a digit lost
      {"Below", 107950, false},
      {"Above", 118000, false},
      {"Mount Mcquoid (Closed Nov 2008)", -1, false},
      {"Tailem Bend (DECOMMISSIONED)", 116600, false},
      {"Ripley (Decommissioned)", 112000, false},
      {"Cocos (Keeling) Island", 114100, true},
      {"Pohang (Navy)", 109600, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsTunableStation({"X", c.name, c.khz, 0, 0, std::nullopt}), c.tunable) << c.name;
  }
}

}  // namespace
}  // namespace alm::dbgen
