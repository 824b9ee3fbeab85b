// Win32Platform, the world outside the program: HKEY_LOCAL_MACHINE texts, starting programs
// (ShellExecuteA "Open", CreateProcessA hidden) and finding and restoring other programs' windows.
// Bringing them to the front and typing into them is in win32_foreground.cpp.
#include <windows.h>
// After windows.h, which they build on.
#include <shellapi.h>

#include "platform/win32/win32_platform.h"

namespace alm::win32 {
namespace {

// ShellExecuteA reports success with a value above 32.
constexpr INT_PTR kShellExecuteFailureLimit = 32;

const char* OrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

HWND ToHwnd(platform::WindowHandle window) { return reinterpret_cast<HWND>(window); }

std::optional<std::string> QueryText(HKEY key, const std::string& value) {
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key, value.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_SZ) return std::nullopt;
  std::string text(size, '\0');
  if (size > 0 && RegQueryValueExA(key, value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()),
                                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  text.resize(size);
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

}  // namespace

// The simulators' installers are 32-bit programs and write the 32-bit view of the registry; the
// program reads that view also where it is built for 64 bits (32-bit Windows ignores the flag).
std::optional<std::string> Win32Platform::readMachineRegistryText(const std::string& key,
                                                                  const std::string& value) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::optional<std::string> text = QueryText(opened, value);
  RegCloseKey(opened);
  return text;
}

bool Win32Platform::shellOpen(const std::string& file, const std::string& parameters,
                              const std::string& workingFolder) {
  HINSTANCE result = ShellExecuteA(GetDesktopWindow(), "Open", file.c_str(), OrNull(parameters),
                                   OrNull(workingFolder), SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > kShellExecuteFailureLimit;
}

bool Win32Platform::startHidden(const std::string& program, const std::string& argument) {
  std::string commandLine = "\"" + program + "\" " + argument;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

platform::WindowHandle Win32Platform::findWindowByClass(const std::string& className) {
  return reinterpret_cast<platform::WindowHandle>(FindWindowA(className.c_str(), nullptr));
}

void Win32Platform::restoreWindow(platform::WindowHandle window) { ShowWindow(ToHwnd(window), SW_RESTORE); }

}  // namespace alm::win32
