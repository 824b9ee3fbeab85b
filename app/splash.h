// The splash window with the program's version, shown for the rest of start-up.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture_box.h"

namespace alm::app {

class Application;

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 1;
inline constexpr int kVersionRevision = 2;

class Splash : public ui::Form {
 public:
  explicit Splash(Application& app);

  ui::PictureBox& Picture1;
  ui::Label& Label1;

 private:
  Application& app_;
};

}  // namespace alm::app
