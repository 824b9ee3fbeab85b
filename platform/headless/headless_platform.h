// The test host: every platform service on a temporary folder, virtual time and a scripted user, and
// the windowing back end of the forms. Tests drive the program through its user input helpers.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/headless/headless_clock.h"
#include "platform/headless/headless_files.h"
#include "platform/headless/headless_records.h"
#include "platform/headless/headless_script.h"
#include "platform/headless/headless_windows.h"
#include "platform/platform.h"
#include "platform/yield_pace.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/native_host.h"
#include "ui/ui_context.h"

namespace alm::headless {

// The registry's two views on 64-bit Windows. The program is a 32-bit program, so it reads the
// 32-bit view, where the simulators' 32-bit installers write; a value only in the 64-bit view stays
// unseen.
enum class RegistryView { Bits32, Bits64 };

// Thrown by endProgram. Not a std::exception, so the program's own handlers let it pass to the
// input helper that started the event.
struct ProgramEnded {};
// Thrown when the process is killed in the middle of a write (killDuringWrite); it passes every
// handler of the program and the input helpers, up to the test, which then starts the program again.
struct ProcessKilled {};

class HeadlessPlatform final : public platform::Platform, public ui::NativeHost {
 public:
  // The virtual time one pass through the event loop takes.
  static constexpr std::uint64_t kEventStepMillis = 10;
  // The modelled cost of one step of a long loop with its yield, about what one airport of the
  // search costs the real program under Wine, and of the yield's look at the queue when it asks.
  static constexpr std::uint64_t kYieldStepNanos = 200;
  static constexpr std::uint64_t kQueueLookNanos = 50000;
  // A modal window closed by nothing but timers must close within this virtual time.
  static constexpr std::uint64_t kModalTimerLimitMillis = 10 * 60 * 1000;
  // Passes through the event loop (a long loop's yields count when they ask the queue) without any
  // input before the program counts as stuck.
  static constexpr int kStuckEventPasses = 1000000;

  // Drive "C:" is <root>/C, and so on for every letter.
  explicit HeadlessPlatform(std::filesystem::path root);

  // --- The parts, for what the shortcuts below leave out.
  HeadlessFiles& files() { return files_; }
  HeadlessScript& script() { return script_; }
  HeadlessWindows& windows() { return windows_; }
  const HeadlessRecords& records() const { return records_; }
  void clearRecords() { records_ = HeadlessRecords{}; }

  // --- Set-up of the machine.
  void setProgramFolder(std::string folder) { programFolder_ = std::move(folder); }
  void setRegistryText(const std::string& key, const std::string& value, std::string text,
                       RegistryView view = RegistryView::Bits32);
  bool setAttributes(const std::string& path, bool hidden, bool system);
  void setScreenDpi(int dpi) { screenDpi_ = dpi; }
  void setDecimalSeparator(std::string separator) { decimalSeparator_ = std::move(separator); }
  void setClipboardBitmap(std::optional<gfx::Bitmap> bitmap) { clipboard_ = std::move(bitmap); }
  platform::WindowHandle addForeignWindow(std::string className);
  void removeForeignWindow(platform::WindowHandle window) { windows_.removeForeign(window); }
  // 0 when the program is in front.
  platform::WindowHandle foregroundWindow() const { return windows_.foreground(); }
  // What a started program does (opens its main window, unpacks files); unset, nothing.
  std::function<void(const ShellOpen&)> onShellOpen;
  std::function<void(const HiddenStart&)> onStartHidden;
  // A disk that refuses to write or replace this file (full, or the file held by another program);
  // unset, none is refused.
  std::function<bool(const std::string& path)> refuseWrite;
  // A disk on which this existing file cannot be read (held open by another program, or without
  // read permission): it is there, but reading or copying it fails. Unset, every file reads.
  std::function<bool(const std::string& path)> refuseRead;
  // Reading this file runs out of memory: the buffer for its bytes cannot be had, and readFile
  // throws std::bad_alloc as the real platform's does. Unset, memory never runs out.
  std::function<bool(const std::string& path)> readOutOfMemory;
  // The process is killed while it writes or copies onto this file: the first half of the bytes is
  // on the disk, and the call throws ProcessKilled. Unset, no write is cut short.
  std::function<bool(const std::string& path)> killDuringWrite;

  // --- The scripted user.
  void answerMessageBox(platform::MessageBoxAnswer answer) { script_.answerMessageBox(answer); }
  void answerFileDialog(std::string path) { script_.answerFileDialog(std::move(path)); }
  void cancelFileDialog() { script_.cancelFileDialog(); }
  void onModal(const std::string& formName, HeadlessScript::ModalAction action);
  void duringEvents(HeadlessScript::EventAction action) { script_.duringEvents(std::move(action)); }
  // Input that reaches the queue once the program has yielded that many more times, and is handled
  // at the next pass through the event loop from then on: a yield that asks the queue, or doEvents.
  void duringEventsAfterYields(std::uint64_t yields, HeadlessScript::EventAction action) {
    script_.duringEvents(std::move(action), yields_ + yields);
  }

