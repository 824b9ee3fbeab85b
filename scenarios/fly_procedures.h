// Flying the flight and weather chosen in the main window, or the selected scenario.
#pragma once

namespace alm::scenarios {

class ScenariosContext;

void FlySelection(ScenariosContext& program);
void FlyScenario(ScenariosContext& program);

}  // namespace alm::scenarios
