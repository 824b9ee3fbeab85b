#include "tools/imagepack/unpack_win.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "tools/imagepack/picture_archive.h"

namespace alm::imagepack {
namespace {

// The RCDATA entry of imagepack.rc.in that holds the payload.
constexpr WORD kPayloadResourceId = 1;

std::span<const std::uint8_t> Payload() {
  HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(kPayloadResourceId), RT_RCDATA);
  if (!resource) return {};
  HGLOBAL loaded = LoadResource(nullptr, resource);
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) return {};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(nullptr, resource)};
}

// The program's own folder with its trailing backslash; empty when the system cannot say.
std::string ProgramFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  const std::string program(path, length);
  return program.substr(0, program.find_last_of('\\') + 1);
}

bool WritePicture(const std::string& folder, const ArchiveEntry& entry) {
  const std::string path = folder + entry.name;
  // A read-only or hidden copy left from before is replaced like any other.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL wrote = WriteFile(file, entry.bytes.data(), static_cast<DWORD>(entry.bytes.size()), &written, nullptr);
  const BOOL closed = CloseHandle(file);
  return wrote && closed && written == entry.bytes.size();
}

}  // namespace

UnpackResult UnpackBesideProgram() {
  const std::span<const std::uint8_t> payload = Payload();
  if (payload.empty()) return UnpackResult::NoPayload;
  const ArchiveContents contents = ReadArchive(payload);
  if (contents.error != ArchiveError::None) return UnpackResult::Damaged;
  const std::string folder = ProgramFolder();
  if (folder.empty()) return UnpackResult::WriteFailed;
  // One picture that cannot be written does not keep the others from being written.
  bool allWritten = true;
  for (const ArchiveEntry& entry : contents.entries) allWritten = WritePicture(folder, entry) && allWritten;
  return allWritten ? UnpackResult::Done : UnpackResult::WriteFailed;
}

}  // namespace alm::imagepack
