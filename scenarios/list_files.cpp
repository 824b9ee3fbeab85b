#include "scenarios/list_files.h"

#include "app/application.h"
#include "scenarios/list_chooser.h"

namespace alm::scenarios {
namespace {

void ListPilotsFiles(Application& app, const std::string& pattern) {
  ui::ListBox& list = app.form2().List1;
  for (const platform::FolderEntry& e : app.platform().listFolder(app.simulator.simFolder + pattern)) {
    if (!e.isFolder && !e.isHidden && !e.isSystem) list.addItem(e.name);
  }
}

}  // namespace

void ListFlightFiles(Application& app, const std::string& pattern) { ListPilotsFiles(app, pattern); }
void ListWeatherFiles(Application& app, const std::string& pattern) { ListPilotsFiles(app, pattern); }

}  // namespace alm::scenarios
