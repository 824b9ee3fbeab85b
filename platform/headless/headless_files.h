// The program's files on a real folder: each drive letter is a folder under the root, names are
// resolved without regard to case, and Windows' hidden, system and read-only rules are kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace alm::headless {

class HeadlessFiles {
 public:
  // "C:\Sims\a.flt" lives at <root>/C/Sims/a.flt.
  explicit HeadlessFiles(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // --- What the program asks; each fails cleanly (false, nothing) on a path Windows refuses.
  bool fileExists(const std::string& path) const;
  bool folderExists(const std::string& path) const;
  std::optional<std::uint64_t> fileLength(const std::string& path) const;
  std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) const;
  std::optional<std::size_t> readFileRange(const std::string& path, std::uint64_t offset,
                                           std::span<std::uint8_t> into) const;
  std::optional<platform::FileHead> readFileHead(const std::string& path, std::span<std::uint8_t> into) const;
  bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes);
  bool overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes);
  bool copyFile(const std::string& from, const std::string& to);
  bool renameFile(const std::string& from, const std::string& to, bool replace);
  // The new file takes the old one's place and its hidden and system attributes; a read-only target
  // stays as it is.
  bool replaceFile(const std::string& source, const std::string& target);
  bool deleteFile(const std::string& path);
  // Sorted by name without regard to case, as NTFS lists a folder.
  std::vector<platform::FolderEntry> listFolder(const std::string& pattern) const;

  // --- Test set-up and inspection.
  // Where a path lands on disk, with the spelling of what already exists; nothing when refused.
  std::optional<std::filesystem::path> realPath(const std::string& path) const;
  // Creates every missing folder of the path.
  bool makeFolder(const std::string& path);
  // Writes a file, creating its missing folders first.
  bool putFile(const std::string& path, std::string_view content);
  std::optional<std::string> fileText(const std::string& path) const;
  bool setAttributes(const std::string& path, bool hidden, bool system);
  // Read-only is the file's write permission, as chmod sets it.
  bool setReadOnly(const std::string& path, bool readOnly);
  bool isReadOnly(const std::string& path) const;

 private:
  struct Attributes {
    bool hidden = false;
    bool system = false;
  };

  std::optional<std::filesystem::path> resolve(const std::string& path) const;
  std::optional<std::filesystem::path> resolveFile(const std::string& path) const;
  // How a write treats a file already there.
  enum class Existing { Replaced, WrittenInto };
  // A file that may be written: its folder exists, it is no folder and not read-only; a file to be
  // replaced is not hidden or system either (CreateFile with CREATE_ALWAYS and CopyFile refuse
  // those unless asked for the same attributes, which the program never does).
  std::optional<std::filesystem::path> resolveWritable(const std::string& path, Existing existing) const;
  bool isHiddenOrSystem(const std::filesystem::path& real) const;
  platform::FolderEntry entryFor(const std::filesystem::directory_entry& entry) const;
  void moveAttributes(const std::filesystem::path& from, const std::filesystem::path& to);

  std::filesystem::path root_;
  std::map<std::filesystem::path, Attributes> attributes_;
};

}  // namespace alm::headless
