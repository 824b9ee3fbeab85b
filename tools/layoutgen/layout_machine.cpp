#include "tools/layoutgen/layout_machine.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/first_run.h"
#include "app/product_window.h"
#include "app/splash.h"
#include "common/message_window.h"
#include "quickflight/window/quick_flight_window.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "simulator/settings_window.h"

namespace alm::layoutgen {

LayoutMachine::Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "alm-layout-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

LayoutMachine::Folder::~Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

LayoutMachine::LayoutMachine() : platform_(folder_.path), app_(platform_) { platform_.attachUi(app_.ui()); }

LayoutMachine::~LayoutMachine() { platform_.detachUi(); }

std::vector<const ui::Form*> LayoutMachine::windows() {
  return {&app_.form1(), &app_.form2(), &app_.form3(),  &app_.form4(),       &app_.form5(),
          &app_.form6(), &app_.splash(), &app_.tempDisplay(), &app_.alm4()};
}

}  // namespace alm::layoutgen
