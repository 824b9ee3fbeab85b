// Two waits of the user's timed on the Win32 host, each beside a reference built with the same DLLs:
// - start-up: from launching alm.exe to its main window shown and painted, beside the same for
//   empty_window_win32_bench.exe (the program's manifest and DLLs, an empty window). Goal: 1.3x.
// - the quick-flight window: from a click on Quick Flight to the window painted, its first open
//   (two seconds after the main window showed) and later ones, beside an empty 640 x 480 window
//   shown on a click in the same process. Goal: within 100 ms of the click and at most 3x the empty
//   window.
// The click's timing needs a fresh program for each first open, so this program starts itself
// with --click for each run; that run prints its times on one line.
//
// Run from a copy of the program folder whose settings name a simulator folder, beside
// empty_window_win32_bench.exe (bench/win32/run.sh window_timing does this under Wine):
//   window_timing_win32_bench.exe [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "bench/win32/win32_bench_timing.h"
#include "platform/win32/program_start.h"
#include "platform/win32/win32_guard.h"
#include "platform/win32/win32_platform.h"
#include "quickflight/window/quick_flight_window.h"
#include "scenarios/main_window.h"
#include "simulator/situation_redirect.h"

namespace {

using alm::bench::Report;
using alm::bench::Stopwatch;
using alm::bench::Summary;
using alm::bench::Timings;

// A start under Wine varies by tens of milliseconds from one to the next, the reference's as much as
// the program's: the medians of ten hold still enough to be compared.
constexpr int kDefaultRuns = 10;
constexpr int kOpensPerRun = 5;
constexpr char kProgram[] = "alm.exe";
constexpr char kEmptyProgram[] = "empty_window_win32_bench.exe";
constexpr char kClickSwitch[] = "--click";
// The window is painted once nothing but timers has arrived for this long.
constexpr double kQuietMillis = 400;
constexpr double kWaitLimitMillis = 5000;
constexpr DWORD kExitWaitMillis = 10000;
constexpr DWORD kBetweenStartsMillis = 500;
// The first click comes this long after the main window showed, as a user's would.
constexpr double kLookMillis = 2000;
constexpr int kEmptyWidth = 640;
constexpr int kEmptyHeight = 480;
constexpr double kStartupGoal = 1.3;
constexpr double kClickGoalMillis = 100;
constexpr double kClickGoalRatio = 3;

void Dispatch(MSG& message) {
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

// Handles what arrives until the queue has been quiet for a while; gives the time at which the
// last message other than a timer's was handled.
double HandleUntilQuiet(const Stopwatch& watch, double since) {
  double last = since;
  double quietFrom = watch.nowMillis();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      Dispatch(message);
      if (message.message == WM_TIMER) continue;
      last = quietFrom = watch.nowMillis();
    }
    const double now = watch.nowMillis();
    if (now - quietFrom >= kQuietMillis || now - since >= kWaitLimitMillis) return last;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(kQuietMillis / 8), QS_ALLINPUT);
  }
}

void Settle(const Stopwatch& watch) { HandleUntilQuiet(watch, watch.nowMillis()); }

// Handles everything, timers included, for a while: the user looking at the window.
void Idle(const Stopwatch& watch, double millis) {
  const double until = watch.nowMillis() + millis;
  for (double now = watch.nowMillis(); now < until; now = watch.nowMillis()) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now) + 1, QS_ALLINPUT);
  }
}

// A left click as the window under the pointer gets it, at a point of the window's client area.
double TimeClick(const Stopwatch& watch, HWND target, POINT at) {
  const LPARAM where = MAKELPARAM(at.x, at.y);
  const double start = watch.nowMillis();
  PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageA(target, WM_LBUTTONUP, 0, where);
  return HandleUntilQuiet(watch, start) - start;
}

// The pointer away from every window, so that no hover adds its painting to a click's.
void ParkPointer() { SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1); }

struct ProcessWindowSearch {
  DWORD process;
  HWND found;
};

// A shown top-level window of the process that has a task bar button: the program's main window,
// not its splash.
BOOL CALLBACK FindShownMainWindow(HWND hwnd, LPARAM lp) {
  auto* search = reinterpret_cast<ProcessWindowSearch*>(lp);
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process != search->process || !IsWindowVisible(hwnd)) return TRUE;
  if ((GetWindowLongPtrA(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW) == 0) return TRUE;
  search->found = hwnd;
  return FALSE;
}

