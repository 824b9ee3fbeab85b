// A picture file that a control holds, to be read only once its picture is needed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace alm::ui {

// A file whose start said it surely decodes.
struct PictureFile {
  std::string path;
  // The file's bytes, at most as many as it had when its start was read; nothing when it cannot be
  // read any more.
  std::function<std::optional<std::vector<std::uint8_t>>()> read;
};

// Reads the held file and forgets it, so that it is read once whatever the read gives; nothing
// when no file is held.
inline std::optional<std::vector<std::uint8_t>> ReadOnce(std::optional<PictureFile>& held) {
  if (!held) return std::nullopt;
  const std::function<std::optional<std::vector<std::uint8_t>>()> read = std::move(held->read);
  held.reset();
  return read();
}

}  // namespace alm::ui
