// Everything the program asks of the operating system, behind one interface. Paths are Windows
// paths (backslashes, a drive); text is 8-bit in the ANSI code page. The real program implements it
// with Win32 (platform/win32), the tests with a scripted host (platform/headless).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "ui/native_host.h"

namespace alm::platform {

// Another program's top-level window; 0 is none.
using WindowHandle = std::uintptr_t;

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  bool isHidden = false;
  bool isSystem = false;
};

struct FileDialogRequest {
  std::string title;
  std::string fileName;  // initial text of the file name box
  std::string filter;    // "Description|pattern" pairs joined by '|'
};

// What a read of a file's start found: the bytes read into the caller's block, and the whole
// file's size as it was then.
struct FileHead {
  std::size_t length = 0;
  std::uint64_t fileSize = 0;
};

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

// The time slice after which a long loop's yield asks the message queue again.
inline constexpr std::int64_t kYieldSliceMicros = 1000;

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Files. Names are matched without regard to case.
  // The folder that holds the program, without a trailing backslash.
  virtual std::string programFolder() = 0;
  virtual bool fileExists(const std::string& path) = 0;  // a file, not a folder
  virtual bool folderExists(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> fileLength(const std::string& path) = 0;
  virtual std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) = 0;
  // Reads up to into.size() bytes from a byte offset of a file into the caller's block: the number
  // read (fewer at the end of the file, 0 beyond it); nothing when the file cannot be read.
  virtual std::optional<std::size_t> readFileRange(const std::string& path, std::uint64_t offset,
                                                   std::span<std::uint8_t> into) = 0;
  // Reads up to into.size() bytes from the start of a file, and its size, in one opening; nothing
  // when the file cannot be read.
  virtual std::optional<FileHead> readFileHead(const std::string& path, std::span<std::uint8_t> into) = 0;
  // Hands use the file's first bytes, at most atMost of them, for as long as the call lasts,
  // without a copy of its own where the system can show the file in place; false when the file
  // cannot be read (use is then not called).
  virtual bool viewFile(const std::string& path, std::uint64_t atMost,
                        const std::function<void(std::span<const std::uint8_t>)>& use) = 0;
  // Creates or replaces the whole file.
  virtual bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  // Writes bytes from the start of the file, creating it when missing; a longer old content stays
  // behind them.
  virtual bool overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  // Copies a file over any file already at the target.
  virtual bool copyFile(const std::string& from, const std::string& to) = 0;
  // Renames a file; with replace, a file already at the target is replaced in one step.
  virtual bool renameFile(const std::string& from, const std::string& to, bool replace) = 0;
  // Creates or replaces the whole file as writeFile does, and returns only once the bytes are on the
  // disk: the new file of a replace must be whole before it takes the old one's place.
  virtual bool writeFileFlushed(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  // Puts source in target's place in one step (both in one folder; a missing target makes it a plain
  // rename). The file that results keeps the hidden, system and archive attributes that target had.
  // A read-only target, or a folder, is left alone and the call fails.
  virtual bool replaceFile(const std::string& source, const std::string& target) = 0;
  virtual bool deleteFile(const std::string& path) = 0;
  // The entries matching a pattern such as "C:\FS2000\Pilots\*.flt", without "." and "..".
  virtual std::vector<FolderEntry> listFolder(const std::string& pattern) = 0;

  // --- Registry, HKEY_LOCAL_MACHINE, read only.
  virtual std::optional<std::string> readMachineRegistryText(const std::string& key,
                                                             const std::string& value) = 0;

  // --- Starting programs.
  // The shell's "Open" verb with parameters and a working folder, shown normally.
  virtual bool shellOpen(const std::string& file, const std::string& parameters,
                         const std::string& workingFolder) = 0;
  // A program started with one argument and its window hidden, not waited for.
  virtual bool startHidden(const std::string& program, const std::string& argument) = 0;

  // --- Other programs' windows.
  virtual WindowHandle findWindowByClass(const std::string& className) = 0;
  virtual void bringToForeground(WindowHandle window) = 0;
  virtual void restoreWindow(WindowHandle window) = 0;
  // Key strokes to the foreground window: "^" Ctrl, "%" Alt, "+" Shift before a key.
  virtual void sendKeys(const std::string& keys) = 0;

  // --- Sound, help, screen.
  // Plays a WAV file without waiting; a missing file plays the default alert.
  virtual void playSoundAsync(const std::string& wavPath) = 0;
  // Opens the help viewer: "C:\x\aerolume.chm" for the default topic, or "...chm::/Topic.htm".
  virtual void showHelp(const std::string& target) = 0;
  virtual int screenDpiX() = 0;
  virtual bool clipboardHasBitmap() = 0;
  virtual std::optional<gfx::Bitmap> clipboardBitmap() = 0;
  // The chosen file's full path; nothing when cancelled or failed.
  virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
  // The user's decimal separator for numbers shown in windows (the regional settings' one, "." or
  // "," mostly); files always take ".".
  virtual std::string decimalSeparator() = 0;
  // The platform's message box titled "Aerolume 2000".
  virtual MessageBoxAnswer messageBox(const std::string& text, MessageBoxButtons buttons) = 0;
  virtual void beep() = 0;

  // --- Work beside the program's own thread.
  // Starts work that touches only files and state that nothing else reads or writes until
  // waitAside, and returns: where the system has threads the work runs on one of its own, so that
  // its waits for the disk pass while the windows are being built. A platform without them runs
  // the work before returning.
  virtual void runAside(std::function<void()> work) = 0;
  // Returns once all the work started aside has ended. An exception that a work threw reaches the
  // caller here at the latest (where the work ran before runAside returned, from there), once.
  virtual void waitAside() = 0;

  // --- Event loop and time.
  // Handles pending events and returns.
  virtual void doEvents() = 0;
  // The yield of a long loop of short steps (the airport search calls it once per record): handles
  // pending events as doEvents does, but asks the message queue only once a short time slice
  // (kYieldSliceMicros) has passed since it last asked, and otherwise returns at once. Events,
  // a handler that runs another such loop among them, are handled inside the call. The time comes
  // from a clock that does not go to the message queue, read only every few yields; so a yield
  // costs a few nanoseconds and a loop stays responsive however many steps it has.
  virtual void yieldToEvents() = 0;
  // Handles pending events, first waiting up to timeoutMillis for one when none is pending; for
  // waits that must keep the program responsive without spinning.
  virtual void waitForEvents(unsigned timeoutMillis) = 0;
  // Milliseconds on a clock that never goes back.
  virtual std::uint64_t monotonicMillis() = 0;
  // Ends the program at once; does not return.
  [[noreturn]] virtual void endProgram() = 0;
  // The windowing back end that mirrors the program's forms.
  virtual ui::NativeHost& host() = 0;
};

}  // namespace alm::platform
