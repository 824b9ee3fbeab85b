#include "scenarios/list_files.h"

#include "scenarios/scenarios_context.h"
#include "ui/list_order.h"

namespace alm::scenarios {
namespace {

void ListPilotsFiles(ScenariosContext& program, const std::string& pattern) {
  std::vector<std::string>& lines = program.chooser.lines;
  for (const platform::FolderEntry& e : program.platform().listFolder(program.simulator.simFolder + pattern)) {
    if (!e.isFolder && !e.isHidden && !e.isSystem) lines.push_back(e.name);
  }
  ui::SortAsList(lines);
}

}  // namespace

void ListFlightFiles(ScenariosContext& program, const std::string& pattern) { ListPilotsFiles(program, pattern); }
void ListWeatherFiles(ScenariosContext& program, const std::string& pattern) { ListPilotsFiles(program, pattern); }

}  // namespace alm::scenarios
