// The journal beside the program of what the scenario editor has done to Pilots: the user's files it
// moved aside, and the copies it put where no file of the user's was. It is read at every start, so
// that a run that was killed is undone, and it is outside bytes: only entries of the shapes the
// editor writes are taken, and nothing outside a Pilots folder is ever named by one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alm::scenarios {

// The name a user's file waits under while a copy stands in its place.
inline constexpr char kSetAsideSuffix[] = ".aerolume-kept";
// The journal's file name beside the program.
inline constexpr char kSetAsideJournal[] = "SetAside.txt";
// A journal is a few lines; a longer one was not written by the program and is not read.
inline constexpr std::size_t kMaxJournalBytes = 64 * 1024;

// What a copy held when it was written: its length and a hash of its bytes, so that a file the user
// has since saved under the copy's name is told from the copy.
struct CopyFingerprint {
  std::uint64_t length = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const CopyFingerprint&, const CopyFingerprint&) = default;
};

// One line: "original|set-aside" for a user's file moved aside, or "copy||length:hash" for a copy
// that stands where the user had no file.
struct JournalEntry {
  std::string original;
  std::string aside;                        // empty for a copy
  std::optional<CopyFingerprint> copy;      // only for a copy
  bool isCopy() const { return aside.empty(); }
  friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};
using Journal = std::vector<JournalEntry>;

// The hash a copy's fingerprint carries, fed piece by piece.
class CopyHasher {
 public:
  void add(std::span<const std::uint8_t> bytes);
  CopyFingerprint fingerprint() const { return {length_, hash_}; }

 private:
  std::uint64_t length_ = 0;
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};
CopyFingerprint FingerprintOf(std::span<const std::uint8_t> bytes);

// A flight or weather file directly inside a folder named Pilots, by a plain name: the only files
// the editor ever writes or moves.
bool IsEditorPilotsFile(std::string_view path);

// The entries of the text that have the editor's shapes and name editor files; every other line is
// left out.
Journal ParseJournal(std::string_view text);
std::string FormatJournal(const Journal& journal);

}  // namespace alm::scenarios