  // --- The program's windows. Unless attachUi names the UiContext first, the host learns it from
  // the first form it hears of. detachUi forgets every form and the context, and learns none
  // again until the next attachUi: the forms that are about to go may still call in.
  void attachUi(ui::UiContext& ui) { ui_ = &ui; }
  void detachUi();
  int refreshCount(const ui::Control& control) const { return windows_.refreshCount(control); }
  ui::Form* frontForm() const { return windows_.frontForm(); }
  bool isShown(const ui::Form& form) const { return windows_.isShown(form); }
  ui::Control* focusedControl() const { return windows_.focusedControl(); }

  // --- Time: the program is idle in its event loop for ms; timers tick on the way.
  void advanceTime(std::uint64_t ms);
  void setStuckEventPasses(int passes) { stuckEventPasses_ = passes; }
  // The work the program puts off until it waits for input runs once an outermost event is over
  // (or at a pass through the event loop); held, it waits, as when the user's input is queued
  // before it, until the hold ends.
  void holdIdleWork(bool hold);
  // The virtual time each step of a long loop takes, yield included: a test with a small table
  // makes it long, so that a scan of a few records spans several slices as the real one does.
  void setYieldStepNanos(std::uint64_t nanos) { yieldStepNanos_ = nanos; }
  // How many times the program yielded, and how many of those asked the queue.
  std::uint64_t yieldCount() const { return yields_; }
  std::uint64_t queueLooks() const { return queueLooks_; }

  // --- The end of the program.
  bool ended() const { return ended_; }
  void resetEnded() { ended_ = false; }

  // --- User input, as the real platform delivers it. Each runs as one event of the program: the
  // program's end is caught and recorded, and unloaded forms are discarded afterwards. Input to a
  // disabled control, or to another form while a modal one is up, reaches nothing and gives false;
  // input to a control the user cannot see throws std::logic_error.
  // A check box toggles, an option button is chosen, others raise Click; focusable ones take focus.
  bool click(ui::Control& control);
  // The user clicks the item of that index (Click also when it was already selected).
  bool click(ui::ListControl& list, int index);
  bool doubleClick(ui::Control& control);
  bool doubleClick(ui::ListControl& list, int index);
  // Positions in the control's own units (a picture box: its scale).
  bool mouseMove(ui::Control& control, double x, double y, int buttons = 0);
  bool mouseDown(ui::Control& control, int button, double x, double y);
  bool mouseUp(ui::Control& control, int button, double x, double y);
  // Focuses the box unless it has the focus, then per character: key down, key press, the text.
  bool typeText(ui::TextBox& textBox, std::string_view text);
  // Key down, then key press when the key types a character (ascii not 0) and was not discarded.
  bool pressKey(ui::Control& control, int keyCode, int ascii = 0);
  bool focus(ui::Control& control);
  // The user brings the form to the front and makes it the active window.
  bool activate(ui::Form& form);
  // The user closes the form from its system menu or the task bar.
  bool requestClose(ui::Form& form);
  // Runs code of the program as one event (for tests that call the program directly, such as
  // start-up); false when the program ended in it.
  bool runEvent(const std::function<void()>& event);

  // --- Platform.
  std::string programFolder() override { return programFolder_; }
  bool fileExists(const std::string& path) override { return files_.fileExists(path); }
  bool folderExists(const std::string& path) override { return files_.folderExists(path); }
  std::optional<std::uint64_t> fileLength(const std::string& path) override { return files_.fileLength(path); }
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) override;
  std::optional<std::size_t> readFileRange(const std::string& path, std::uint64_t offset,
                                           std::span<std::uint8_t> into) override;
  std::optional<platform::FileHead> readFileHead(const std::string& path, std::span<std::uint8_t> into) override;
  // Reads the bytes, as readFile does (out of memory included).
  bool viewFile(const std::string& path, std::uint64_t atMost,
                const std::function<void(std::span<const std::uint8_t>)>& use) override;
  bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool copyFile(const std::string& from, const std::string& to) override;
  bool renameFile(const std::string& from, const std::string& to, bool replace) override;
  bool writeFileFlushed(const std::string& path, std::span<const std::uint8_t> bytes) override;
  bool replaceFile(const std::string& source, const std::string& target) override;
  bool deleteFile(const std::string& path) override { return files_.deleteFile(path); }
  std::vector<platform::FolderEntry> listFolder(const std::string& pattern) override;
  std::optional<std::string> readMachineRegistryText(const std::string& key, const std::string& value) override;
  bool shellOpen(const std::string& file, const std::string& parameters, const std::string& workingFolder) override;
  bool startHidden(const std::string& program, const std::string& argument) override;
  platform::WindowHandle findWindowByClass(const std::string& className) override;
  void bringToForeground(platform::WindowHandle window) override;
  void restoreWindow(platform::WindowHandle window) override;
  void sendKeys(const std::string& keys) override;
  void playSoundAsync(const std::string& wavPath) override;
  void showHelp(const std::string& target) override;
  int screenDpiX() override { return screenDpi_; }
  bool clipboardHasBitmap() override { return clipboard_.has_value(); }
  std::optional<gfx::Bitmap> clipboardBitmap() override { return clipboard_; }
  std::optional<std::string> openFileDialog(const platform::FileDialogRequest& request) override;
  std::string decimalSeparator() override { return decimalSeparator_; }
  platform::MessageBoxAnswer messageBox(const std::string& text, platform::MessageBoxButtons buttons) override;
  void beep() override { ++records_.beeps; }
  // The work runs at once: a test sees the files as a thread that had run first would leave them,
  // and a process killed by the work ends where it was.
  void runAside(std::function<void()> work) override { work(); }
  void waitAside() override {}
  void doEvents() override;
  // As on Windows: the queue is asked once a slice of virtual time has passed since the last time.
  void yieldToEvents() override;
  // Virtual time passes by one event step, as in doEvents.
  void waitForEvents(unsigned) override { doEvents(); }
  std::uint64_t monotonicMillis() override { return clock_.now(); }
  [[noreturn]] void endProgram() override;
  ui::NativeHost& host() override { return *this; }

