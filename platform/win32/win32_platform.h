// The real program's Platform: files, registry, programs, other windows, sound, help, dialogs, the
// event loop and time through the ANSI Win32 calls, with the window host that mirrors the forms.
#pragma once

#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/win32_aside.h"
#include "platform/win32/win32_host.h"
#include "platform/yield_pace.h"

namespace alm::win32 {

class Win32Platform final : public platform::Platform {
 public:
  Win32Platform();
  ~Win32Platform() override;

  std::string programFolder() override;
  bool fileExists(const std::string& path) override;
  bool folderExists(const std::string& path) override;
  std::optional<std::uint64_t> fileLength(const std::string& path) override;
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) override;
  std::optional<std::size_t> readFileRange(const std::string& path, std::uint64_t offset,
                                           std::span<std::uint8_t> into) override;
  std::optional<platform::FileHead> readFileHead(const std::string& path, std::span<std::uint8_t> into) override;
  bool viewFile(const std::string& path, std::uint64_t atMost,
                const std::function<void(std::span<const std::uint8_t>)>& use) override;
  bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool copyFile(const std::string& from, const std::string& to) override;
  bool renameFile(const std::string& from, const std::string& to, bool replace) override;
  bool writeFileFlushed(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool replaceFile(const std::string& source, const std::string& target) override;
  bool deleteFile(const std::string& path) override;
  std::vector<platform::FolderEntry> listFolder(const std::string& pattern) override;

  std::optional<std::string> readMachineRegistryText(const std::string& key, const std::string& value) override;

  bool shellOpen(const std::string& file, const std::string& parameters,
                 const std::string& workingFolder) override;
  bool startHidden(const std::string& program, const std::string& argument) override;

  platform::WindowHandle findWindowByClass(const std::string& className) override;
  void bringToForeground(platform::WindowHandle window) override;
  void restoreWindow(platform::WindowHandle window) override;
  void sendKeys(const std::string& keys) override;

  void playSoundAsync(const std::string& wavPath) override;
  void showHelp(const std::string& target) override;
  int screenDpiX() override;
  bool clipboardHasBitmap() override;
  std::optional<gfx::Bitmap> clipboardBitmap() override;
  std::optional<std::string> openFileDialog(const platform::FileDialogRequest& request) override;
  std::string decimalSeparator() override;
  platform::MessageBoxAnswer messageBox(const std::string& text, platform::MessageBoxButtons buttons) override;
  void beep() override;

  void runAside(std::function<void()> work) override { aside_.run(std::move(work)); }
  void waitAside() override { aside_.wait(); }
  void doEvents() override;
  void yieldToEvents() override;
  void waitForEvents(unsigned timeoutMillis) override;
  std::uint64_t monotonicMillis() override;
  [[noreturn]] void endProgram() override;
  ui::NativeHost& host() override { return host_; }
  Win32Host& win32Host() { return host_; }

 private:
  // Another program's window that the program brought to the front and is about to type into.
  struct ForegroundHold {
    HWND window = nullptr;
    std::uint64_t until = 0;  // monotonicMillis
  };
  struct State {
    HMODULE htmlHelp = nullptr;  // hhctrl.ocx, loaded at the first help request
    int screenDpi = 0;           // the screen's dots per inch, once asked
    LARGE_INTEGER counterFrequency{};
    platform::YieldPace yieldPace{1};  // in the ticks of counterNow
    ForegroundHold foreground;
  };

  // Dispatches the pending messages; false once WM_QUIT came.
  bool pumpMessages();
  // The performance counter, or the tick count in milliseconds where the machine has no counter.
  std::int64_t counterNow();
  bool holdingForeground();
  void keepForeground();
  void settleForeground();
  unsigned foregroundPollLimit(unsigned timeoutMillis);

  State state_;
  Win32Host host_;
  // Last, so that it is waited for first: aside work may still use the platform.
  AsideWork aside_;
};

}  // namespace alm::win32
