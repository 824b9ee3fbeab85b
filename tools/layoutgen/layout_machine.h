// A headless machine on a temporary folder with the program built on it at 96 dots per inch, the
// resolution of the windows' design, for reading the windows' geometry as the program lays it out.
#pragma once

#include <filesystem>
#include <vector>

#include "app/application.h"
#include "platform/headless/headless_platform.h"
#include "ui/form.h"

namespace alm::layoutgen {

class LayoutMachine {
 public:
  LayoutMachine();
  ~LayoutMachine();
  LayoutMachine(const LayoutMachine&) = delete;
  LayoutMachine& operator=(const LayoutMachine&) = delete;

  app::Application& app() { return app_; }
  // Every window of the program, loaded, in a fixed order.
  std::vector<const ui::Form*> windows();

 private:
  // The folder comes first: the platform lives on it, and goes before it is removed.
  struct Folder {
    Folder();
    ~Folder();
    std::filesystem::path path;
  };
  Folder folder_;
  headless::HeadlessPlatform platform_;
  app::Application app_;
};

}  // namespace alm::layoutgen
