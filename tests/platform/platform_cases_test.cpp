// The platform cases against the host of this build (host_under_test.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/ini_files.h"
#include "platform_cases.h"
#include "host_under_test.h"

namespace alm::platform_cases {

// Test names that say which case failed, instead of its bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string YesNo(bool yes) { return yes ? "yes" : "no"; }

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name);
}

class PlatformCase {
 protected:
  PlatformCase() : host_(MakeHostUnderTest()) {}

  platform::Platform& platform() { return host_->platform(); }
  HostUnderTest& host() { return *host_; }

  std::string at(std::string_view relative) { return folder_ + "\\" + std::string(relative); }

  // The case folder with the set-up of the file cases.
  void setUpFiles() {
    folder_ = host_->freshFolder();
    ASSERT_TRUE(host_->makeFolder(at(kCaseFiles)));
    ASSERT_TRUE(host_->makeFolder(at(kCaseEmptyFolder)));
    for (const FileSetUp& file : kFileSetUp) {
      const std::string path = at(file.path);
      ASSERT_TRUE(platform().writeFile(path, Bytes(file.content))) << path;
      ASSERT_TRUE(setAttribute(path, file.attribute)) << path;
    }
    ASSERT_EQ(listing(), kUnchanged) << "the set-up";
  }

  bool setAttribute(const std::string& path, Attribute attribute) {
    switch (attribute) {
      case Attribute::Hidden: return host_->setHidden(path);
      case Attribute::System: return host_->setSystem(path);
      case Attribute::ReadOnly: return host_->setReadOnly(path);
      case Attribute::None: return true;
    }
    return false;
  }

  // The names a pattern lists, sorted without regard to case; folders end in a backslash.
  std::string names(const std::string& pattern) {
    std::vector<platform::FolderEntry> entries = platform().listFolder(pattern);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return Lower(a.name) < Lower(b.name); });
    std::string out;
    for (const platform::FolderEntry& e : entries) {
      if (!out.empty()) out += ' ';
      out += e.name + (e.isFolder ? "\\" : "");
    }
    return out;
  }

  // Pilots as name=content with its attributes.
  std::string listing() {
    std::vector<platform::FolderEntry> entries = platform().listFolder(at(kCaseFiles) + "\\*");
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return Lower(a.name) < Lower(b.name); });
    std::string out;
    for (const platform::FolderEntry& e : entries) {
      const std::string path = at(kCaseFiles) + "\\" + e.name;
      const auto content = platform().readFile(path);
      if (!out.empty()) out += ' ';
      out += e.name + "=" + (content ? Text(*content) : "<unreadable>");
      if (e.isHidden) out += "[h]";
      if (e.isSystem) out += "[s]";
      if (host_->isReadOnly(path)) out += "[r]";
    }
    return out;
  }

  std::string run(const FileCase& c) {
    const std::string path = at(c.path);
    const std::string other = at(c.other);
    switch (c.operation) {
      case FileOperation::FileExists: return YesNo(platform().fileExists(path));
      case FileOperation::FolderExists: return YesNo(platform().folderExists(path));
      case FileOperation::FileLength: {
        const auto length = platform().fileLength(path);
        return length ? std::to_string(*length) : "none";
      }
      case FileOperation::ReadFile: {
        const auto bytes = platform().readFile(path);
        return bytes ? Text(*bytes) : "none";
      }
      case FileOperation::WriteFile: return YesNo(platform().writeFile(path, Bytes("N")));
      case FileOperation::OverwriteFileStart: return YesNo(platform().overwriteFileStart(path, Bytes("N")));
      case FileOperation::CopyFile: return YesNo(platform().copyFile(path, other));
      case FileOperation::Rename: return YesNo(platform().renameFile(path, other, false));
      case FileOperation::RenameReplacing: return YesNo(platform().renameFile(path, other, true));
      case FileOperation::DeleteFile: return YesNo(platform().deleteFile(path));
    }
    return "?";
  }

  std::string folder_;

 private:
  std::unique_ptr<HostUnderTest> host_;
};

// --- Files

class FileCases : public PlatformCase, public ::testing::TestWithParam<FileCase> {};

const char* Why(WineDeparture departure) {
  switch (departure) {
    case WineDeparture::ReplacesHiddenFiles: return "Wine replaces hidden and system files, Windows refuses";
    case WineDeparture::AsRootIgnoresReadOnly: return "Wine run by root writes read-only files, Windows refuses";
    case WineDeparture::KeepsTheOldSpelling: return "Wine keeps the old spelling, Windows takes the new one";
    case WineDeparture::None: break;
  }
  return "";
}

TEST_P(FileCases, AsOnWindows) {
  const FileCase& c = GetParam();
  if (host().departs(c.wine)) GTEST_SKIP() << Why(c.wine);
  ASSERT_NO_FATAL_FAILURE(setUpFiles());
  EXPECT_EQ(run(c), c.result);
  EXPECT_EQ(listing(), c.pilotsAfter);
}

INSTANTIATE_TEST_SUITE_P(Platform, FileCases, ::testing::ValuesIn(kFileCases), CaseName<FileCase>);

