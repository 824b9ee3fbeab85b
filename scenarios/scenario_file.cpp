#include "scenarios/scenario_file.h"

#include <new>

#include "app/application.h"

namespace alm::scenarios {

std::string ScenarioPath(const Application& app, const std::string& fileName) {
  return app.programPath("Scenarios\\" + fileName);
}

ScenarioRead ReadScenarioFile(Application& app, const std::string& fileName) {
  ScenarioRead result;
  try {
    auto bytes = app.platform().readFile(ScenarioPath(app, fileName));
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

bool WriteBytes(Application& app, const std::string& path, std::span<const std::uint8_t> bytes) {
  return app.platform().writeFile(path, bytes);
}

}  // namespace alm::scenarios
