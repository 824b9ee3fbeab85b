// Mouse moves arrive many times a second and each runs a whole family's painter: a run that changes
// nothing must stay in microseconds and read no file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "app/main.h"
#include "bench/bench_machine.h"
#include "common/picture_buttons.h"
#include "gfx/bmp_writer.h"
#include "platform/headless/headless_platform.h"
#include "scenarios/main_window.h"
#include "scenarios/main_window_buttons.h"

namespace {

using alm::bench::kProgramFolder;

// The program started on a headless machine with every button picture in Images, the main window up.
class StartedProgram {
 public:
  StartedProgram() : root_(alm::bench::FreshBenchRoot()), platform_(root_) {
    auto& files = platform_.files();
    platform_.setProgramFolder(kProgramFolder);
    alm::bench::PutInstalledProgramAndSimulator(files);
    putButtonPictures();
    app_ = std::make_unique<alm::app::Application>(platform_);
    platform_.attachUi(app_->ui());
    alm::app::Application& a = *app_;
    if (!platform_.runEvent([&a] { alm::app::Main(a); })) throw std::runtime_error("start-up ended the program");
  }
  ~StartedProgram() {
    platform_.detachUi();
    app_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  alm::app::Application& app() { return *app_; }
  alm::headless::HeadlessPlatform& platform() { return platform_; }
  std::size_t fileReads() const { return platform_.records().fileReads.size(); }

 private:
  void putButtonPictures() {
    const auto bytes = alm::gfx::EncodeBmp24(alm::gfx::Bitmap(75, 34, {40, 80, 120, 255}));
    const std::string picture(bytes.begin(), bytes.end());
    const alm::common::ButtonFamily family(alm::scenarios::kForm1Buttons, kProgramFolder);
    for (std::size_t i = 0; i < family.size(); ++i) {
      for (const std::string* path : {&family.disabledPath(i), &family.enabledPath(i), &family.hoverPath(i)}) {
        platform_.files().putFile(*path, picture);
      }
    }
  }

  std::filesystem::path root_;
  alm::headless::HeadlessPlatform platform_;
  std::unique_ptr<alm::app::Application> app_;
};

void ReportReads(benchmark::State& state, const StartedProgram& program, std::size_t before) {
  state.counters["file_reads"] = static_cast<double>(program.fileReads() - before);
}

void BM_PaintMainWindowButtonsUnchanged(benchmark::State& state) {
  StartedProgram program;
  alm::app::Application& app = program.app();
  const std::size_t before = program.fileReads();
  for (auto _ : state) alm::common::PaintButtons(app, app.form1Buttons, app.form1());
  ReportReads(state, program, before);
}
BENCHMARK(BM_PaintMainWindowButtonsUnchanged);

// The rules and the painter alone, as a hover handler runs them.
void BM_HoverRuleOverButtonShowingItsHoverPicture(benchmark::State& state) {
  StartedProgram program;
  alm::app::Application& app = program.app();
  namespace b = alm::scenarios::form1_buttons;
  auto& family = app.form1Buttons;
  alm::common::ApplyHoverRule(family, b::help1, {b::cancel1, b::fly});
  alm::common::PaintButtons(app, family, app.form1());
  const std::size_t before = program.fileReads();
  for (auto _ : state) {
    alm::common::ApplyHoverRule(family, b::help1, {b::cancel1, b::fly});
    alm::common::PaintButtons(app, family, app.form1());
  }
  ReportReads(state, program, before);
}
BENCHMARK(BM_HoverRuleOverButtonShowingItsHoverPicture);

// The whole mouse move as the host delivers it to the window's handler.
void BM_HoverMoveOverButtonShowingItsHoverPicture(benchmark::State& state) {
  StartedProgram program;
  auto& help = program.app().form1().help1PIC;
  program.platform().mouseMove(help, 5, 5);
  const std::size_t before = program.fileReads();
  for (auto _ : state) benchmark::DoNotOptimize(program.platform().mouseMove(help, 5, 5));
  ReportReads(state, program, before);
}
BENCHMARK(BM_HoverMoveOverButtonShowingItsHoverPicture);

}  // namespace
