// Writing the generated files; a file whose bytes are already there is left alone, so a build that
// changes nothing leaves every time stamp as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace alm::cloudgen {

// Creates the folder when needed. Returns false when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace alm::cloudgen
