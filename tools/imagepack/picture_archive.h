// The picture package's payload: a flat list of plain file names, each with its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alm::imagepack {

struct ArchiveEntry {
  std::string name;
  std::span<const std::uint8_t> bytes;
};

enum class ArchiveError { None, BadSignature, Truncated, BadName, DuplicateName, TrailingBytes };

struct ArchiveContents {
  ArchiveError error = ArchiveError::None;
  std::vector<ArchiveEntry> entries;  // empty unless error is None
};

// A name that Windows resolves to a file inside the package's own folder and nowhere else.
bool IsPlainFileName(std::string_view name);

// The entries point into the archive's bytes. Any fault refuses the whole archive, so a damaged
// package writes nothing.
ArchiveContents ReadArchive(std::span<const std::uint8_t> archive);

// Empty when a name is not plain, two names differ only in case, or an entry is too large.
std::optional<std::vector<std::uint8_t>> WriteArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace alm::imagepack
