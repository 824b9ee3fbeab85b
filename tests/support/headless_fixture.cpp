#include "support/headless_fixture.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace alm::testing {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "alm-headless-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

HeadlessFixture::HeadlessFixture() : platform_(folder_.path()) {}

HeadlessFixture::~HeadlessFixture() { platform_.detachUi(); }

void HeadlessFixture::TearDown() {
  for (const std::string& line : platform_.script().unused()) ADD_FAILURE() << "unused script: " << line;
}

ui::UiContext& HeadlessFixture::ui() {
  if (!ui_) {
    ui_ = std::make_unique<ui::UiContext>(platform_, platform_.screenDpiX());
    platform_.attachUi(*ui_);
  }
  return *ui_;
}

}  // namespace alm::testing
