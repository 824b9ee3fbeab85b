// The program's entry: start-up from the first-run preparation to showing the main window.
#pragma once

namespace alm {
class Application;
}

namespace alm::core {

// Runs start-up straight through and returns; from then on the program lives on window events.
void Main(Application& app);

}  // namespace alm::core
