// Unpacking the three record layouts from their bytes: every field at its odd offset, text with its
// blank fill, and only the whole records that the table has room for.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "quickflight/base/database_unpack.h"
#include "tests/quickflight/record_bytes.h"

namespace alm::quickflight {
namespace {

using testing::AirportBytes;
using testing::Joined;
using testing::RunwayBytes;
using testing::VorBytes;

// Thirty-six bytes with its trailing blanks; comparing against the whole string, fill included, is
// what shows the unpacked name is not trimmed.
constexpr char kName[] = "John F. Kennedy Intl                ";  // 36 with its fill

// The third argument offsets the elevation from 13, as the block test below relies on, so passing
// 2 gives the 15 checked here.
TEST(UnpackAirport, EveryFieldAtItsOffset) {
  const auto bytes = AirportBytes("KJFK", kName, 2);
  // The airport layout is exactly 64 bytes, handed over as a fixed-extent span.
  const AirportRecord r = UnpackAirportRecord(std::span<const std::uint8_t, 64>(bytes.data(), 64));
  EXPECT_EQ(TextOf(r.icao), "KJFK");
  EXPECT_EQ(TextOf(r.name), kName) << "the blank fill stays";
  EXPECT_EQ(r.latitude, 42.5f);
  EXPECT_EQ(r.longitude, -73.25f);
  EXPECT_EQ(r.elevation, 15);
  EXPECT_EQ(r.atisFrequency, 115.1f);
  EXPECT_EQ(r.runwayPos, 113);
  EXPECT_EQ(r.runwayCount, 4);
}

TEST(UnpackVor, EveryFieldAtItsOffset) {
  const auto bytes = VorBytes("JFK ", "Kennedy                             ");
  // VOR records take 61 bytes; their spare text fields are unpacked and compared too, not skipped.
  const VorRecord r = UnpackVorRecord(std::span<const std::uint8_t, 61>(bytes.data(), 61));
  EXPECT_EQ(TextOf(r.ident), "JFK ");
  EXPECT_EQ(TextOf(r.name), "Kennedy                             ");
  EXPECT_EQ(TextOf(r.spareText7), "SPARE-7");
  EXPECT_EQ(TextOf(r.spareText2), "S2");
  EXPECT_EQ(r.frequency, 115.9f);
  EXPECT_EQ(r.latitude, 40.6329f);
  EXPECT_EQ(r.longitude, -73.7714f);
}

TEST(UnpackRunway, EveryFieldAtItsOffsetAndTheReservedBytesUnread) {
  const auto bytes = RunwayBytes("04L  ", 31);
  // Runway records take 56 bytes; the four reserved four-byte blocks come through raw as
  // SpareBytes, not read as numbers.
  const RunwayRecord r = UnpackRunwayRecord(std::span<const std::uint8_t, 56>(bytes.data(), 56));
  EXPECT_EQ(TextOf(r.icao), "KJFK");
  EXPECT_EQ(TextOf(r.designator), "04L  ");
  EXPECT_EQ(r.latitude, 40.6227f);
  EXPECT_EQ(r.longitude, -73.7857f);
  // The parentheses keep the braced list's commas from splitting the macro's arguments.
  EXPECT_EQ(r.spare1, (SpareBytes{'s', 'p', '1', '!'}));
  EXPECT_EQ(r.spare2, (SpareBytes{'s', 'p', '2', '!'}));
  EXPECT_EQ(r.magVariation, 346.818f);
  EXPECT_EQ(r.spare3, (SpareBytes{'s', 'p', '3', '!'}));
  EXPECT_EQ(r.spare4, (SpareBytes{'s', 'p', '4', '!'}));
  EXPECT_EQ(TextOf(r.spareText2), "T2");
  EXPECT_EQ(TextOf(r.spareText7), "TEXT--7");
  EXPECT_EQ(r.ilsFrequency, 110.3f);
  EXPECT_EQ(r.trueHeading, 31.0f);
}

// unpacked is the expected count: the smaller of the whole records in the block and the table's
// size, as every case below keeps.
struct BlockCase {
  const char* label;
  std::size_t recordsInBlock;
  std::size_t extraBytes;  // a trailing partial record
  std::size_t tableSize;
  std::size_t unpacked;
};

class UnpackAirportBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(UnpackAirportBlock, TakesWholeRecordsThatFit) {
  const BlockCase& c = GetParam();
  std::vector<std::vector<std::uint8_t>> parts;
  for (std::size_t i = 0; i < c.recordsInBlock; ++i) parts.push_back(AirportBytes("AAAA", kName, static_cast<int>(i)));
  auto block = Joined(parts);
  // 0x5A fills the trailing partial record so it is not zero; in partial_only, 63 bytes are one
  // short of a record and must yield nothing.
  block.resize(block.size() + c.extraBytes, 0x5A);
  std::vector<AirportRecord> table(c.tableSize);
  EXPECT_EQ(UnpackAirportRecords(block, table), c.unpacked);
  // Elevations 13, 14, 15 follow the index passed to AirportBytes, so they show the records land
  // in block order.
  for (std::size_t i = 0; i < c.unpacked; ++i) EXPECT_EQ(table[i].elevation, static_cast<std::int32_t>(13 + i));
  // Slots past the count must stay default-constructed: the unpack writes nothing beyond the
  // records it reports.
  for (std::size_t i = c.unpacked; i < table.size(); ++i) EXPECT_EQ(table[i], AirportRecord{}) << i;
}

// The lambda names each instance by its label, so a failure reads as, say, partial_ignored.
INSTANTIATE_TEST_SUITE_P(Blocks, UnpackAirportBlock,
                         ::testing::Values(BlockCase{"empty", 0, 0, 3, 0}, BlockCase{"partial_only", 0, 63, 3, 0},
                                           BlockCase{"one", 1, 0, 3, 1}, BlockCase{"partial_ignored", 2, 10, 3, 2},
                                           BlockCase{"full_table", 3, 0, 3, 3},
                                           BlockCase{"surplus_ignored", 5, 0, 3, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(UnpackVorBlock, TakesWholeRecordsThatFit) {
  auto block = Joined({VorBytes("AAA ", kName, 0), VorBytes("BBB ", kName, 1), VorBytes("CCC ", kName, 2)});
  // Three 61-byte records make 183 bytes; cutting one leaves 182, two whole records and 60 spare
  // bytes, so two are unpacked.
  block.resize(block.size() - 1);
  std::vector<VorRecord> table(5);
  EXPECT_EQ(UnpackVorRecords(block, table), 2u);
  EXPECT_EQ(TextOf(table[1].ident), "BBB ");
  // A one-slot table caps the count at 1 even with two whole records available.
  std::vector<VorRecord> small(1);
  EXPECT_EQ(UnpackVorRecords(block, small), 1u);
}

// Unlike the fixed-extent unpackers, DecodeRunwayRecord takes a span of any length.
TEST(DecodeRunway, AnyLengthZeroFillsWhatIsMissing) {
  const auto bytes = RunwayBytes("22R  ", 211);
  EXPECT_EQ(DecodeRunwayRecord(bytes).trueHeading, 211.0f);
  auto longer = bytes;
  // The 0x77 padding past the record would change some field if it were read.
  longer.resize(80, 0x77);
  EXPECT_EQ(DecodeRunwayRecord(longer), DecodeRunwayRecord(bytes)) << "bytes beyond the record are ignored";
  // From only the first 20 bytes, designator and longitude still decode, while magVariation and
  // trueHeading, lying further on, come out zero.
  const RunwayRecord half = DecodeRunwayRecord(std::span(bytes).first(20));
  EXPECT_EQ(TextOf(half.designator), "22R  ");
  EXPECT_EQ(half.longitude, -73.7857f);
  EXPECT_EQ(half.magVariation, 0.0f);
  EXPECT_EQ(half.trueHeading, 0.0f);
  // An empty span yields a default RunwayRecord.
  EXPECT_EQ(DecodeRunwayRecord({}), RunwayRecord{});
}

}  // namespace
}  // namespace alm::quickflight
