// Shows a scenario's description and picture in the main window.
#pragma once

#include <string>

namespace alm {
class Application;
}

namespace alm::scenarios {

inline constexpr std::size_t kPreviewDescriptionLimit = 999;

// fileName: the scenario's file in Scenarios, with its extension. A file that cannot be read shows
// nothing; a picture that does not load leaves the previous one.
void ShowScenarioPreview(Application& app, const std::string& fileName);

}  // namespace alm::scenarios
