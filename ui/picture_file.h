// A picture file that a control holds, to be read only once its picture is needed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace alm::ui {

// A file whose start said it surely decodes.
struct PictureFile {
  std::string path;
  // The file's bytes, at most as many as it had when its start was read; nothing when it cannot be
  // read any more.
  std::function<std::optional<std::vector<std::uint8_t>>()> read;
};

}  // namespace alm::ui
