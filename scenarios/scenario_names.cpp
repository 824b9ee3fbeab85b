#include "scenarios/scenario_names.h"

#include <string>

#include "common/text_rules.h"

namespace alm::scenarios {
namespace {

constexpr std::string_view kForbidden = "\\/:*?\"<>|";
constexpr const char* kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr const char* kNumberedDevices[] = {"COM", "LPT"};
// Windows counts the superscript one, two and three of the ANSI code page (Windows-1252) as digits of
// a device name, beside 0 to 9.
constexpr std::string_view kDeviceDigits = "0123456789\xB9\xB2\xB3";
constexpr std::size_t kNumberedDeviceLength = 4;

// Windows takes the part of a file name before its first full stop, less the blanks at its end, for
// the device it may name: "NUL.scn", "com1.txt.scn" and "CON .x.scn" all name a device.
std::string DevicePart(std::string_view fileName) {
  std::string_view stem = fileName.substr(0, fileName.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return common::ToUpper(stem);
}

bool IsDeviceName(std::string_view fileName) {
  const std::string part = DevicePart(fileName);
  for (const char* device : kDevices) {
    if (part == device) return true;
  }
  if (part.size() != kNumberedDeviceLength || kDeviceDigits.find(part.back()) == std::string_view::npos) return false;
  for (const char* device : kNumberedDevices) {
    if (part.compare(0, kNumberedDeviceLength - 1, device) == 0) return true;
  }
  return false;
}

}  // namespace

bool IsValidScenarioName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos) return false;
  }
  // The name is saved with ".scn" behind it, so a full stop or blank at its end is no end of the file
  // name, and Windows keeps it.
  return !IsDeviceName(std::string(name) + ".scn");
}

}  // namespace alm::scenarios
