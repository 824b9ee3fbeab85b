#include "scenarios/list_files.h"

#include "scenarios/list_chooser.h"
#include "scenarios/scenarios_context.h"

namespace alm::scenarios {
namespace {

void ListPilotsFiles(ScenariosContext& program, const std::string& pattern) {
  ui::ListBox& list = program.form2().List1;
  for (const platform::FolderEntry& e : program.platform().listFolder(program.simulator.simFolder + pattern)) {
    if (!e.isFolder && !e.isHidden && !e.isSystem) list.addItem(e.name);
  }
}

}  // namespace

void ListFlightFiles(ScenariosContext& program, const std::string& pattern) { ListPilotsFiles(program, pattern); }
void ListWeatherFiles(ScenariosContext& program, const std::string& pattern) { ListPilotsFiles(program, pattern); }

}  // namespace alm::scenarios
