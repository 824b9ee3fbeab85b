#include "tools/imagepack/picture_archive.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace alm::imagepack {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Writes the format by hand, so that the reader is checked against the layout and not only
// against the writer: signature, count, then name length, name, byte count and bytes per entry.
class RawArchive {
 public:
  RawArchive& signature(std::string_view text = "ALMPICS1") { return raw(text); }
  RawArchive& u16(std::uint16_t value) { return number(value, 2); }
  RawArchive& u32(std::uint32_t value) { return number(value, 4); }
  RawArchive& entry(std::string_view name, std::string_view data) {
    u16(static_cast<std::uint16_t>(name.size()));
    raw(name);
    u32(static_cast<std::uint32_t>(data.size()));
    return raw(data);
  }
  RawArchive& raw(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  Bytes bytes;

 private:
  RawArchive& number(std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
  }
};

Bytes TwoPictures() { return RawArchive().signature().u32(2).entry("a.bmp", "AAAA").entry("b.gif", "").bytes; }

TEST(PictureArchiveTest, ReadsEveryEntryWithItsBytes) {
  const Bytes archive = TwoPictures();
  const ArchiveContents contents = ReadArchive(archive);
  ASSERT_EQ(contents.error, ArchiveError::None);
  ASSERT_EQ(contents.entries.size(), 2u);
  EXPECT_EQ(contents.entries[0].name, "a.bmp");
  EXPECT_EQ(Bytes(contents.entries[0].bytes.begin(), contents.entries[0].bytes.end()), ToBytes("AAAA"));
  EXPECT_EQ(contents.entries[1].name, "b.gif");
  EXPECT_TRUE(contents.entries[1].bytes.empty());
}

TEST(PictureArchiveTest, WriterGivesTheSameLayoutAsTheFormat) {
  const Bytes data = ToBytes("AAAA");
  const auto written = WriteArchive({{"a.bmp", data}, {"b.gif", {}}});
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, TwoPictures());
}

TEST(PictureArchiveTest, EmptyArchiveHoldsNoEntries) {
  const ArchiveContents contents = ReadArchive(RawArchive().signature().u32(0).bytes);
  EXPECT_EQ(contents.error, ArchiveError::None);
  EXPECT_TRUE(contents.entries.empty());
}

// Cut anywhere, the archive is refused as a whole, never read in part.
TEST(PictureArchiveTest, EveryTruncationIsRefused) {
  const Bytes archive = TwoPictures();
  for (std::size_t length = 0; length < archive.size(); ++length) {
    const ArchiveContents contents = ReadArchive(std::span(archive).first(length));
    const ArchiveError expected = length < 8 ? ArchiveError::BadSignature : ArchiveError::Truncated;
    EXPECT_EQ(contents.error, expected) << "length " << length;
    EXPECT_TRUE(contents.entries.empty()) << "length " << length;
  }
}

struct DamageCase {
  const char* what;
  Bytes archive;
  ArchiveError expected;
};

class PictureArchiveDamageTest : public testing::TestWithParam<DamageCase> {};

TEST_P(PictureArchiveDamageTest, IsRefused) {
  const ArchiveContents contents = ReadArchive(GetParam().archive);
  EXPECT_EQ(contents.error, GetParam().expected);
  EXPECT_TRUE(contents.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, PictureArchiveDamageTest,
    testing::Values(
        DamageCase{"other signature", RawArchive().signature("MZPICS1X").u32(0).bytes, ArchiveError::BadSignature},
        DamageCase{"byte count past the end", RawArchive().signature().u32(1).u16(5).raw("a.bmp").u32(0xFFFFFFFF).raw("AAAA").bytes,
                   ArchiveError::Truncated},
        DamageCase{"name length past the end", RawArchive().signature().u32(1).u16(0xFFFF).raw("a.bmp").bytes,
                   ArchiveError::Truncated},
        DamageCase{"more entries counted than held", RawArchive().signature().u32(3).entry("a.bmp", "A").bytes,
                   ArchiveError::Truncated},
        DamageCase{"huge entry count", RawArchive().signature().u32(0xFFFFFFFF).entry("a.bmp", "A").bytes,
                   ArchiveError::Truncated},
        DamageCase{"fewer entries counted than held",
                   RawArchive().signature().u32(1).entry("a.bmp", "A").entry("b.bmp", "B").bytes,
                   ArchiveError::TrailingBytes},
        DamageCase{"bytes after the last entry", RawArchive().signature().u32(1).entry("a.bmp", "A").raw("x").bytes,
                   ArchiveError::TrailingBytes},
        DamageCase{"path in a name", RawArchive().signature().u32(1).entry("..\\alm.exe", "MZ").bytes,
                   ArchiveError::BadName},
        DamageCase{"names that differ only in case",
                   RawArchive().signature().u32(2).entry("Test.bmp", "A").entry("test.BMP", "B").bytes,
                   ArchiveError::DuplicateName}),
    [](const testing::TestParamInfo<DamageCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

struct NameCase {
  std::string name;
  bool plain;
};

class PictureArchiveNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PictureArchiveNameTest, PlainNamesOnly) {
  const NameCase& c = GetParam();
  EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "'" << c.name << "'";
  // The reader and the writer apply the same rule.
  const ArchiveContents contents = ReadArchive(RawArchive().signature().u32(1).entry(c.name, "A").bytes);
  EXPECT_EQ(contents.error, c.plain ? ArchiveError::None : ArchiveError::BadName) << "'" << c.name << "'";
  const Bytes data = ToBytes("A");
  EXPECT_EQ(WriteArchive({{c.name, data}}).has_value(), c.plain) << "'" << c.name << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Names, PictureArchiveNameTest,
    testing::Values(NameCase{"alm1BG.bmp", true}, NameCase{"plane0.gif", true}, NameCase{"Test.bmp", true},
                    NameCase{"two words.bmp", true}, NameCase{"console.bmp", true}, NameCase{"com10.bmp", true},
                    NameCase{".hidden", true}, NameCase{std::string(255, 'a'), true},
                    NameCase{"", false}, NameCase{".", false}, NameCase{"..", false}, NameCase{"a..b", false},
                    NameCase{"sub/a.bmp", false}, NameCase{"sub\\a.bmp", false}, NameCase{"\\a.bmp", false},
                    NameCase{"C:a.bmp", false}, NameCase{"a.bmp.", false}, NameCase{"a.bmp ", false},
                    NameCase{"a\tb.bmp", false}, NameCase{std::string("a\0b", 3), false}, NameCase{"a?.bmp", false},
                    NameCase{"a*.bmp", false}, NameCase{"a<b>.bmp", false}, NameCase{"a|b", false},
                    NameCase{"a\"b", false}, NameCase{"CON", false}, NameCase{"nul.bmp", false},
                    NameCase{"Com1.gif", false}, NameCase{"lpt9", false}, NameCase{"aux .bmp", false},
                    NameCase{std::string(256, 'a'), false}));

TEST(PictureArchiveTest, WriterRefusesNamesThatDifferOnlyInCase) {
  const Bytes data = ToBytes("A");
  EXPECT_FALSE(WriteArchive({{"Test.bmp", data}, {"TEST.bmp", data}}).has_value());
}

}  // namespace
}  // namespace alm::imagepack
