#include "support/program_fixture.h"

#include <random>

#include "app/main.h"
#include "common/ini_files.h"

namespace alm::testing {
namespace {

std::filesystem::path FreshRoot() {
  std::random_device seed;
  const auto name = "alm-test-" + std::to_string(seed()) + "-" + std::to_string(seed());
  auto root = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(root);
  return root;
}

}  // namespace

ProgramFixture::ProgramFixture()
    : root_(FreshRoot()), platform_(std::make_unique<headless::HeadlessPlatform>(root_)) {
  platform_->setProgramFolder(kProgramFolder);
  for (const char* folder : {"", "\\Images", "\\Data", "\\Clouds", "\\Scenarios"}) {
    platform_->files().makeFolder(std::string(kProgramFolder) + folder);
  }
  // The product was chosen at an earlier start; tests of the product window remove the file.
  platform_->files().putFile(std::string(kProgramFolder) + "\\sim.cfg", "0\r\n");
}

ProgramFixture::~ProgramFixture() {
  restart();
  platform_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

app::Application& ProgramFixture::app() {
  if (!app_) {
    app_ = std::make_unique<app::Application>(*platform_);
    platform_->attachUi(app_->ui());
  }
  return *app_;
}

void ProgramFixture::restart() {
  if (!app_) return;
  platform_->detachUi();
  app_.reset();
  platform_->resetEnded();
}

void ProgramFixture::put(const std::string& path, std::string_view text) {
  ASSERT_TRUE(platform_->files().putFile(path, text)) << path;
}

std::string ProgramFixture::text(const std::string& path) { return platform_->files().fileText(path).value_or(""); }

bool ProgramFixture::exists(const std::string& path) { return platform_->fileExists(path); }

std::string ProgramFixture::ini(const std::string& file, const std::string& section, const std::string& key) {
  return common::ReadIniString(*platform_, section, key, file);
}

void ProgramFixture::installSimulator(const std::string& situation) {
  put(std::string(kSimFolder) + "\\fs2000.exe", "MZ");
  put(kSimConfig, "[MAIN]\r\nUser Objects=1\r\n\r\n[PREFS]\r\nSITUATION=" + situation + "\r\nSHOW_OPENING_SCREEN=0\r\n");
}

void ProgramFixture::pointSettingsAtSimulator() {
  put(kSettingsFile, std::string("[MAIN]\r\nFltSimPath=") + kSimFolder + "\r\nCloudBackUp=1\r\n");
}

bool ProgramFixture::runMain() {
  app::Application& a = app();
  platform_->runEvent([&a] { app::Main(a); });
  return !platform_->ended();
}

}  // namespace alm::testing
