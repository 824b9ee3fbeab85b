// Writing the generated files: a file whose bytes would not change is left alone, so that nothing
// that depends on it is rebuilt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace alm::dbgen {

// False when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace alm::dbgen
