// What the program asked of the platform that leaves no file behind, kept in order for tests to read.
#pragma once

#include <string>
#include <vector>

#include "platform/key_strokes.h"
#include "platform/platform.h"

namespace alm::headless {

struct SentKeys {
  std::string keys;
  platform::WindowHandle window = 0;  // the window in front when they were sent; 0 is the program
  std::vector<platform::KeyStroke> strokes;  // what Windows plays for the text
  friend bool operator==(const SentKeys&, const SentKeys&) = default;
};

struct ShellOpen {
  std::string file;
  std::string parameters;
  std::string workingFolder;
  friend bool operator==(const ShellOpen&, const ShellOpen&) = default;
};

struct HiddenStart {
  std::string program;
  std::string argument;
  friend bool operator==(const HiddenStart&, const HiddenStart&) = default;
};

struct MessageBoxShown {
  std::string text;
  platform::MessageBoxButtons buttons = platform::MessageBoxButtons::Ok;
  friend bool operator==(const MessageBoxShown&, const MessageBoxShown&) = default;
};

struct HeadlessRecords {
  std::vector<std::string> sounds;     // WAV paths, in the order played
  std::vector<std::string> fileReads;  // every path the program read, as it asked, in order
  std::vector<SentKeys> keys;
  std::vector<ShellOpen> shellOpens;
  std::vector<HiddenStart> hiddenStarts;
  std::vector<std::string> helpTargets;
  std::vector<MessageBoxShown> messageBoxes;
  std::vector<platform::FileDialogRequest> fileDialogs;
  int beeps = 0;
  std::vector<platform::WindowHandle> foregroundCalls;
  std::vector<platform::WindowHandle> restoreCalls;
};

}  // namespace alm::headless
