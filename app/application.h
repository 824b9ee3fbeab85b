// The program's one application object, its composition root: it runs on one platform, gathers the
// state of every floor (through the contexts it implements) and owns every window, so that it alone
// knows them all. A test starts as many fresh ones as it likes.
#pragma once

#include <string>

#include "quickflight/window/quick_flight_context.h"
#include "ui/ui_context.h"

namespace alm::common {
class Form6;
}
namespace alm::simulator {
class Form5;
}
namespace alm::scenarios {
class Form1;
class Form2;
class Form3;
}
namespace alm::quickflight {
class Alm4;
}

namespace alm::app {

class Form4;
class Splash;
class TempDisplay;

class Application final : public quickflight::QuickFlightContext {
 public:
  explicit Application(platform::Platform& platform);
  ~Application() override;

  // Windows. Touching an unloaded window loads it.
  scenarios::Form1& form1() override;
  bool form1Loaded() const override;
  scenarios::Form2& form2() override;
  scenarios::Form3& form3() override;
  bool form3Loaded() const;
  void unloadForm3() override;
  // The quick flight's saved choices and databases are read before its window first loads.
  quickflight::Alm4& alm4();
  bool alm4Loaded() const;
  void readQuickFlightData();
  Form4& form4();
  void unloadForm4();
  Splash& splash();
  TempDisplay& tempDisplay();
  void unloadTempDisplay();
  simulator::Form5& form5() override;
  common::Form6& form6() override;

  // The calls that cross floors, answered by the floor that owns what they touch.
  bool answerFolderQuestion() override;
  void repaintSplash() override;
  void unloadWindowsForExit() override;
  void showQuickFlight() override;
  void deliverQuickFlightAircraft(const std::string& title) override;
  void markQuickFlightAircraftChosen() override;

 private:
  ui::FormSlot<scenarios::Form1, Application> form1_;
  ui::FormSlot<scenarios::Form2, Application> form2_;
  ui::FormSlot<scenarios::Form3, Application> form3_;
  ui::FormSlot<quickflight::Alm4, Application> alm4_;
  ui::FormSlot<Form4, Application> form4_;
  ui::FormSlot<Splash, Application> splash_;
  ui::FormSlot<TempDisplay, Application> tempDisplay_;
  ui::FormSlot<simulator::Form5, Application> form5_;
  ui::FormSlot<common::Form6, Application> form6_;
};

}  // namespace alm::app
