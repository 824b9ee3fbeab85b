// Flying the flight and weather chosen in the main window, or the selected scenario.
#pragma once

namespace alm {
class Application;
}

namespace alm::scenarios {

void FlySelection(Application& app);
void FlyScenario(Application& app);

}  // namespace alm::scenarios