class PatternCases : public PlatformCase, public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternCases, AsOnWindows) {
  ASSERT_NO_FATAL_FAILURE(setUpFiles());
  EXPECT_EQ(names(at(GetParam().pattern)), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Platform, PatternCases, ::testing::ValuesIn(kPatternCases), CaseName<PatternCase>);

// --- INI reads

class IniCases : public PlatformCase, public ::testing::TestWithParam<IniCase> {
 protected:
  std::string file() { return folder_ + "\\case.ini"; }
};

TEST_P(IniCases, AsOnWindows) {
  const IniCase& c = GetParam();
  folder_ = host().freshFolder();
  ASSERT_TRUE(platform().writeFile(file(), Bytes(c.text)));
  const std::string section(c.section);
  const std::string key(c.key);
  if (auto windows = host().windowsProfileString(file(), section, key)) {
    EXPECT_EQ(*windows, c.string) << "Windows' own profile read: the table is wrong";
  }
  if (auto windows = host().windowsProfileInt(file(), section, key)) {
    EXPECT_EQ(*windows, c.number) << "Windows' own profile read: the table is wrong";
  }
  if (!c.programDeparts.empty()) GTEST_SKIP() << c.programDeparts;
  EXPECT_EQ(common::ReadIniString(platform(), section, key, file()), c.string);
  EXPECT_EQ(common::ReadIniInt(platform(), section, key, file()), c.number);
}

INSTANTIATE_TEST_SUITE_P(Platform, IniCases, ::testing::ValuesIn(kIniCases), CaseName<IniCase>);

class IniLimits : public PlatformCase, public ::testing::Test {};

TEST_F(IniLimits, ALongValueIsCutToTheBuffer) {
  folder_ = host().freshFolder();
  const std::string file = folder_ + "\\long.ini";
  std::string value;
  for (std::size_t i = 0; i < kLongValueLength; ++i) value += static_cast<char>('a' + i % 26);
  ASSERT_TRUE(platform().writeFile(file, Bytes("[MAIN]\r\nkey=" + value + "\r\n")));
  const std::string expected = value.substr(0, kReadLimit);
  if (auto windows = host().windowsProfileString(file, "MAIN", "key")) {
    EXPECT_EQ(*windows, expected);
  }
  EXPECT_EQ(common::ReadIniString(platform(), "MAIN", "key", file), expected);
}

TEST_F(IniLimits, AMissingFileReadsAsNothing) {
  folder_ = host().freshFolder();
  const std::string file = folder_ + "\\missing.ini";
  if (auto windows = host().windowsProfileString(file, "MAIN", "key")) {
    EXPECT_EQ(*windows, "");
  }
  if (auto windows = host().windowsProfileInt(file, "MAIN", "key")) {
    EXPECT_EQ(*windows, 0);
  }
  EXPECT_EQ(common::ReadIniString(platform(), "MAIN", "key", file), "");
  EXPECT_EQ(common::ReadIniInt(platform(), "MAIN", "key", file), 0);
}

// --- Key strokes

std::string Describe(const std::vector<platform::KeyStroke>& strokes) {
  std::string out;
  for (const platform::KeyStroke& s : strokes) {
    if (!out.empty()) out += ' ';
    if (s.control) out += "Ctrl+";
    if (s.alt) out += "Alt+";
    if (s.shift) out += "Shift+";
    char code[8];
    std::snprintf(code, sizeof code, "%X", static_cast<unsigned>(s.virtualKey));
    out += code;
  }
  return out;
}

class KeyCases : public PlatformCase, public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCases, AsOnWindows) {
  EXPECT_EQ(Describe(host().keyStrokes(std::string(GetParam().keys))), GetParam().strokes);
}

INSTANTIATE_TEST_SUITE_P(Platform, KeyCases, ::testing::ValuesIn(kKeyCases), CaseName<KeyCase>);

// --- Registry

class RegistryCases : public PlatformCase, public ::testing::Test {
 protected:
  const std::string key{kRegistryKey};
  const std::string value{kRegistryValue};
  const std::string text{kRegistryText};
};

TEST_F(RegistryCases, TheThirtyTwoBitViewIsRead) {
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits32, key, value, text));
  EXPECT_EQ(platform().readMachineRegistryText(key, value), text);
}

TEST_F(RegistryCases, KeyAndValueNamesInAnyCase) {
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits32, key, value, text));
  EXPECT_EQ(platform().readMachineRegistryText(Lower(key), Lower(value)), text);
}

TEST_F(RegistryCases, AnEmptyTextIsRead) {
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits32, key, value, ""));
  EXPECT_EQ(platform().readMachineRegistryText(key, value), "");
}

TEST_F(RegistryCases, MissingValueOrKey) {
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits32, key, value, text));
  EXPECT_EQ(platform().readMachineRegistryText(key, "Other"), std::nullopt);
  EXPECT_EQ(platform().readMachineRegistryText(key + "\\Missing", value), std::nullopt);
}

TEST_F(RegistryCases, TheSixtyFourBitViewIsNotRead) {
  if (!host().hasTwoRegistryViews()) GTEST_SKIP() << "one registry view only: a 32-bit Windows";
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits32, key, value, "thirty-two"));
  ASSERT_TRUE(host().setMachineRegistryText(RegistryView::Bits64, key, value, "sixty-four"));
  EXPECT_EQ(platform().readMachineRegistryText(key, value), "thirty-two");
}

}  // namespace
}  // namespace alm::platform_cases
