// The product window: Flight Simulator 2000 or Combat Flight Simulator 2, asked when sim.cfg is missing.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace alm::app {

class Application;

// Form4: the product window.
class Form4 : public ui::Form {
 public:
  explicit Form4(Application& app);

  ui::Label& Label1;
  ui::OptionButton& Option1;
  ui::OptionButton& Option2;
  ui::CommandButton& Command1;

 private:
  void clickOk();

  Application& app_;
};

}  // namespace alm::app
