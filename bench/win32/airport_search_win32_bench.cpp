// The airport search on the Win32 host: the quick-flight window shown with its native controls, and
// a keystroke's whole scan of the shipped airport table timed with the real yield, beside the bare
// test of the same keys and a scan that asks the queue before every airport. Goal: well under 20 ms
// a keystroke under Wine.
//
// Run from a program folder that holds Data\ALM_APT.bin (bench/win32/run.sh does this under Wine):
//   airport_search_win32_bench.exe [program folder]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/application.h"
#include "platform/win32/win32_platform.h"
#include "quickflight/base/airport_keys.h"
#include "quickflight/search/airport_search.h"
#include "quickflight/base/database_loader.h"
#include "quickflight/window/quick_flight_window.h"

namespace {

namespace qf = alm::quickflight;

constexpr char kTypedText[] = "ken";
constexpr int kRuns = 30;
constexpr unsigned kSettleMillis = 300;
constexpr int kYieldCalls = 1000000;
constexpr int kQueueCalls = 2000;

class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceFrequency(&frequency_); }
  double millisOf(const std::function<void()>& work) const {
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency_.QuadPart);
  }

 private:
  LARGE_INTEGER frequency_{};
};

struct Timings {
  double fastest = 0;
  double median = 0;
  double slowest = 0;
};

Timings Time(const Stopwatch& watch, int runs, const std::function<void()>& work, const std::function<void()>& between) {
  std::vector<double> millis;
  for (int i = 0; i < runs; ++i) {
    millis.push_back(watch.millisOf(work));
    between();
  }
  std::sort(millis.begin(), millis.end());
  return {millis.front(), millis[millis.size() / 2], millis.back()};
}

void Report(const char* what, const Timings& t) {
  std::printf("%-58s fastest %8.3f ms  median %8.3f ms  slowest %8.3f ms\n", what, t.fastest, t.median, t.slowest);
}

void Settle(alm::win32::Win32Platform& platform) {
  const std::uint64_t until = platform.monotonicMillis() + kSettleMillis;
  while (platform.monotonicMillis() < until) platform.waitForEvents(kSettleMillis);
}

}  // namespace

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX init{};
  init.dwSize = sizeof(init);
  init.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&init);

  alm::win32::Win32Platform platform;
  alm::app::Application app(platform);
  const std::string folder = argc > 1 ? argv[1] : platform.programFolder();
  qf::LoadAirportDatabase(platform, folder, app.databases);
  const std::int32_t airports = app.databases.airportLast + 1;
  if (airports <= 0) {
    std::printf("no airport database in %s\\Data\n", folder.c_str());
    return 1;
  }
  qf::Alm4& window = app.alm4();
  window.show();
  Settle(platform);
  window.AptTEXT.setText(kTypedText);
  Settle(platform);

  const Stopwatch watch;
  const auto pump = [&platform] { platform.doEvents(); };
  std::printf("%d airports, \"%s\": %d matches\n", airports, kTypedText, window.aptCOMBO.listCount());

  Report("search scan with its yields (SearchAirports)", Time(watch, kRuns, [&] { qf::SearchAirports(app, window); }, pump));

  std::vector<std::string> keys;
  for (std::int32_t i = 0; i < airports; ++i) keys.push_back(qf::DisplayKeyOf(app.databases.airportTable[static_cast<std::size_t>(i)]));
  const qf::KeySearch search(kTypedText);
  volatile int found = 0;
  Report("bare substring test of the same keys", Time(watch, kRuns, [&] {
    int matches = 0;
    for (const std::string& key : keys) matches += search.foundIn(key) ? 1 : 0;
    found = matches;
  }, [] {}));

  Report("the same test with the yield before every airport", Time(watch, kRuns, [&] {
    int matches = 0;
    for (std::int32_t i = 0; i < airports; ++i) {
      platform.yieldToEvents();
      matches += search.foundIn(app.databases.airportTable[static_cast<std::size_t>(i)]) ? 1 : 0;
    }
    found = matches;
  }, [] {}));

  Report("the same test asking the queue before every airport", Time(watch, 1, [&] {
    int matches = 0;
    for (std::int32_t i = 0; i < airports; ++i) {
      platform.doEvents();
      matches += search.foundIn(app.databases.airportTable[static_cast<std::size_t>(i)]) ? 1 : 0;
    }
    found = matches;
  }, [] {}));

  const double yieldMillis = watch.millisOf([&] {
    for (int i = 0; i < kYieldCalls; ++i) platform.yieldToEvents();
  });
  const double queueMillis = watch.millisOf([&] {
    for (int i = 0; i < kQueueCalls; ++i) platform.doEvents();
  });
  std::printf("one yieldToEvents %.1f ns, one doEvents (PeekMessage) %.1f us\n", yieldMillis * 1e6 / kYieldCalls,
              queueMillis * 1e3 / kQueueCalls);

  window.hide();
  platform.win32Host().destroyAll();
  return 0;
}
