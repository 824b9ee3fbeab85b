#include "app/application.h"

#include "app/first_run.h"
#include "app/product_window.h"
#include "app/splash.h"
#include "common/message_window.h"
#include "quickflight/base/database_loader.h"
#include "quickflight/window/aircraft_choice.h"
#include "quickflight/window/quick_flight_settings.h"
#include "quickflight/window/quick_flight_window.h"
#include "quickflight/window/readiness.h"
#include "scenarios/list_chooser.h"
#include "scenarios/main_window.h"
#include "scenarios/scenario_editor.h"
#include "simulator/locate_simulator.h"
#include "simulator/settings_window.h"

namespace alm::app {

Application::Application(platform::Platform& platform)
    : QuickFlightContext(platform),
      form1_(*this),
      form2_(*this),
      form3_(*this),
      alm4_(*this),
      form4_(*this),
      splash_(*this),
      tempDisplay_(*this),
      form5_(*this),
      form6_(*this) {
  messages.chosenStation = [this] { return mapVors.selectedIdent(); };
}

Application::~Application() = default;

scenarios::Form1& Application::form1() { return form1_.get(); }
bool Application::form1Loaded() const { return form1_.loaded(); }
scenarios::Form2& Application::form2() { return form2_.get(); }
scenarios::Form3& Application::form3() { return form3_.get(); }
bool Application::form3Loaded() const { return form3_.loaded(); }
void Application::unloadForm3() { form3_.unload(); }
quickflight::Alm4& Application::alm4() {
  if (!alm4_.loaded()) readQuickFlightData();
  return alm4_.get();
}
bool Application::alm4Loaded() const { return alm4_.loaded(); }
Form4& Application::form4() { return form4_.get(); }
void Application::unloadForm4() { form4_.unload(); }
Splash& Application::splash() { return splash_.get(); }
TempDisplay& Application::tempDisplay() { return tempDisplay_.get(); }
void Application::unloadTempDisplay() { tempDisplay_.unload(); }
simulator::Form5& Application::form5() { return form5_.get(); }
common::Form6& Application::form6() { return form6_.get(); }

void Application::readQuickFlightData() {
  if (quickFlight.dataRead) return;
  quickFlight.dataRead = true;
  quickflight::LoadQuickFlightSettings(*this);
  quickflight::LoadAirportDatabase(platform(), programFolder(), databases);
  quickflight::LoadVorDatabase(platform(), programFolder(), databases);
}

bool Application::answerFolderQuestion() { return simulator::AnswerFolderQuestion(*this); }

void Application::repaintSplash() {
  if (splash_.loaded()) splash_.get().Picture1.refresh();
}

void Application::unloadWindowsForExit() {
  form1_.unload();
  form2_.unload();
  form3_.unload();
  alm4_.unload();
  form5_.unload();
}

// Modeless, owned by the main window, centred on it when first shown.
void Application::showQuickFlight() { alm4().show(&form1()); }

void Application::deliverQuickFlightAircraft(const std::string& title) {
  if (alm4_.loaded()) {
    quickflight::DeliverAircraft(*this, alm4_.get(), title);
  } else {
    quickFlight.quickFlightAircraft = title;
  }
}

// A painter runs only while its window is loaded.
void Application::markQuickFlightAircraftChosen() {
  constexpr quickflight::ReadinessFlag kAircraft = &quickflight::ReadinessFlags::aircraft;
  if (alm4_.loaded()) {
    quickflight::ApplyReadinessRule(*this, alm4_.get(), kAircraft);
  } else {
    quickflight::SetReadinessFlag(*this, kAircraft);
  }
}

}  // namespace alm::app
