// Reading scenario files from the Scenarios folder beside the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/scenario_format.h"

namespace alm::scenarios {

class ScenariosContext;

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

std::string ScenarioPath(const ScenariosContext& program, const std::string& fileName);
// A missing file, one shorter than its header or with offsets out of order is unreadable.
ScenarioRead ReadScenarioFile(ScenariosContext& program, const std::string& fileName);

// Writes the whole file in one replace: a full disk or a crash leaves the old file or the new one.
bool WriteBytes(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace alm::scenarios
