// The airport search on the Win32 host: the quick-flight window shown with its native controls, and
// a keystroke's whole scan of the shipped airport table timed with the real yield, beside the bare
// test of the same keys and a scan that asks the queue before every airport. A keystroke is timed
// with its list sent to the native control and the window painted, for a text of few matches and
// for one letter, which matches thousands. Goal: under 10 ms a keystroke under Wine, one letter
// included.
//
// Run from a program folder that holds Data\ALM_APT.bin (bench/win32/run.sh does this under Wine):
//   airport_search_win32_bench.exe [program folder]
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "bench/win32/win32_bench_timing.h"
#include "platform/win32/program_start.h"
#include "platform/win32/win32_platform.h"
#include "quickflight/base/airport_keys.h"
#include "quickflight/search/airport_search.h"
#include "quickflight/base/database_loader.h"
#include "quickflight/window/quick_flight_window.h"

namespace {

namespace qf = alm::quickflight;
using alm::bench::Report;
using alm::bench::Stopwatch;
using alm::bench::Time;

constexpr char kTypedText[] = "ken";
constexpr const char* kKeystrokeTexts[] = {"kennedy", "k"};
constexpr int kRuns = 30;
constexpr unsigned kSettleMillis = 300;
constexpr int kYieldCalls = 1000000;
constexpr int kQueueCalls = 2000;

void Settle(alm::win32::Win32Platform& platform) {
  const std::uint64_t until = platform.monotonicMillis() + kSettleMillis;
  while (platform.monotonicMillis() < until) platform.waitForEvents(kSettleMillis);
}

}  // namespace

int main(int argc, char** argv) {
  alm::win32::StartCommonControls();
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
  const Stopwatch watch;
  const auto pump = [&platform] { platform.doEvents(); };
  for (const char* text : kKeystrokeTexts) {
    window.AptTEXT.setText(text);
    Settle(platform);
    char what[96];
    std::snprintf(what, sizeof what, "keystroke \"%s\", %d matches, list and paint", text, window.aptCOMBO.listCount());
    Report(what, Time(watch, kRuns, [&] {
      qf::SearchAirports(app, window);
      platform.doEvents();
    }, pump));
  }
  window.AptTEXT.setText(kTypedText);
  Settle(platform);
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
