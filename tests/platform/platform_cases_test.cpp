// The platform cases against the host of this build (host_under_test.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini_files.h"
#include "gfx/bitmap.h"
#include "platform_cases.h"
#include "host_under_test.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/native_host.h"
#include "ui/no_border.h"
#include "ui/picture_box.h"

namespace alm::platform_cases {

// Test names that say which case failed, instead of its bytes.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const FocusSelectionCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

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
      case FileOperation::ReadFileHead: {
        std::vector<std::uint8_t> block(std::stoul(std::string(c.other)));
        const auto head = platform().readFileHead(path, block);
        if (!head) return "none";
        block.resize(head->length);
        return Text(block) + "/" + std::to_string(head->fileSize);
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

// A file shown for decoding: its first bytes, at most as many as asked, small files and large ones
// alike (the Win32 host reads a small one and shows a large one in place).
class ViewCases : public PlatformCase, public ::testing::Test {};

TEST_F(ViewCases, GiveTheFilesFirstBytes) {
  folder_ = host().freshFolder();
  std::vector<std::uint8_t> large(200 * 1024);
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
  ASSERT_TRUE(platform().writeFile(at("large.bin"), large));
  ASSERT_TRUE(platform().writeFile(at("small.bin"), Bytes("abc")));
  ASSERT_TRUE(platform().writeFile(at("empty.bin"), {}));
  struct Case {
    const char* file;
    std::uint64_t atMost;
    std::vector<std::uint8_t> expected;
  };
  const std::vector<std::uint8_t> start(large.begin(), large.begin() + 150000);
  for (const Case& c : {Case{"large.bin", 150000, start}, Case{"large.bin", 1 << 30, large},
                        Case{"small.bin", 10, Bytes("abc")}, Case{"small.bin", 2, Bytes("ab")},
                        Case{"empty.bin", 10, {}}}) {
    std::optional<std::vector<std::uint8_t>> seen;
    EXPECT_TRUE(platform().viewFile(at(c.file), c.atMost, [&seen](std::span<const std::uint8_t> bytes) {
      seen.emplace(bytes.begin(), bytes.end());
    })) << c.file;
    EXPECT_EQ(seen, std::optional(c.expected)) << c.file << " at most " << c.atMost;
  }
  bool called = false;
  EXPECT_FALSE(platform().viewFile(at("missing.bin"), 10, [&called](std::span<const std::uint8_t>) { called = true; }));
  EXPECT_FALSE(called);
}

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

// --- Sound

// A silent 8-bit mono WAV file of that many samples at 11025 a second.
std::vector<std::uint8_t> SilentWav(std::uint32_t samples) {
  std::vector<std::uint8_t> wav;
  auto text = [&wav](std::string_view t) { wav.insert(wav.end(), t.begin(), t.end()); };
  auto word = [&wav](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  constexpr std::uint32_t kRate = 11025;
  text("RIFF");
  word(36 + samples, 4);
  text("WAVEfmt ");
  word(16, 4);
  word(1, 2);  // PCM
  word(1, 2);  // mono
  word(kRate, 4);
  word(kRate, 4);  // bytes a second
  word(1, 2);      // block
  word(8, 2);      // bits
  text("data");
  word(samples, 4);
  wav.insert(wav.end(), samples, 0x80);
  return wav;
}

class SoundCases : public PlatformCase, public ::testing::Test {};

// Each sound stops the one before and the caller goes on at once; the platform then ends while the
// last one may still be playing, and must neither hang nor fall over there.
TEST_F(SoundCases, TheProgramGoesOnAndEndsWhileSoundsPlay) {
  folder_ = host().freshFolder();
  const std::string wav = at("long.wav");
  constexpr std::uint32_t kThreeSeconds = 3 * 11025;
  ASSERT_TRUE(platform().writeFile(wav, SilentWav(kThreeSeconds)));
  platform().playSoundAsync(wav);
  platform().playSoundAsync(at("missing.wav"));
  platform().playSoundAsync(wav);
  platform().playSoundAsync(wav);
}

// --- Work put off until the program waits for input

class IdleWorkCases : public PlatformCase, public ::testing::Test {};

// Nothing runs while the caller is busy; once it waits for events, the work runs in the order given,
// work put off by work included.
TEST_F(IdleWorkCases, RunsInTheOrderGivenOnceTheProgramWaits) {
  std::vector<int> ran;
  ui::NativeHost& windows = platform().host();
  windows.whenIdle([&] {
    ran.push_back(1);
    windows.whenIdle([&] { ran.push_back(4); });
  });
  windows.whenIdle([&] { ran.push_back(2); });
  windows.whenIdle([&] { ran.push_back(3); });
  EXPECT_TRUE(ran.empty());
  constexpr int kWaits = 200;
  for (int i = 0; i < kWaits && ran.size() < 4; ++i) platform().waitForEvents(5);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

// --- Work beside the program's thread

class AsideCases : public PlatformCase, public ::testing::Test {};

// Every work started has ended by the wait, its files written, whatever its order with the caller's.
TEST_F(AsideCases, EveryWorkHasEndedByTheWait) {
  setUpFiles();
  constexpr int kWorks = 3;
  // One element each, so that no two works write the same memory.
  std::vector<int> written(kWorks, 0);
  for (int i = 0; i < kWorks; ++i) {
    platform().runAside([&, i] {
      const bool ok = platform().writeFileFlushed(at("aside" + std::to_string(i) + ".txt"), Bytes("written aside"));
      written[static_cast<std::size_t>(i)] = ok ? 1 : -1;
    });
  }
  platform().waitAside();
  EXPECT_EQ(written, std::vector<int>(kWorks, 1));
  for (int i = 0; i < kWorks; ++i) {
    const auto bytes = platform().readFile(at("aside" + std::to_string(i) + ".txt"));
    ASSERT_TRUE(bytes.has_value()) << i;
    EXPECT_EQ(Text(*bytes), "written aside");
  }
  platform().waitAside();  // nothing left to wait for
}

// A work's failure reaches the caller by the wait at the latest, and the wait still waits for the
// other works.
TEST_F(AsideCases, AWorksFailureReachesTheCaller) {
  bool otherEnded = false;
  platform().runAside([&] { otherEnded = true; });
  EXPECT_THROW(
      {
        platform().runAside([] { throw std::runtime_error("failed aside"); });
        platform().waitAside();
      },
      std::runtime_error);
  EXPECT_TRUE(otherEnded);
  platform().waitAside();  // the failure is not thrown again
}

// --- Controls on screen

constexpr gfx::Color kBackground = gfx::Rgb(0, 128, 0);
constexpr gfx::Color kListBack = gfx::kWhite;

std::string Describe(gfx::Pixel p) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", p.r, p.g, p.b);
  return text;
}

// A borderless form of the case's size with its background box, on the host at that resolution.
class ScreenCase : public PlatformCase {
 protected:
  void makeForm(int dpi) {
    form_ = std::make_unique<ui::Form>(host().controlLayer(dpi), "Case");
    form_->setCaption(std::string(kCaseFormCaption));
    form_->setBorderStyle(ui::BorderStyle::None);
    form_->setWidth(kCaseFormWidth);
    form_->setHeight(kCaseFormHeight);
    background_ = &form_->add<ui::PictureBox>("BgPIC", nullptr);
    // Its drawing takes the back colour as the box gets its size.
    background_->setBackColor(kBackground);
    background_->setBounds(0, 0, kCaseFormWidth, kCaseFormHeight);
  }

  template <class T>
  T& add(const char* name, const TwipsPlace& p) {
    T& control = form_->add<T>(name, background_);
    control.setBounds(p.left, p.top, p.width, p.height);
    return control;
  }

  void show() { ASSERT_TRUE(host().show(*form_)) << "the host shows no windows here (no display?)"; }

  // Goes before the host that shows it, which the base class holds.
  std::unique_ptr<ui::Form> form_;
  ui::PictureBox* background_ = nullptr;
};

class FocusSelectionCases : public ScreenCase, public ::testing::TestWithParam<FocusSelectionCase> {};

TEST_P(FocusSelectionCases, AsOnWindows) {
  const FocusSelectionCase& c = GetParam();
  makeForm(96);
  auto& box = add<ui::TextBox>("AptTEXT", kSelectionBox);
  box.setText(std::string(c.text));
  box.onGotFocus = [&box, &c] { box.setSelection(c.start, c.length); };
  ASSERT_NO_FATAL_FAILURE(show());
  ASSERT_FALSE(box.hasFocus()) << "the click must be what brings the focus";
  host().click(box);
  EXPECT_TRUE(box.hasFocus());
  EXPECT_EQ(host().shownSelection(box), std::make_pair(c.start, c.length));
}

INSTANTIATE_TEST_SUITE_P(Platform, FocusSelectionCases, ::testing::ValuesIn(kFocusSelectionCases),
                         CaseName<FocusSelectionCase>);

// The search box on the background and a picture button in it or above it, with what each of the
// three reports: the focus, clicks, and the mouse at pixels from the control's corner (moves with the
// buttons held).
class PointerCases : public ScreenCase, public ::testing::TestWithParam<ButtonSeat> {
 protected:
  void SetUp() override {
    makeForm(96);
    text_ = &add<ui::TextBox>("AptTEXT", kSelectionBox);
    if (GetParam().onTheForm) {
      button_ = &form_->add<ui::PictureBox>("SetPIC", nullptr);
      button_->setBounds(kButtonPlace.left, kButtonPlace.top, kButtonPlace.width, kButtonPlace.height);
    } else {
      button_ = &add<ui::PictureBox>("SetPIC", kButtonPlace);
    }
    button_->setBackColor(gfx::kBlack);
    for (ui::Control* c : {static_cast<ui::Control*>(text_), static_cast<ui::Control*>(button_),
                           static_cast<ui::Control*>(background_)}) {
      watch(*c);
    }
  }

  void watch(ui::Control& c) {
    c.onGotFocus = [this, &c] { note(c, "GotFocus"); };
    c.onLostFocus = [this, &c] { note(c, "LostFocus"); };
    c.onClick = [this, &c] { note(c, "Click"); };
    c.onMouseDown = [this, &c](ui::MouseEvent& e) { note(c, "MouseDown " + At(c, e)); };
    c.onMouseMove = [this, &c](ui::MouseEvent& e) { note(c, "MouseMove " + At(c, e) + " held " + std::to_string(e.button)); };
    c.onMouseUp = [this, &c](ui::MouseEvent& e) { note(c, "MouseUp " + At(c, e)); };
  }

  static std::string At(const ui::Control& c, const ui::MouseEvent& e) {
    return std::to_string(std::lround(e.x / c.mouseUnitsPerPixelX())) + "," +
           std::to_string(std::lround(e.y / c.mouseUnitsPerPixelY()));
  }

  // A report the same as the one before adds nothing: the pointer may be reported again where it is.
  void note(const ui::Control& c, const std::string& what) {
    std::string event = c.name() + " " + what;
    if (events_.empty() || events_.back() != event) events_.push_back(std::move(event));
  }

  // The reports that contain the word, in their order.
  std::vector<std::string> events(std::initializer_list<std::string_view> words) const {
    std::vector<std::string> found;
    for (const std::string& e : events_) {
      if (std::any_of(words.begin(), words.end(), [&e](std::string_view w) { return e.find(w) != std::string::npos; })) {
        found.push_back(e);
      }
    }
    return found;
  }

  ui::TextBox* text_ = nullptr;
  ui::PictureBox* button_ = nullptr;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

// The quick-flight number boxes apply what was typed when they lose the focus: a click on a button
// must take the focus from them before the button's Click.
TEST_P(PointerCases, AClickOnAButtonTakesTheFocusFromATextBoxFirst) {
  ASSERT_NO_FATAL_FAILURE(show());
  host().click(*text_);
  ASSERT_TRUE(text_->hasFocus());
  events_.clear();
  host().click(*button_);
  EXPECT_TRUE(button_->hasFocus());
  EXPECT_EQ(events({"Focus", "Click"}), (Events{"AptTEXT LostFocus", "SetPIC GotFocus", "SetPIC Click"}));
}

// The map's aircraft is dragged beyond the map: the moves and the release keep going to the control
// the press went to, and a release outside it is no click.
TEST_P(PointerCases, ADragKeepsReportingToWhereItBegan) {
  ASSERT_NO_FATAL_FAILURE(show());
  events_.clear();
  host().drag(*button_, kInButton, kBelowButton);
  EXPECT_EQ(events({"Down", "held 1", "Up", "Click"}),
            (Events{"SetPIC MouseDown 20,9", "SetPIC MouseMove 20,45 held 1", "SetPIC MouseUp 20,45"}));
}

// The buttons light up on a move over them and go back on a move over the background.
TEST_P(PointerCases, AHoverThatLeavesForTheBackground) {
  ASSERT_NO_FATAL_FAILURE(show());
  const gfx::PixelRect r = button_->pixelRect();
  const PixelOffset below{r.left + kBelowButton.x, r.top + kBelowButton.y};
  events_.clear();
  host().moveOver(*button_, kInButton);
  host().moveOver(*background_, below);
  const std::string backgroundMove = "BgPIC MouseMove " + std::to_string(below.x) + "," + std::to_string(below.y) + " held 0";
  EXPECT_EQ(events({"Move"}), (Events{"SetPIC MouseMove 20,9 held 0", backgroundMove}));
}

// A switched-off button takes no part of a click on it.
TEST_P(PointerCases, ASwitchedOffButtonTakesNothing) {
  button_->setEnabled(false);
  ASSERT_NO_FATAL_FAILURE(show());
  events_.clear();
  host().click(*button_);
  EXPECT_EQ(events({"SetPIC"}), Events{});
  EXPECT_FALSE(button_->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Platform, PointerCases, ::testing::ValuesIn(kButtonSeats), CaseName<ButtonSeat>);

class FrameCases : public ScreenCase, public ::testing::TestWithParam<FrameCase> {
 protected:
  void addFramedList() {
    list_ = &add<ui::ComboBox>("acftCOMBO", GetParam().list);
    list_->setBackColor(kListBack);
  }
  void addFrame() { frame_ = &add<ui::NoBorder>("NoBorder1", GetParam().list); }

  // Every pixel of each strip is black; one pixel outside the frame the background shows, and one
  // pixel inside it, away from the drop-down button, the list's field (unless the list draws its
  // focus there).
  void expectFrameShown(bool listInside) {
    const ui::NoBorder& frame = *frame_;
    const gfx::Bitmap shown = host().picture(*form_);
    for (std::size_t i = 0; i < ui::NoBorder::kStripCount; ++i) {
      const gfx::PixelRect r = frame.stripPixelRect(i);
      int wrong = 0;
      for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) wrong += shown.at(x, y) != gfx::ToPixel(gfx::kBlack);
      }
      EXPECT_EQ(wrong, 0) << "pixels that are not black in strip " << frame.strips()[i].name;
    }
    const gfx::PixelRect outer = frame.pixelRect();
    const gfx::PixelRect top = frame.stripPixelRect(0);
    const gfx::PixelRect bottom = frame.stripPixelRect(1);
    const gfx::PixelRect left = frame.stripPixelRect(2);
    const int middleY = outer.top + outer.height / 2;
    const int fieldX = outer.left + outer.width / 3;
    struct Spot {
      const char* what;
      int x, y;
      gfx::Color expected;
      bool inside;
    };
    const Spot spots[] = {
        {"above the frame", fieldX, outer.top - 1, kBackground, false},
        {"below the frame", fieldX, outer.top + outer.height, kBackground, false},
        {"left of the frame", outer.left - 1, middleY, kBackground, false},
        {"right of the frame", outer.left + outer.width, middleY, kBackground, false},
        {"inside the top strip", fieldX, top.top + top.height, kListBack, true},
        {"inside the bottom strip", fieldX, bottom.top - 1, kListBack, true},
        {"inside the left strip", left.left + left.width, middleY, kListBack, true},
    };
    for (const Spot& s : spots) {
      if (s.inside && !listInside) continue;
      EXPECT_EQ(Describe(shown.at(s.x, s.y)), Describe(gfx::ToPixel(s.expected))) << s.what;
    }
  }

  ui::ComboBox* list_ = nullptr;
  ui::NoBorder* frame_ = nullptr;
};

TEST_P(FrameCases, AsOnWindows) {
  makeForm(GetParam().dpi);
  addFramedList();
  addFrame();
  ASSERT_NO_FATAL_FAILURE(show());
  expectFrameShown(true);
}

// What the user does to a framed list, one after the other: whatever the list draws meanwhile (its
// focus, its field while it drops down, a new choice, the pointer over it) stays inside the frame.
struct ListUse {
  const char* what;
  void (*act)(HostUnderTest& host, ui::ComboBox& list, ui::TextBox& elsewhere);
  bool focused;  // the list draws its focus inside the frame
};

constexpr ListUse kListUses[] = {
    {"the pointer over the list", [](HostUnderTest& h, ui::ComboBox& l, ui::TextBox&) {
       h.moveOver(l, {l.pixelRect().width / 3, l.pixelRect().height / 2});
     }, false},
    {"the pointer over the left strip", [](HostUnderTest& h, ui::ComboBox& l, ui::TextBox&) {
       h.moveOver(l, {1, l.pixelRect().height / 2});
     }, false},
    {"a click: the focus arrives and the list drops down", [](HostUnderTest& h, ui::ComboBox& l, ui::TextBox&) {
       h.click(l);
     }, true},
    {"a second click closes it", [](HostUnderTest& h, ui::ComboBox& l, ui::TextBox&) { h.click(l); }, true},
    {"a key chooses the next item", [](HostUnderTest& h, ui::ComboBox&, ui::TextBox&) {
       h.platform().sendKeys("{DOWN}");
       h.idle();
     }, true},
    {"the focus leaves for a text box", [](HostUnderTest& h, ui::ComboBox&, ui::TextBox& t) { h.click(t); }, false},
};

TEST_P(FrameCases, StayAsTheListIsUsed) {
  makeForm(GetParam().dpi);
  auto& elsewhere = add<ui::TextBox>("AptTEXT", kSelectionBox);
  addFramedList();
  for (std::string_view item : {"Lt Aircraft", "Hvy Aircraft"}) list_->addItem(std::string(item));
  list_->setListIndex(0);
  addFrame();
  ASSERT_NO_FATAL_FAILURE(show());
  for (const ListUse& use : kListUses) {
    SCOPED_TRACE(use.what);
    use.act(host(), *list_, elsewhere);
    expectFrameShown(!use.focused);
  }
}

// A move, a press and a release on a strip reach neither the list under it nor the background.
TEST_P(FrameCases, AStripTakesThePointerForNoControl) {
  makeForm(GetParam().dpi);
  addFramedList();
  addFrame();
  std::vector<std::string> events;
  for (ui::Control* c : {static_cast<ui::Control*>(list_), static_cast<ui::Control*>(background_)}) {
    const std::string name = c->name();
    c->onMouseDown = [&events, name](ui::MouseEvent&) { events.push_back(name + " MouseDown"); };
    c->onMouseMove = [&events, name](ui::MouseEvent&) { events.push_back(name + " MouseMove"); };
    c->onMouseUp = [&events, name](ui::MouseEvent&) { events.push_back(name + " MouseUp"); };
    c->onClick = [&events, name] { events.push_back(name + " Click"); };
  }
  ASSERT_NO_FATAL_FAILURE(show());
  events.clear();  // where the pointer stood as the form came up
  const PixelOffset onLeftStrip{1, frame_->pixelRect().height / 2};
  host().moveOver(*frame_, onLeftStrip);
  host().drag(*frame_, onLeftStrip, onLeftStrip);
  EXPECT_EQ(events, std::vector<std::string>{});
  EXPECT_FALSE(list_->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Platform, FrameCases, ::testing::ValuesIn(kFrameCases), CaseName<FrameCase>);

// A window whose windows were built while the program waited first shows centred on its owner where
// the owner stands at the show, also when the owner moved after the window was built.
class FirstPlaceCases : public ScreenCase, public ::testing::Test {
 protected:
  void checkCentredOnOwner(bool ownerMoves) {
    if (!host().placesWindows()) GTEST_SKIP() << "this host puts no window on a screen";
    makeForm(96);
    ASSERT_NO_FATAL_FAILURE(show());
    ui::Form owned(form_->ui(), "Owned");
    owned.setCaption(std::string(kOwnedFormCaption));
    owned.setWidth(kOwnedFormWidth);
    owned.setHeight(kOwnedFormHeight);
    owned.setStartPosition(ui::StartPosition::CenterOwner);
    owned.add<ui::PictureBox>("BgPIC", nullptr).setBounds(0, 0, kOwnedFormWidth, kOwnedFormHeight);
    owned.load();
    owned.prepare(form_.get());
    host().idle();
    if (ownerMoves) form_->move(form_->left() + 1200, form_->top() + 900);
    owned.show(form_.get());
    host().idle();
    const double perPixel = 1 / form_->pixelsPerTwip();
    const int ownerLeft = static_cast<int>(std::lround(form_->left() / perPixel));
    const int ownerTop = static_cast<int>(std::lround(form_->top() / perPixel));
    EXPECT_EQ(std::lround(owned.left() / perPixel), ownerLeft + (form_->pixelWidth() - owned.pixelWidth()) / 2);
    EXPECT_EQ(std::lround(owned.top() / perPixel), ownerTop + (form_->pixelHeight() - owned.pixelHeight()) / 2);
    owned.unload();
    host().idle();
  }
};

TEST_F(FirstPlaceCases, CentredOnTheOwner) { checkCentredOnOwner(false); }
TEST_F(FirstPlaceCases, CentredOnTheOwnerMovedSince) { checkCentredOnOwner(true); }

}  // namespace
}  // namespace alm::platform_cases
