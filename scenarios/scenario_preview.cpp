#include "scenarios/scenario_preview.h"

#include "app/application.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "common/picture_files.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_file.h"

namespace alm::scenarios {

void ShowScenarioPreview(Application& app, const std::string& fileName) {
  ScenarioRead read = ReadScenarioFile(app, fileName);
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    core::ShowMessage(app, core::kMessageWarning, 6);
    return;
  }
  if (!read.scenario) return;
  const ScenarioParts& parts = read.scenario->parts;
  const auto description = parts.description.first(std::min(parts.description.size(), kPreviewDescriptionLimit));
  const std::string picturePath = app.programPath("Images\\temp.bmp");
  if (!WriteBytes(app, picturePath, parts.picture)) return;
  Form1& main = app.form1();
  main.scninfoLABEL.setCaption(std::string(description.begin(), description.end()));
  if (core::LoadPictureIntoBox(app.platform(), main.scnpicPIC, picturePath)) main.scnpicPIC.refresh();
}

}  // namespace alm::scenarios