HWND ShownMainWindow(DWORD process) {
  ProcessWindowSearch search{process, nullptr};
  EnumWindows(FindShownMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void EndProcess(const PROCESS_INFORMATION& pi, HWND window) {
  if (window) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, kExitWaitMillis) != WAIT_OBJECT_0) {
    TerminateProcess(pi.hProcess, 1);
    WaitForSingleObject(pi.hProcess, kExitWaitMillis);
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

// From launch to the main window shown; the window has been painted once its thread answers a
// message, since showing it paints it before the program waits for input. Negative on failure.
double TimeStart(const Stopwatch& watch, const std::string& program) {
  std::string command = program;
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  const double start = watch.nowMillis();
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return -1;
  HWND window = nullptr;
  while (!window && watch.nowMillis() - start < kWaitLimitMillis) {
    window = ShownMainWindow(pi.dwProcessId);
    if (!window) Sleep(1);
  }
  DWORD_PTR answer = 0;
  const bool answered =
      window && SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kExitWaitMillis, &answer) != 0;
  const double millis = watch.nowMillis() - start;
  EndProcess(pi, window);
  Sleep(kBetweenStartsMillis);
  return answered ? millis : -1;
}

// ---- The click's timing, one program run -------------------------------------------------------

LRESULT CALLBACK PlainWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(reinterpret_cast<HDC>(wp), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return 1;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// The reference: a window whose click shows an empty 640 x 480 window, created anew or shown again.
class EmptyWindowOnClick {
 public:
  explicit EmptyWindowOnClick(HINSTANCE instance) : instance_(instance) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = ButtonProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kButtonClass;
    RegisterClassExA(&wc);
    wc.lpfnWndProc = PlainWindowProc;
    wc.lpszClassName = kPlainClass;
    RegisterClassExA(&wc);
    main_ = CreateWindowExA(WS_EX_APPWINDOW, kPlainClass, "Reference", WS_POPUP | WS_VISIBLE, 0, 0, kEmptyWidth,
                            kEmptyHeight, nullptr, nullptr, instance, nullptr);
    button_ = CreateWindowExA(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 40, main_, nullptr, instance,
                              nullptr);
    SetWindowLongPtrA(button_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~EmptyWindowOnClick() {
    if (shown_) DestroyWindow(shown_);
    DestroyWindow(main_);
  }
  EmptyWindowOnClick(const EmptyWindowOnClick&) = delete;
  EmptyWindowOnClick& operator=(const EmptyWindowOnClick&) = delete;

  HWND button() const { return button_; }
  HWND main() const { return main_; }
  void hide() { ShowWindow(shown_, SW_HIDE); }
  void destroy() {
    DestroyWindow(shown_);
    shown_ = nullptr;
  }

 private:
  static constexpr char kButtonClass[] = "AlmReferenceButton";
  static constexpr char kPlainClass[] = "AlmReferenceWindow";

  static LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<EmptyWindowOnClick*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self && msg == WM_LBUTTONUP) {
      self->show();
      return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
  }

  void show() {
    if (!shown_) {
      shown_ = CreateWindowExA(0, kPlainClass, "Empty window", WS_POPUP | WS_CLIPCHILDREN, 100, 100, kEmptyWidth,
                               kEmptyHeight, main_, nullptr, instance_, nullptr);
    }
    ShowWindow(shown_, SW_SHOW);
    UpdateWindow(shown_);
  }

  HINSTANCE instance_;
  HWND main_ = nullptr;
  HWND button_ = nullptr;
  HWND shown_ = nullptr;
};

struct ClickTimes {
  double first = 0;
  std::vector<double> again;
  double emptyFirst = 0;
  std::vector<double> emptyAgain;
};

// The main window's Quick Flight button as the window system sees it: the window under its middle
// (the background that draws it, as the button has no window of its own) and the click's point in
// that window.
bool FindQuickFlightButton(alm::app::Application& app, HWND& button, POINT& at) {
  HWND main = ShownMainWindow(GetCurrentProcessId());
  if (!main) return false;
  const alm::gfx::PixelRect r = app.form1().quickfltPIC.pixelRect();
  at = POINT{r.left + r.width / 2, r.top + r.height / 2};
  ClientToScreen(main, &at);
  button = WindowFromPoint(at);
  return button && ScreenToClient(button, &at);
}

bool TimeQuickFlight(alm::app::Application& app, const Stopwatch& watch, ClickTimes& times) {
  HWND button = nullptr;
  POINT at{};
  if (!FindQuickFlightButton(app, button, at)) return false;
  ParkPointer();
  Idle(watch, kLookMillis);
  for (int open = 0; open < kOpensPerRun; ++open) {
    const double millis = TimeClick(watch, button, at);
    if (!app.alm4().isVisible()) return false;
    (open == 0 ? times.first : times.again.emplace_back()) = millis;
    app.alm4().hide();
    Settle(watch);
  }
  return true;
}

void TimeEmptyWindow(const Stopwatch& watch, ClickTimes& times) {
  EmptyWindowOnClick reference(GetModuleHandleA(nullptr));
  Settle(watch);
  const POINT at{50, 20};
  times.emptyFirst = TimeClick(watch, reference.button(), at);
  reference.hide();
  Settle(watch);
  for (int open = 1; open < kOpensPerRun; ++open) {
    times.emptyAgain.push_back(TimeClick(watch, reference.button(), at));
    reference.hide();
    Settle(watch);
  }
}

// The program started as WinMain starts it, in this process.
int ClickRun() {
  alm::win32::StartCommonControls();
  alm::win32::Win32Platform platform;
  alm::app::Application app(platform);
  if (!alm::win32::StartProgram(app)) return 1;
  const Stopwatch watch;
  ClickTimes times;
  bool timed = false;
  alm::win32::Guarded(0, [&] {
    timed = TimeQuickFlight(app, watch, times);
    return LRESULT{0};
  });
  TimeEmptyWindow(watch, times);
  std::printf("%s %.3f", timed ? "click" : "failed", times.first);
  for (double t : times.again) std::printf(" %.3f", t);
  std::printf(" empty %.3f", times.emptyFirst);
  for (double t : times.emptyAgain) std::printf(" %.3f", t);
  std::printf("\n");
  std::fflush(stdout);
  // The program's own exit, which puts the simulator's starting situation back.
  alm::simulator::ExitProgram(app);
}

// ---- The summary run ---------------------------------------------------------------------------

std::string OwnPath() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

// Runs this program with --click and gives what it printed.
std::string RunClickChild() {
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = writeEnd;
  si.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  std::string command = "\"";
  command += OwnPath();
  command += "\" ";
  command += kClickSwitch;
  PROCESS_INFORMATION pi{};
  const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(writeEnd);
  std::string out;
  if (started) {
    char buffer[512];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    WaitForSingleObject(pi.hProcess, kExitWaitMillis);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  CloseHandle(readEnd);
  return out;
}

struct ClickSeries {
  std::vector<double> first, again, emptyFirst, emptyAgain;
};

bool AddClickRun(const std::string& line, ClickSeries& series) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  if (word != "click") return false;
  double t = 0;
  in >> t;
  series.first.push_back(t);
  for (int i = 1; i < kOpensPerRun && in >> t; ++i) series.again.push_back(t);
  in >> word;
  in >> t;
  series.emptyFirst.push_back(t);
  for (int i = 1; i < kOpensPerRun && in >> t; ++i) series.emptyAgain.push_back(t);
  return true;
}

void ReportRatio(const char* what, const Timings& program, const Timings& reference, double goal) {
  std::printf("%-58s fastest %6.2fx  median %6.2fx  (goal %.1fx)\n", what, program.fastest / reference.fastest,
              program.median / reference.median, goal);
}

void ReportStartup(const Stopwatch& watch, int runs) {
  TimeStart(watch, kProgram);  // the first start may unpack the pictures
  std::vector<double> program;
  std::vector<double> empty;
  for (int run = 0; run < runs; ++run) {
    const double p = TimeStart(watch, kProgram);
    const double e = TimeStart(watch, kEmptyProgram);
    if (p < 0 || e < 0) {
      std::printf("start-up: %s did not show its main window\n", p < 0 ? kProgram : kEmptyProgram);
      return;
    }
    program.push_back(p);
    empty.push_back(e);
  }
  const Timings p = Summary(program);
  const Timings e = Summary(empty);
  Report("start-up to the main window painted, alm.exe", p);
  Report("start-up to the window painted, the empty window", e);
  ReportRatio("start-up, alm.exe to the empty window", p, e, kStartupGoal);
}

void ReportClicks(int runs) {
  ClickSeries series;
  for (int run = 0; run < runs; ++run) {
    const std::string line = RunClickChild();
    if (!AddClickRun(line, series)) {
      std::printf("the click run failed: %s\n", line.c_str());
      return;
    }
  }
  const Timings first = Summary(series.first);
  const Timings again = Summary(series.again);
  const Timings emptyFirst = Summary(series.emptyFirst);
  const Timings emptyAgain = Summary(series.emptyAgain);
  Report("click to painted, quick-flight window, first open", first);
  Report("click to painted, quick-flight window, opened again", again);
  Report("click to painted, empty window, created", emptyFirst);
  Report("click to painted, empty window, shown again", emptyAgain);
  ReportRatio("quick-flight first open to the empty window created", first, emptyFirst, kClickGoalRatio);
  ReportRatio("quick-flight opened again to the empty window shown again", again, emptyAgain, kClickGoalRatio);
  std::printf("goal: the quick-flight window painted within %.0f ms of the click\n", kClickGoalMillis);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == kClickSwitch) return ClickRun();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  const Stopwatch watch;
  ReportStartup(watch, runs);
  ReportClicks(runs);
  return 0;
}
