#include "scenarios/scenario_preview.h"

#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_files.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenarios_context.h"

namespace alm::scenarios {

void ShowScenarioPreview(ScenariosContext& program, Form1& main, const std::string& fileName) {
  ScenarioRead read = ReadScenarioFile(program, fileName);
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    common::ShowMessage(program, common::MessageKind::Warning, common::kMessageOutOfMemory);
    return;
  }
  if (!read.scenario) return;
  const ScenarioParts& parts = read.scenario->parts;
  const auto description = parts.description.first(std::min(parts.description.size(), kPreviewDescriptionLimit));
  const std::string picturePath = program.programPath("Images\\temp.bmp");
  if (!WriteBytes(program, picturePath, parts.picture)) return;
  program.mainWindow.scenarioDescription.assign(description.begin(), description.end());
  main.showScenarioDescription();
  if (common::LoadPictureIntoBox(program.platform(), main.scnpicPIC, picturePath)) main.scnpicPIC.refresh();
}

}  // namespace alm::scenarios
