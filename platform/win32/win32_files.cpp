// Win32Platform, files: existence, length, whole-file and byte-range reads, writes (also flushed),
// copy, rename, replace keeping attributes, delete and folder listing, with CreateFileA/ReadFile/
// WriteFile, MoveFileExA, the file attribute calls and the Find*FileA calls.
#include <algorithm>
#include <limits>

#include "platform/win32/win32_platform.h"

namespace alm::win32 {
namespace {

constexpr DWORD kInvalidAttributes = INVALID_FILE_ATTRIBUTES;

// Closes a file or find handle when it goes out of scope.
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE h) : handle_(h) {}
  ~ScopedFile() {
    if (valid()) CloseHandle(handle_);
  }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

class ScopedView {
 public:
  explicit ScopedView(const void* view) : view_(view) {}
  ~ScopedView() {
    if (view_) UnmapViewOfFile(view_);
  }
  ScopedView(const ScopedView&) = delete;
  ScopedView& operator=(const ScopedView&) = delete;
  const std::uint8_t* bytes() const { return static_cast<const std::uint8_t*>(view_); }

 private:
  const void* view_;
};

// A smaller file is read into a block of its own: a view takes more calls into the system than
// the read, while a larger one spares every fresh page a copy would need.
constexpr std::uint64_t kViewedFileBytes = 64 * 1024;

class ScopedFind {
 public:
  explicit ScopedFind(HANDLE h) : handle_(h) {}
  ~ScopedFind() {
    if (valid()) FindClose(handle_);
  }
  ScopedFind(const ScopedFind&) = delete;
  ScopedFind& operator=(const ScopedFind&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

HANDLE OpenForWriting(const std::string& path, DWORD disposition) {
  return CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool WriteAll(HANDLE file, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t left = bytes.size() - done;
    const DWORD chunk = left > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max()
                                                                   : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool ReadAll(HANDLE file, std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(bytes.size() - done);
    if (!ReadFile(file, bytes.data() + done, want, &got, nullptr)) return false;
    if (got == 0) break;  // the file shrank meanwhile; the rest stays zero-filled
    done += got;
  }
  return true;
}

// Reads until the block is full or the file ends; the number of bytes read.
std::optional<std::size_t> ReadUpTo(HANDLE file, std::span<std::uint8_t> block) {
  std::size_t done = 0;
  while (done < block.size()) {
    const std::size_t left = block.size() - done;
    const DWORD want = left > std::numeric_limits<DWORD>::max() ? std::numeric_limits<DWORD>::max()
                                                                  : static_cast<DWORD>(left);
    DWORD got = 0;
    if (!ReadFile(file, block.data() + done, want, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    done += got;
  }
  return done;
}

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

platform::FolderEntry ToEntry(const WIN32_FIND_DATAA& found) {
  platform::FolderEntry entry;
  entry.name = found.cFileName;
  entry.isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  entry.isHidden = (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
  entry.isSystem = (found.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0;
  return entry;
}

}  // namespace

std::string Win32Platform::programFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string full(path, length);
  const std::size_t slash = full.find_last_of('\\');
  return slash == std::string::npos ? full : full.substr(0, slash);
}

bool Win32Platform::fileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != kInvalidAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32Platform::folderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != kInvalidAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<std::uint64_t> Win32Platform::fileLength(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::optional<std::vector<std::uint8_t>> Win32Platform::readFile(const std::string& path) {
  ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
      static_cast<std::uint64_t>(size.QuadPart) > std::numeric_limits<DWORD>::max()) {
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
  if (!ReadAll(file.get(), bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::size_t> Win32Platform::readFileRange(const std::string& path, std::uint64_t offset,
                                                        std::span<std::uint8_t> into) {
  ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return std::nullopt;
  if (offset >= static_cast<std::uint64_t>(size.QuadPart)) return 0;
  LARGE_INTEGER start{};
  start.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN)) return std::nullopt;
  const std::uint64_t left = static_cast<std::uint64_t>(size.QuadPart) - offset;
  return ReadUpTo(file.get(), into.first(static_cast<std::size_t>(std::min<std::uint64_t>(left, into.size()))));
}

std::optional<platform::FileHead> Win32Platform::readFileHead(const std::string& path, std::span<std::uint8_t> into) {
  ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return std::nullopt;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return std::nullopt;
  const auto fileSize = static_cast<std::uint64_t>(size.QuadPart);
  const std::optional<std::size_t> read =
      ReadUpTo(file.get(), into.first(static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, into.size()))));
  if (!read) return std::nullopt;
  return platform::FileHead{*read, fileSize};
}

// While the view lasts the file cannot be cut short, so every byte shown stays readable.
bool Win32Platform::viewFile(const std::string& path, std::uint64_t atMost,
                             const std::function<void(std::span<const std::uint8_t>)>& use) {
  ScopedFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return false;
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return false;
  const std::uint64_t shown = std::min<std::uint64_t>(atMost, static_cast<std::uint64_t>(size.QuadPart));
  if (shown > std::numeric_limits<DWORD>::max()) return false;
  if (shown <= kViewedFileBytes) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(shown));
    const std::optional<std::size_t> read = ReadUpTo(file.get(), bytes);
    if (!read) return false;
    use(std::span<const std::uint8_t>(bytes).first(std::min(*read, bytes.size())));
    return true;
  }
  ScopedFile mapping(CreateFileMappingA(file.get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
  if (!mapping.valid()) return false;
  ScopedView view(MapViewOfFile(mapping.get(), FILE_MAP_READ, 0, 0, static_cast<SIZE_T>(shown)));
  if (!view.bytes()) return false;
  use(std::span<const std::uint8_t>(view.bytes(), static_cast<std::size_t>(shown)));
  return true;
}

bool Win32Platform::writeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  ScopedFile file(OpenForWriting(path, CREATE_ALWAYS));
  return file.valid() && WriteAll(file.get(), bytes);
}

bool Win32Platform::overwriteFileStart(const std::string& path, std::span<const std::uint8_t> bytes) {
  ScopedFile file(OpenForWriting(path, OPEN_ALWAYS));
  return file.valid() && WriteAll(file.get(), bytes);
}

bool Win32Platform::copyFile(const std::string& from, const std::string& to) {
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

bool Win32Platform::renameFile(const std::string& from, const std::string& to, bool replace) {
  const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH : 0;
  return MoveFileExA(from.c_str(), to.c_str(), flags) != 0;
}

bool Win32Platform::writeFileFlushed(const std::string& path, std::span<const std::uint8_t> bytes) {
  ScopedFile file(OpenForWriting(path, CREATE_ALWAYS));
  return file.valid() && WriteAll(file.get(), bytes) && FlushFileBuffers(file.get()) != 0;
}

// MoveFileEx replaces a read-only file under Wine, where Windows refuses; the attribute is tested first
// so that both leave it alone. Windows refuses to replace hidden and system files in some calls, and
// a rename gives the result the new file's attributes: the target is made plain for the one step and
// its hidden, system and archive attributes are put on the result.
bool Win32Platform::replaceFile(const std::string& source, const std::string& target) {
  constexpr DWORD kGuarded = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  constexpr DWORD kKept = kGuarded | FILE_ATTRIBUTE_ARCHIVE;
  const DWORD old = GetFileAttributesA(target.c_str());
  if (old == kInvalidAttributes) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  const bool guarded = (old & kGuarded) != 0;
  if (guarded && !SetFileAttributesA(target.c_str(), old & ~kGuarded)) return false;
  if (!MoveFileExA(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    if (guarded) SetFileAttributesA(target.c_str(), old);
    return false;
  }
  const DWORD now = GetFileAttributesA(target.c_str());
  const DWORD result = ((now == kInvalidAttributes ? 0 : now) & ~kKept) | (old & kKept);
  SetFileAttributesA(target.c_str(), result == 0 ? FILE_ATTRIBUTE_NORMAL : result);
  return true;
}

bool Win32Platform::deleteFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

std::vector<platform::FolderEntry> Win32Platform::listFolder(const std::string& pattern) {
  std::vector<platform::FolderEntry> entries;
  WIN32_FIND_DATAA found{};
  HANDLE handle = FindFirstFileA(pattern.c_str(), &found);
  ScopedFind guard(handle);
  if (!guard.valid()) return entries;
  do {
    if (!IsDotEntry(found.cFileName)) entries.push_back(ToEntry(found));
  } while (FindNextFileA(handle, &found));
  return entries;
}

}  // namespace alm::win32
