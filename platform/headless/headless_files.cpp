#include "platform/headless/headless_files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/headless/headless_paths.h"

namespace alm::headless {
namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

// The root's user runs with every permission (often as root), so read-only is read from the bits.
bool LacksWritePermission(const fs::path& p) {
  std::error_code ec;
  const fs::file_status status = fs::status(p, ec);
  return !ec && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

// The entry of a folder that a Windows name means: the exact spelling when it exists, else the first
// spelling that equals it without regard to case, else the name as given (a new entry).
fs::path Lookup(const fs::path& folder, const std::string& name) {
  const fs::path exact = folder / name;
  if (Exists(exact) || !IsFolder(folder)) return exact;
  std::optional<std::string> found;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (EqualsIgnoringCase(entry, name) && (!found || entry < *found)) found = entry;
  }
  return folder / found.value_or(name);
}

fs::path ResolveParsed(const fs::path& root, const WindowsPath& path) {
  fs::path current = Lookup(root, std::string(1, path.drive));
  for (const std::string& component : path.components) current = Lookup(current, component);
  return current;
}

WindowsPath ParentOf(WindowsPath path) {
  if (!path.components.empty()) path.components.pop_back();
  return path;
}

bool WriteBytes(const fs::path& p, std::span<const std::uint8_t> bytes, std::ios::openmode mode) {
  std::ofstream out(p, mode);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return bytes;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

HeadlessFiles::HeadlessFiles(fs::path root) {
  std::error_code ec;
  fs::create_directories(root / "C", ec);
  root_ = fs::weakly_canonical(root, ec);
  if (ec) root_ = fs::absolute(root).lexically_normal();
}

std::optional<fs::path> HeadlessFiles::resolve(const std::string& path) const {
  const auto parsed = ParseWindowsPath(path);
  if (!parsed) return std::nullopt;
  return ResolveParsed(root_, *parsed);
}

std::optional<fs::path> HeadlessFiles::resolveFile(const std::string& path) const {
  auto real = resolve(path);
  if (!real || !IsFile(*real)) return std::nullopt;
  return real;
}

std::optional<fs::path> HeadlessFiles::resolveWritable(const std::string& path, Existing existing) const {
  const auto parsed = ParseWindowsPath(path);
  if (!parsed || parsed->components.empty()) return std::nullopt;
  const fs::path real = ResolveParsed(root_, *parsed);
  if (!IsFolder(real.parent_path()) || IsFolder(real)) return std::nullopt;
  if (Exists(real) && LacksWritePermission(real)) return std::nullopt;
  if (existing == Existing::Replaced && Exists(real) && isHiddenOrSystem(real)) return std::nullopt;
  return real;
}

bool HeadlessFiles::isHiddenOrSystem(const fs::path& real) const {
  auto it = attributes_.find(real);
  return it != attributes_.end() && (it->second.hidden || it->second.system);
}

bool HeadlessFiles::fileExists(const std::string& path) const { return resolveFile(path).has_value(); }

bool HeadlessFiles::folderExists(const std::string& path) const {
  const auto real = resolve(path);
  return real && IsFolder(*real);
}

std::optional<std::uint64_t> HeadlessFiles::fileLength(const std::string& path) const {
  const auto real = resolveFile(path);
  if (!real) return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(*real, ec);
  if (ec) return std::nullopt;
  return size;
}

std::optional<std::vector<std::uint8_t>> HeadlessFiles::readFile(const std::string& path) const {
  const auto real = resolveFile(path);
  if (!real) return std::nullopt;
  return ReadBytes(*real);
}

std::optional<std::size_t> HeadlessFiles::readFileRange(const std::string& path, std::uint64_t offset,
                                                        std::span<std::uint8_t> into) const {
  const auto real = resolveFile(path);
  if (!real) return std::nullopt;
  std::ifstream in(*real, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  if (offset >= static_cast<std::uint64_t>(size)) return 0;
  const std::uint64_t left = static_cast<std::uint64_t>(size) - offset;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, into.size()));
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(reinterpret_cast<char*>(into.data()), static_cast<std::streamsize>(want))) return std::nullopt;
  return want;
}

std::optional<platform::FileHead> HeadlessFiles::readFileHead(const std::string& path,
                                                             std::span<std::uint8_t> into) const {
  const auto size = fileLength(path);
  const auto read = size ? readFileRange(path, 0, into) : std::nullopt;
  if (!read) return std::nullopt;
  return platform::FileHead{*read, *size};
}

bool HeadlessFiles::writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const auto real = resolveWritable(path, Existing::Replaced);
  return real && WriteBytes(*real, bytes, std::ios::binary | std::ios::trunc);
}

bool HeadlessFiles::overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) {
  const auto real = resolveWritable(path, Existing::WrittenInto);
  if (!real) return false;
  if (!Exists(*real)) return WriteBytes(*real, bytes, std::ios::binary);
  std::fstream io(*real, std::ios::binary | std::ios::in | std::ios::out);
  if (!io) return false;
  io.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(io);
}

bool HeadlessFiles::copyFile(const std::string& from, const std::string& to) {
  const auto source = resolveFile(from);
  const auto target = resolveWritable(to, Existing::Replaced);
  if (!source || !target) return false;
  std::error_code ec;
  if (Exists(*target) && fs::equivalent(*source, *target, ec)) return false;  // a file onto itself
  const auto bytes = ReadBytes(*source);
  if (!bytes || !WriteBytes(*target, *bytes, std::ios::binary | std::ios::trunc)) return false;
  // CopyFile gives the copy the source's attributes, read-only included.
  fs::permissions(*target, fs::status(*source, ec).permissions(), ec);
  attributes_.erase(*target);
  if (auto it = attributes_.find(*source); it != attributes_.end()) attributes_[*target] = it->second;
  return true;
}

