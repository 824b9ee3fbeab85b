// The headless platform's machine: files, registry, started programs, other windows, sound, help,
// screen, clipboard and the scripted dialogs. The event loop and the windowing back end are in
// headless_host.cpp, the user input helpers in headless_input.cpp.
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cctype>
#include <new>

#include "platform/headless/headless_keys.h"
#include "platform/headless/headless_paths.h"

namespace alm::headless {
namespace {

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(std::filesystem::path root) : files_(std::move(root)) {}

void HeadlessPlatform::setRegistryText(const std::string& key, const std::string& value, std::string text,
                                       RegistryView view) {
  Registry& registry = view == RegistryView::Bits32 ? registry_ : registry64_;
  registry[{Lowered(key), Lowered(value)}] = std::move(text);
}

bool HeadlessPlatform::setAttributes(const std::string& path, bool hidden, bool system) {
  return files_.setAttributes(path, hidden, system);
}

platform::WindowHandle HeadlessPlatform::addForeignWindow(std::string className) {
  return windows_.addForeign(std::move(className));
}

void HeadlessPlatform::onModal(const std::string& formName, HeadlessScript::ModalAction action) {
  script_.onModal(formName, std::move(action));
}

std::optional<std::vector<std::uint8_t>> HeadlessPlatform::readFile(const std::string& path) {
  records_.fileReads.push_back(path);
  if (unreadable(path)) return std::nullopt;
  if (readOutOfMemory && readOutOfMemory(path) && files_.fileExists(path)) throw std::bad_alloc();
  return files_.readFile(path);
}

std::optional<std::size_t> HeadlessPlatform::readFileRange(const std::string& path, std::uint64_t offset,
                                                           std::span<std::uint8_t> into) {
  records_.fileReads.push_back(path);
  if (unreadable(path)) return std::nullopt;
  return files_.readFileRange(path, offset, into);
}

bool HeadlessPlatform::viewFile(const std::string& path, std::uint64_t atMost,
                                const std::function<void(std::span<const std::uint8_t>)>& use) {
  std::optional<std::vector<std::uint8_t>> bytes = readFile(path);
  if (!bytes) return false;
  use(std::span<const std::uint8_t>(*bytes).first(static_cast<std::size_t>(std::min<std::uint64_t>(atMost, bytes->size()))));
  return true;
}

std::optional<platform::FileHead> HeadlessPlatform::readFileHead(const std::string& path,
                                                                 std::span<std::uint8_t> into) {
  records_.fileReads.push_back(path);
  if (unreadable(path)) return std::nullopt;
  return files_.readFileHead(path, into);
}

void HeadlessPlatform::killIfAsked(const std::string& path, std::span<const std::uint8_t> bytes, bool overStart) {
  if (!killDuringWrite || !killDuringWrite(path)) return;
  const auto half = bytes.first(bytes.size() / 2);
  if (overStart) {
    files_.overwriteFileStart(path, half);
  } else {
    files_.writeFile(path, half);
  }
  throw ProcessKilled{};
}

bool HeadlessPlatform::writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (refused(path)) return false;
  killIfAsked(path, bytes);
  return files_.writeFile(path, bytes);
}

bool HeadlessPlatform::overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (refused(path)) return false;
  killIfAsked(path, bytes, true);
  return files_.overwriteFileStart(path, bytes);
}

bool HeadlessPlatform::copyFile(const std::string& from, const std::string& to) {
  if (refused(to) || unreadable(from)) return false;
  if (killDuringWrite && killDuringWrite(to)) {
    if (auto bytes = files_.readFile(from)) killIfAsked(to, *bytes);
  }
  return files_.copyFile(from, to);
}

bool HeadlessPlatform::renameFile(const std::string& from, const std::string& to, bool replace) {
  if (refused(to)) return false;
  return files_.renameFile(from, to, replace);
}

// The virtual disk has no cache to flush: what is written is there.
bool HeadlessPlatform::writeFileFlushed(const std::string& path, std::span<const std::uint8_t> bytes) {
  return writeFile(path, bytes);
}

bool HeadlessPlatform::replaceFile(const std::string& source, const std::string& target) {
  if (refused(target)) return false;
  return files_.replaceFile(source, target);
}

std::vector<platform::FolderEntry> HeadlessPlatform::listFolder(const std::string& pattern) {
  return files_.listFolder(pattern);
}

// Key and value names are matched without regard to case, as the registry does; the 32-bit view.
std::optional<std::string> HeadlessPlatform::readMachineRegistryText(const std::string& key,
                                                                     const std::string& value) {
  auto it = registry_.find({Lowered(key), Lowered(value)});
  if (it == registry_.end()) return std::nullopt;
  return it->second;
}

// The shell finds a bare program name in the working folder.
bool HeadlessPlatform::shellOpen(const std::string& file, const std::string& parameters,
                                 const std::string& workingFolder) {
  records_.shellOpens.push_back(ShellOpen{file, parameters, workingFolder});
  const bool found = files_.fileExists(file) || files_.fileExists(workingFolder + "\\" + file);
  if (found && onShellOpen) onShellOpen(records_.shellOpens.back());
  return found;
}

bool HeadlessPlatform::startHidden(const std::string& program, const std::string& argument) {
  records_.hiddenStarts.push_back(HiddenStart{program, argument});
  const bool found = files_.fileExists(program);
  if (found && onStartHidden) onStartHidden(records_.hiddenStarts.back());
  return found;
}

platform::WindowHandle HeadlessPlatform::findWindowByClass(const std::string& className) {
  return windows_.findByClass(className);
}

void HeadlessPlatform::bringToForeground(platform::WindowHandle window) {
  records_.foregroundCalls.push_back(window);
  if (windows_.isForeign(window)) windows_.setForeground(window);
}

void HeadlessPlatform::restoreWindow(platform::WindowHandle window) { records_.restoreCalls.push_back(window); }

void HeadlessPlatform::sendKeys(const std::string& keys) {
  records_.keys.push_back(SentKeys{keys, windows_.foreground(), ParseKeyStrokes(keys)});
}

void HeadlessPlatform::playSoundAsync(const std::string& wavPath) { records_.sounds.push_back(wavPath); }

void HeadlessPlatform::showHelp(const std::string& target) { records_.helpTargets.push_back(target); }

std::optional<std::string> HeadlessPlatform::openFileDialog(const platform::FileDialogRequest& request) {
  records_.fileDialogs.push_back(request);
  return script_.nextFileDialogAnswer(request);
}

platform::MessageBoxAnswer HeadlessPlatform::messageBox(const std::string& text, platform::MessageBoxButtons buttons) {
  records_.messageBoxes.push_back(MessageBoxShown{text, buttons});
  return script_.nextMessageBoxAnswer(text, buttons);
}

void HeadlessPlatform::endProgram() {
  ended_ = true;
  throw ProgramEnded{};
}

}  // namespace alm::headless
