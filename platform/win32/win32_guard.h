// The dispatch boundary: a C++ exception that escapes a handler is reported in a message box and
// the program goes on, instead of unwinding through the system's frames and ending silently.
#pragma once

#include <windows.h>

#include <exception>

namespace alm::win32 {

void ReportEscapedException(const char* what);

template <class Handler>
LRESULT Guarded(LRESULT fallback, Handler&& handler) noexcept {
  try {
    return handler();
  } catch (const std::exception& e) {
    ReportEscapedException(e.what());
  } catch (...) {
    ReportEscapedException("unknown error");
  }
  return fallback;
}

}  // namespace alm::win32