bool HeadlessFiles::renameFile(const std::string& from, const std::string& to, bool replace) {
  const auto source = resolveFile(from);
  const auto parsed = ParseWindowsPath(to);
  if (!source || !parsed || parsed->components.empty()) return false;
  const fs::path folder = ResolveParsed(root_, ParentOf(*parsed));
  if (!IsFolder(folder)) return false;
  const fs::path existing = Lookup(folder, parsed->components.back());
  // The target takes the spelling given, so a rename may change only the case of a name.
  const fs::path target = folder / parsed->components.back();
  std::error_code ec;
  const bool sameFile = Exists(existing) && fs::equivalent(*source, existing, ec);
  if (Exists(existing) && !sameFile) {
    if (!replace || IsFolder(existing) || LacksWritePermission(existing)) return false;
    if (!fs::remove(existing, ec)) return false;
    attributes_.erase(existing);
  }
  fs::rename(*source, target, ec);
  if (ec) return false;
  moveAttributes(*source, target);
  return true;
}

bool HeadlessFiles::replaceFile(const std::string& source, const std::string& target) {
  const auto from = resolveFile(source);
  const auto parsed = ParseWindowsPath(target);
  if (!from || !parsed || parsed->components.empty()) return false;
  const fs::path folder = ResolveParsed(root_, ParentOf(*parsed));
  if (!IsFolder(folder)) return false;
  const fs::path existing = Lookup(folder, parsed->components.back());
  const bool replacing = Exists(existing);
  if (replacing && (IsFolder(existing) || LacksWritePermission(existing))) return false;
  std::optional<Attributes> kept;
  if (auto it = attributes_.find(existing); replacing && it != attributes_.end()) kept = it->second;
  if (!replacing) kept = attributes_.contains(*from) ? std::optional(attributes_.at(*from)) : std::nullopt;
  // One rename, which replaces the old file in one step, as the file system's own rename does.
  std::error_code ec;
  fs::rename(*from, existing, ec);
  if (ec) return false;
  attributes_.erase(*from);
  attributes_.erase(existing);
  if (kept) attributes_[existing] = *kept;
  return true;
}

bool HeadlessFiles::deleteFile(const std::string& path) {
  const auto real = resolveFile(path);
  if (!real || LacksWritePermission(*real)) return false;
  std::error_code ec;
  if (!fs::remove(*real, ec)) return false;
  attributes_.erase(*real);
  return true;
}

platform::FolderEntry HeadlessFiles::entryFor(const fs::directory_entry& entry) const {
  platform::FolderEntry result;
  result.name = entry.path().filename().string();
  result.isFolder = IsFolder(entry.path());
  if (auto it = attributes_.find(entry.path()); it != attributes_.end()) {
    result.isHidden = it->second.hidden;
    result.isSystem = it->second.system;
  }
  return result;
}

std::vector<platform::FolderEntry> HeadlessFiles::listFolder(const std::string& pattern) const {
  std::vector<platform::FolderEntry> entries;
  const auto parsed = ParseWindowsPattern(pattern);
  if (!parsed) return entries;
  const std::string& wildcard = parsed->components.back();
  const fs::path folder = ResolveParsed(root_, ParentOf(*parsed));
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (MatchesPattern(it->path().filename().string(), wildcard)) entries.push_back(entryFor(*it));
  }
  std::sort(entries.begin(), entries.end(), [](const platform::FolderEntry& a, const platform::FolderEntry& b) {
    return LessIgnoringCase(a.name, b.name);
  });
  return entries;
}

void HeadlessFiles::moveAttributes(const fs::path& from, const fs::path& to) {
  auto it = attributes_.find(from);
  if (it == attributes_.end()) return;
  const Attributes kept = it->second;
  attributes_.erase(it);
  attributes_[to] = kept;
}

std::optional<fs::path> HeadlessFiles::realPath(const std::string& path) const { return resolve(path); }

bool HeadlessFiles::makeFolder(const std::string& path) {
  const auto parsed = ParseWindowsPath(path);
  if (!parsed) return false;
  fs::path current = Lookup(root_, std::string(1, parsed->drive));
  std::error_code ec;
  fs::create_directory(current, ec);
  for (const std::string& component : parsed->components) {
    current = Lookup(current, component);
    if (!IsFolder(current) && !fs::create_directory(current, ec)) return false;
  }
  return true;
}

bool HeadlessFiles::putFile(const std::string& path, std::string_view content) {
  const auto parsed = ParseWindowsPath(path);
  if (!parsed || parsed->components.empty()) return false;
  std::string folder = std::string(1, parsed->drive) + ":";
  for (const std::string& component : ParentOf(*parsed).components) folder += "\\" + component;
  return makeFolder(folder) && writeFile(path, AsBytes(content));
}

std::optional<std::string> HeadlessFiles::fileText(const std::string& path) const {
  const auto bytes = readFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool HeadlessFiles::setAttributes(const std::string& path, bool hidden, bool system) {
  const auto real = resolve(path);
  if (!real || !Exists(*real)) return false;
  attributes_[*real] = Attributes{hidden, system};
  return true;
}

bool HeadlessFiles::setReadOnly(const std::string& path, bool readOnly) {
  const auto real = resolveFile(path);
  if (!real) return false;
  std::error_code ec;
  fs::permissions(*real, kWriteBits, readOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
  return !ec;
}

bool HeadlessFiles::isReadOnly(const std::string& path) const {
  const auto real = resolveFile(path);
  return real && LacksWritePermission(*real);
}

}  // namespace alm::headless
