#include "scenarios/scenario_names.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/text_rules.h"

namespace alm::scenarios {
namespace {

constexpr std::string_view kForbidden = "\\/:*?\"<>|";
constexpr const char* kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
constexpr const char* kNumberedDevices[] = {"COM", "LPT"};

bool IsDeviceName(std::string_view name) {
  // "NUL.scn" and "com1.txt" name the device too.
  const std::string stem = common::ToUpper(name.substr(0, name.find('.')));
  for (const char* device : kDevices) {
    if (stem == device) return true;
  }
  for (const char* device : kNumberedDevices) {
    if (stem.size() == 4 && stem.compare(0, 3, device) == 0 && stem[3] >= '1' && stem[3] <= '9') return true;
  }
  return false;
}

}  // namespace

bool IsValidScenarioName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (static_cast<unsigned char>(c) < 32 || kForbidden.find(c) != std::string_view::npos) return false;
  }
  if (name.back() == ' ' || name.back() == '.') return false;
  return !IsDeviceName(name);
}

}  // namespace alm::scenarios