  // --- NativeHost.
  void formShown(ui::Form& form) override;
  void formHidden(ui::Form& form) override;
  void formUnloaded(ui::Form& form) override;
  void formChanged(ui::Form& form, ui::Change what) override;
  void controlChanged(ui::Control& control, ui::Change what) override;
  void refresh(ui::Control& control) override;
  void setFocus(ui::Control& control) override;
  void runModal(ui::Form& form) override;
  void timerChanged(ui::Timer& timer) override;
  void bringToFront(ui::Form& form) override;
  void whenIdle(std::function<void()> work) override;

 private:
  // Counts the events being handled, so that only the outermost one catches the program's end
  // and discards unloaded forms: a handler that unloads its own form still runs on it.
  class EventScope {
   public:
    explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
    ~EventScope() { --depth_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

   private:
    int& depth_;
  };

  void noteUi(ui::UiContext& ui) {
    if (!ui_ && uiLearnable_) ui_ = &ui;
  }
  // Runs an event without counting it as input (timers, the script's event-loop actions).
  bool dispatch(const std::function<void()>& event);
  // One pass through the event loop that takes that much virtual time: due timers and the
  // script's due input.
  void passThroughEvents(std::uint64_t costNanos);
  void collectRetired();
  void fireDueTimers();
  // The work put off until the program waits for input, each as an event, unless held.
  void runIdleWork();
  bool runModalStep(ui::Form& form, std::uint64_t startedAt);
  bool deliver(ui::Control& control, const std::function<void()>& input);
  void requireRunning() const;
  bool blockedByModal(const ui::Form& form) const;
  bool refused(const std::string& path) const { return refuseWrite && refuseWrite(path); }
  bool unreadable(const std::string& path) const { return refuseRead && refuseRead(path); }
  // Leaves the first half of the bytes at path (written whole, or over the file's start) and
  // throws, when a kill is asked for there.
  void killIfAsked(const std::string& path, std::span<const std::uint8_t> bytes, bool overStart = false);
  void clickAction(ui::Control& control);

  HeadlessFiles files_;
  HeadlessScript script_;
  HeadlessWindows windows_;
  HeadlessClock clock_;
  HeadlessRecords records_;
  std::string programFolder_ = "C:\\Aerolume";
  using Registry = std::map<std::pair<std::string, std::string>, std::string>;
  Registry registry_;    // the 32-bit view, which the program reads
  Registry registry64_;  // the 64-bit view
  int screenDpi_ = 96;
  std::string decimalSeparator_ = ".";
  platform::YieldPace yieldPace_{platform::kYieldSliceMicros * 1000};  // in virtual nanoseconds
  std::uint64_t yieldStepNanos_ = kYieldStepNanos;
  std::uint64_t yields_ = 0;
  std::uint64_t queueLooks_ = 0;
  std::optional<gfx::Bitmap> clipboard_;
  std::deque<std::function<void()>> idleWork_;
  bool idleWorkHeld_ = false;
  ui::UiContext* ui_ = nullptr;
  bool uiLearnable_ = true;
  int stuckEventPasses_ = kStuckEventPasses;
  int eventDepth_ = 0;
  int passesWithoutInput_ = 0;
  bool ended_ = false;
};

// The control of that name on the form, as its kind; throws std::logic_error when there is none.
template <class T = ui::Control>
T& FindControl(const ui::Form& form, const std::string& name) {
  auto* control = dynamic_cast<T*>(form.find(name));
  if (!control) throw std::logic_error("no such control " + name + " on form " + form.name());
  return *control;
}

}  // namespace alm::headless
