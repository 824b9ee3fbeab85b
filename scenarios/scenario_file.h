// Reading scenario files from the Scenarios folder beside the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/scenario_format.h"

namespace alm {
class Application;
}

namespace alm::scenarios {

enum class ScenarioReadStatus { Read, Unreadable, OutOfMemory };

// A scenario file's bytes and its parts, which point into those bytes.
struct LoadedScenario {
  std::vector<std::uint8_t> bytes;
  ScenarioParts parts;
};

struct ScenarioRead {
  ScenarioReadStatus status = ScenarioReadStatus::Unreadable;
  std::optional<LoadedScenario> scenario;
};

std::string ScenarioPath(const Application& app, const std::string& fileName);
// A missing file, one shorter than its header or with offsets out of order is unreadable.
ScenarioRead ReadScenarioFile(Application& app, const std::string& fileName);

bool WriteBytes(Application& app, const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace alm::scenarios
