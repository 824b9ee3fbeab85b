// A headless machine on a temporary disk, for tests of the platform and the control layer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless/headless_platform.h"
#include "ui/ui_context.h"

namespace alm::testing {

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class HeadlessFixture : public ::testing::Test {
 protected:
  HeadlessFixture();
  ~HeadlessFixture() override;
  // Fails the test when the scripted user still holds answers: the program asked less than expected.
  void TearDown() override;

  headless::HeadlessPlatform& platform() { return platform_; }
  const std::filesystem::path& root() const { return folder_.path(); }
  // A control-layer context on the platform, for forms that a test builds itself.
  ui::UiContext& ui();

 private:
  TemporaryFolder folder_;
  headless::HeadlessPlatform platform_;
  std::unique_ptr<ui::UiContext> ui_;
};

}  // namespace alm::testing
