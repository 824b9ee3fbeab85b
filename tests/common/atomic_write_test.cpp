// Copying a file in one step: the target is the old file or a whole copy, never half of one.
#include "common/atomic_write.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/headless_fixture.h"

namespace alm::common {
namespace {

constexpr char kSource[] = "C:\\Sim\\Pilots\\Calm.WX";
constexpr char kTarget[] = "C:\\Sim\\Pilots\\Aerolume.WX";
constexpr char kOld[] = "old weather";
constexpr char kNew[] = "calm weather";
constexpr std::uint64_t kLimit = 64;

class CopyAtomically : public testing::HeadlessFixture {
 protected:
  void put(const std::string& path, const std::string& text) { ASSERT_TRUE(platform().files().putFile(path, text)); }
  std::string text(const std::string& path) { return platform().files().fileText(path).value_or("(missing)"); }
  bool copy() { return CopyFileAtomically(platform(), kSource, kTarget, kLimit); }
  void expectNoWorkFiles() {
    for (const auto& entry : platform().listFolder("C:\\Sim\\Pilots\\*")) {
      EXPECT_EQ(entry.name.find('~'), std::string::npos) << entry.name;
    }
  }
};

TEST_F(CopyAtomically, TheCopyReplacesTheTargetAndKeepsItsAttributes) {
  put(kSource, kNew);
  put(kTarget, kOld);
  ASSERT_TRUE(platform().setAttributes(kTarget, true, false));
  EXPECT_TRUE(copy());
  EXPECT_EQ(text(kTarget), kNew);
  EXPECT_EQ(text(kSource), kNew);
  const auto entries = platform().listFolder(kTarget);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].isHidden);
  expectNoWorkFiles();
}

TEST_F(CopyAtomically, AFailedCopyLeavesTheTargetAsItWas) {
  struct Case {
    const char* name;
    std::string source;  // empty: no source
    std::function<bool(const std::string&)> refuseWrite;
    std::function<bool(const std::string&)> refuseRead;
  };
  const Case cases[] = {
      {"no source", "", nullptr, nullptr},
      {"a source longer than the limit", std::string(kLimit + 1, 'x'), nullptr, nullptr},
      {"a source that cannot be read", kNew, nullptr, [](const std::string& p) { return p == kSource; }},
      {"the new file refused", kNew, [](const std::string& p) { return p.ends_with(".~new"); }, nullptr},
      {"the replace refused", kNew, [](const std::string& p) { return p == kTarget; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform().deleteFile(kSource);
    if (!c.source.empty()) put(kSource, c.source);
    put(kTarget, kOld);
    platform().refuseWrite = c.refuseWrite;
    platform().refuseRead = c.refuseRead;
    EXPECT_FALSE(copy());
    platform().refuseWrite = nullptr;
    platform().refuseRead = nullptr;
    EXPECT_EQ(text(kTarget), kOld);
    expectNoWorkFiles();
  }
}

TEST_F(CopyAtomically, AReadOnlyTargetIsLeftAlone) {
  put(kSource, kNew);
  put(kTarget, kOld);
  ASSERT_TRUE(platform().files().setReadOnly(kTarget, true));
  EXPECT_FALSE(copy());
  EXPECT_EQ(text(kTarget), kOld);
  expectNoWorkFiles();
}

}  // namespace
}  // namespace alm::common
