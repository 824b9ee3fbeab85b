// layoutgen: writes the geometry of the program's windows at 96 dots per inch and the constants
// the scripts share with the program, for the scripts and the end-to-end tests (layout_records.h).
// The windows are built and loaded on a headless machine, so the file holds what the program lays
// out from its own design tables.
//
// Usage: layoutgen OUTPUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "app/first_run.h"
#include "tools/layoutgen/layout_machine.h"
#include "tools/layoutgen/layout_records.h"

namespace {

constexpr int kExpectedArguments = 2;

// The points where the end-to-end tests reach a window's background alone: a move there restores
// the window's buttons, a press there drags the window.
struct WindowSpot {
  const char* form;
  alm::layoutgen::BackgroundSpot spot;
};
constexpr WindowSpot kSpots[] = {
    {"Form1", {"alm1BG", 20, 20}},
    {"Form5", {"SettingsBG", 10, 70}},
    {"Form6", {"Msg_BG", 20, 130}},
    {"alm4", {"BgPIC", 494, 60}},  // between the altitude bar and the dials
};

constexpr char kHeader[] =
    "# The program's windows at 96 dots per inch and the constants the scripts share with it, made by\n"
    "# the build (tools/layoutgen) from the windows as the program lays them out. Records:\n"
    "#   window FORM WIDTH HEIGHT CAPTION          the client area in pixels; the caption is the rest\n"
    "#   control FORM NAME LEFT TOP WIDTH HEIGHT   a control's rectangle in pixels of the client area\n"
    "#                                             (a NoBorder's strips as NAME.STRIP)\n"
    "#   spot FORM X Y                             a point of the background that no control covers\n"
    "#   constant NAME VALUE                       the value is the rest, \\r, \\n and \\\\ escaped\n";

void WriteLayout(std::ostream& out) {
  out << kHeader;
  alm::layoutgen::LayoutMachine machine;
  for (const alm::ui::Form* form : machine.windows()) {
    for (const std::string& record : alm::layoutgen::WindowRecords(*form)) out << record << '\n';
    for (const WindowSpot& s : kSpots) {
      if (form->name() == s.form) out << alm::layoutgen::SpotRecord(*form, s.spot) << '\n';
    }
  }
  out << alm::layoutgen::ConstantRecord("package_minimum_length", std::to_string(alm::app::kPackageMinimumLength))
      << '\n';
  out << alm::layoutgen::ConstantRecord("package_marker", alm::app::kPackageMarkerText) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != kExpectedArguments) {
    std::cerr << "usage: layoutgen OUTPUT\n";
    return 2;
  }
  const std::filesystem::path file = argv[1];
  const std::filesystem::path fresh = file.string() + ".new";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  {
    std::ofstream out(fresh, std::ios::trunc);
    WriteLayout(out);
    if (!out.flush()) {
      std::cerr << "layoutgen: cannot write " << fresh.string() << "\n";
      return 1;
    }
  }
  // A build cut off half way leaves the last whole file, never half of one.
  std::filesystem::rename(fresh, file, error);
  if (error) {
    std::cerr << "layoutgen: cannot write " << file.string() << ": " << error.message() << "\n";
    return 1;
  }
  return 0;
}
