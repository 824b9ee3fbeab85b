// What the Win32 timing programs share: the performance counter as a stopwatch, and the fastest,
// median and slowest of a series of runs printed on one line.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace alm::bench {

class Stopwatch {
 public:
  Stopwatch() { QueryPerformanceFrequency(&frequency_); }
  double nowMillis() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency_.QuadPart);
  }
  double millisOf(const std::function<void()>& work) const {
    const double start = nowMillis();
    work();
    return nowMillis() - start;
  }

 private:
  LARGE_INTEGER frequency_{};
};

struct Timings {
  double fastest = 0;
  double median = 0;
  double slowest = 0;
};

inline Timings Summary(std::vector<double> millis) {
  if (millis.empty()) return {};
  std::sort(millis.begin(), millis.end());
  return {millis.front(), millis[millis.size() / 2], millis.back()};
}

inline Timings Time(const Stopwatch& watch, int runs, const std::function<void()>& work,
                    const std::function<void()>& between) {
  std::vector<double> millis;
  for (int i = 0; i < runs; ++i) {
    millis.push_back(watch.millisOf(work));
    between();
  }
  return Summary(std::move(millis));
}

inline void Report(const char* what, const Timings& t) {
  std::printf("%-58s fastest %8.3f ms  median %8.3f ms  slowest %8.3f ms\n", what, t.fastest, t.median, t.slowest);
}

}  // namespace alm::bench
