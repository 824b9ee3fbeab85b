#include "app/application.h"

#include "app/first_run.h"
#include "app/product_window.h"
#include "app/splash.h"
#include "common/message_window.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "simulator/settings_window.h"

namespace alm {

Application::Application(platform::Platform& platform)
    : platform_(platform),
      ui_(platform.host(), platform.screenDpiX()),
      programFolder_(platform.programFolder()),
      buttons(programFolder_),
      form1_(*this),
      form2_(*this),
      form3_(*this),
      form4_(*this),
      splash_(*this),
      tempDisplay_(*this),
      form5_(*this),
      form6_(*this) {}

Application::~Application() = default;

std::string Application::programPath(std::string_view relative) const {
  return programFolder_ + "\\" + std::string(relative);
}

std::string Application::settingsFile() const { return programPath("Aerolume.cfg"); }

scenarios::Form1& Application::form1() { return form1_.get(); }
bool Application::form1Loaded() const { return form1_.loaded(); }

core::Form6& Application::form6() { return form6_.get(); }

scenarios::Form2& Application::form2() { return form2_.get(); }
scenarios::Form3& Application::form3() { return form3_.get(); }
bool Application::form3Loaded() const { return form3_.loaded(); }
void Application::unloadForm3() { form3_.unload(); }
core::Form4& Application::form4() { return form4_.get(); }
void Application::unloadForm4() { form4_.unload(); }
core::Splash& Application::splash() { return splash_.get(); }
core::TempDisplay& Application::tempDisplay() { return tempDisplay_.get(); }
void Application::unloadTempDisplay() { tempDisplay_.unload(); }
core::Form5& Application::form5() { return form5_.get(); }

void Application::showSimFolderInSettings() {
  core::Form5& settings = form5();
  settings.dirLABEL.setCaption(simulator.simFolder);
  settings.dirLABEL.refresh();
}

void Application::repaintSplash() {
  if (splash_.loaded()) splash_.get().Picture1.refresh();
}

void Application::showQuickFlightAircraft(const std::string&) {}
void Application::deliverToScenarioEditor(const std::string& mode, const std::string& line) {
  if (mode == "Flight-Scn") form3().deliverFlight(line);
  if (mode == "Weather-Scn") form3().deliverWeather(line);
}
void Application::paintQuickFlightButtons() {}
void Application::showQuickFlight() {}

void Application::unloadWindowsForExit() {
  form1_.unload();
  form2_.unload();
  form3_.unload();
  form5_.unload();
}

}  // namespace alm
