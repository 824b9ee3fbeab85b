// The program's entry: start-up from the first-run preparation to showing the main window.
#pragma once

namespace alm::app {

class Application;

// Runs start-up straight through and returns; from then on the program lives on window events.
void Main(Application& app);

}  // namespace alm::app
