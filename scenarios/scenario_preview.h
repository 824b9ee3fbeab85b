// Shows a scenario's description and picture in the main window.
#pragma once

#include <string>

namespace alm::scenarios {

class Form1;
class ScenariosContext;

inline constexpr std::size_t kPreviewDescriptionLimit = 999;

// fileName: the scenario's file in Scenarios, with its extension. Its description becomes the main
// window's scenarioDescription. A file that cannot be read shows nothing; a picture that does not
// load leaves the previous one.
void ShowScenarioPreview(ScenariosContext& program, Form1& main, const std::string& fileName);

}  // namespace alm::scenarios
