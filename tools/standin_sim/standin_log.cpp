#include "tools/standin_sim/standin_log.h"

#include <windows.h>

#include <cstdio>

namespace standin {

namespace {

std::string gLogPath;

std::string timestamp() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", now.wYear, now.wMonth,
                now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
  return text;
}

}  // namespace

void setLogPath(const std::string& path) { gLogPath = path; }

void logLine(const std::string& text) {
  // Opened and closed per line, so a test reading the log never waits for a flush.
  std::FILE* file = std::fopen(gLogPath.c_str(), "ab");
  if (!file) return;
  std::fprintf(file, "%s %s\r\n", timestamp().c_str(), text.c_str());
  std::fclose(file);
}

}  // namespace standin
