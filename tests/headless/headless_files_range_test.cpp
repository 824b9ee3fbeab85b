// Reading a byte range of a file into the caller's block, as ReadFile after a seek does on Windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace alm::headless {
namespace {

constexpr char kFile[] = "C:\\Data\\ten.bin";

class HeadlessFileRange : public testing::HeadlessFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(platform().files().putFile(kFile, "0123456789")); }
};

TEST_F(HeadlessFileRange, ReadsWhatLiesInTheRange) {
  const struct {
    std::uint64_t offset;
    std::size_t size;
    std::size_t read;
    const char* bytes;  // the block afterwards; '.' where nothing was read
  } cases[] = {
      {0, 10, 10, "0123456789"}, {3, 4, 4, "3456"}, {7, 6, 3, "789..."},
      {10, 4, 0, "...."},        {1000, 2, 0, ".."}, {0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> block(c.size, '.');
    const auto got = platform().readFileRange(kFile, c.offset, block);
    ASSERT_TRUE(got) << c.offset;
    EXPECT_EQ(*got, c.read) << c.offset;
    EXPECT_EQ(std::string(block.begin(), block.end()), c.bytes) << c.offset;
  }
}

TEST_F(HeadlessFileRange, FindsTheFileWithoutRegardToCaseAndFailsWithoutIt) {
  std::vector<std::uint8_t> block(2);
  EXPECT_EQ(platform().readFileRange("C:\\DATA\\TEN.BIN", 8, block), 2u);
  EXPECT_FALSE(platform().readFileRange("C:\\Data\\none.bin", 0, block));
  EXPECT_FALSE(platform().readFileRange("C:\\Data", 0, block)) << "a folder is no file";
}

}  // namespace
}  // namespace alm::headless
