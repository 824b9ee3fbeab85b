#include "scenarios/scenario_file.h"

#include <new>

#include "common/atomic_write.h"

#include "scenarios/scenarios_context.h"

namespace alm::scenarios {

std::string ScenarioPath(const ScenariosContext& program, const std::string& fileName) {
  return program.programPath("Scenarios\\" + fileName);
}

ScenarioRead ReadScenarioFile(ScenariosContext& program, const std::string& fileName) {
  ScenarioRead result;
  try {
    auto bytes = program.platform().readFile(ScenarioPath(program, fileName));
    if (!bytes) return result;
    LoadedScenario loaded{std::move(*bytes), {}};
    auto parts = SplitScenario(loaded.bytes);
    if (!parts) return result;
    loaded.parts = *parts;
    result.scenario = std::move(loaded);
    result.status = ScenarioReadStatus::Read;
  } catch (const std::bad_alloc&) {
    result.status = ScenarioReadStatus::OutOfMemory;
  }
  return result;
}

bool WriteBytes(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes) {
  return common::WriteFileAtomically(program.platform(), path, bytes);
}

}  // namespace alm::scenarios
