// The message box that reports an exception stopped at the dispatch boundary.
#include "platform/win32/win32_guard.h"

#include <string>

namespace alm::win32 {

void ReportEscapedException(const char* what) {
  const std::string text = std::string("An unexpected error occurred:\n\n") + what;
  MessageBoxA(nullptr, text.c_str(), "Aerolume 2000", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace alm::win32
