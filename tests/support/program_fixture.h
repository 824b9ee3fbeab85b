// A fresh program on a headless machine: the program folder C:\Aerolume (the product chosen as
// Flight Simulator 2000) and a simulator folder C:\FS2000 on a temporary disk, and the application
// object built on first use.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/application.h"
#include "platform/headless/headless_platform.h"

namespace alm::testing {

inline constexpr char kProgramFolder[] = "C:\\Aerolume";
inline constexpr char kSimFolder[] = "C:\\FS2000";
inline constexpr char kSettingsFile[] = "C:\\Aerolume\\Aerolume.cfg";
inline constexpr char kSimConfig[] = "C:\\FS2000\\FS2000.cfg";

class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture();
  ~ProgramFixture() override;

  headless::HeadlessPlatform& platform() { return *platform_; }
  app::Application& app();
  // Ends this program instance; the next app() starts a new one on the same disk.
  void restart();

  void put(const std::string& path, std::string_view text);
  std::string text(const std::string& path);
  bool exists(const std::string& path);
  std::string ini(const std::string& file, const std::string& section, const std::string& key);
  // A simulator folder that proves: the executable and a configuration file with its own situation.
  void installSimulator(const std::string& situation = "Flights\\Demo");
  // Settings that name the simulator folder, so start-up asks nothing.
  void pointSettingsAtSimulator();
  // Runs start-up as the program's first event; returns false when the program ended.
  bool runMain();

 private:
  std::filesystem::path root_;
  std::unique_ptr<headless::HeadlessPlatform> platform_;
  std::unique_ptr<app::Application> app_;
};

}  // namespace alm::testing
