// Win32Platform, the event loop and time: DoEvents over PeekMessage (keeping a window the program
// brought to the front there, win32_foreground.cpp), the long loops' yield, which asks for messages
// only once a slice of the performance counter has passed, a monotonic millisecond clock from the
// performance counter, and the immediate end of the program.
#include "platform/win32/win32_platform.h"

namespace alm::win32 {
namespace {
constexpr std::uint64_t kMillisPerSecond = 1000;
constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerMilli = 1000;
}

Win32Platform::Win32Platform() : host_(GetModuleHandleA(nullptr)) {
  QueryPerformanceFrequency(&state_.counterFrequency);
  const std::int64_t frequency = state_.counterFrequency.QuadPart;
  state_.yieldPace = platform::YieldPace(frequency > 0 ? frequency * platform::kYieldSliceMicros / kMicrosPerSecond
                                                       : platform::kYieldSliceMicros / kMicrosPerMilli);
}

Win32Platform::~Win32Platform() {
  if (state_.htmlHelp) FreeLibrary(state_.htmlHelp);
}

bool Win32Platform::pumpMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

void Win32Platform::doEvents() {
  if (!pumpMessages()) endProgram();
  keepForeground();
}

// Under Wine one PeekMessage costs tens of microseconds and the counter a system call, so a loop of
// many thousand steps must not pay for either on every step. A keystroke waits at most about one
// slice in the queue.
void Win32Platform::yieldToEvents() {
  if (!state_.yieldPace.queueDue([this] { return counterNow(); })) return;
  doEvents();
  state_.yieldPace.asked(counterNow());
}

std::int64_t Win32Platform::counterNow() {
  if (state_.counterFrequency.QuadPart <= 0) return static_cast<std::int64_t>(GetTickCount());
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

void Win32Platform::waitForEvents(unsigned timeoutMillis) {
  MSG message;
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, foregroundPollLimit(timeoutMillis), QS_ALLINPUT);
  }
  doEvents();
}

std::uint64_t Win32Platform::monotonicMillis() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  const auto ticks = static_cast<std::uint64_t>(now.QuadPart);
  const auto frequency = static_cast<std::uint64_t>(state_.counterFrequency.QuadPart);
  if (frequency == 0) return GetTickCount();
  // Whole seconds and the remainder apart, so the product never overflows.
  return ticks / frequency * kMillisPerSecond + ticks % frequency * kMillisPerSecond / frequency;
}

void Win32Platform::endProgram() { ExitProcess(0); }

}  // namespace alm::win32
