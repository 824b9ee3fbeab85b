// Reading a generated file back and writing it only when its bytes change, so an unchanged build
// keeps the pictures' time stamps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace alm::artgen {

using Bytes = std::vector<std::uint8_t>;

// The whole file; empty when it cannot be read.
Bytes ReadFileBytes(const std::filesystem::path& file);

// Makes folder when it is missing and writes folder/file unless the same bytes are already there.
// Returns false when the file could not be written.
bool WriteWhenChanged(const std::filesystem::path& folder, const std::filesystem::path& file, const Bytes& bytes);

}  // namespace alm::artgen
