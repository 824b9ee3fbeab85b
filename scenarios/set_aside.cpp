#include "scenarios/set_aside.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "common/atomic_write.h"
#include "common/text_rules.h"
#include "scenarios/scenarios_context.h"

namespace alm::scenarios {
namespace {

// A copy is compared with what was written a block at a time, so a file of any length costs no more.
constexpr std::size_t kCompareBlockBytes = 64 * 1024;

bool SamePath(const std::string& a, const std::string& b) { return common::ToLower(a) == common::ToLower(b); }

std::string JournalPath(const ScenariosContext& program) { return program.programPath(kSetAsideJournal); }

// Nothing when the journal is there but cannot be read: then nothing may be set aside or copied,
// since a new journal would forget what the old one holds.
std::optional<Journal> ReadJournal(ScenariosContext& program) {
  const std::string path = JournalPath(program);
  if (!program.platform().fileExists(path)) return Journal{};
  const auto length = program.platform().fileLength(path);
  if (!length || *length > kMaxJournalBytes) return std::nullopt;
  try {
    auto bytes = program.platform().readFile(path);
    if (!bytes || bytes->size() > kMaxJournalBytes) return std::nullopt;
    return ParseJournal(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// An empty journal is removed; one that cannot be removed is written empty.
bool WriteJournal(ScenariosContext& program, const Journal& journal) {
  const std::string path = JournalPath(program);
  if (journal.empty() && (!program.platform().fileExists(path) || program.platform().deleteFile(path))) return true;
  const std::string text = FormatJournal(journal);
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return common::WriteFileAtomically(program.platform(), path, {data, text.size()});
}

Journal::iterator FindEntry(Journal& journal, const std::string& original) {
  return std::find_if(journal.begin(), journal.end(), [&](const JournalEntry& e) { return SamePath(e.original, original); });
}

void EraseEntries(Journal& journal, const std::string& original) {
  std::erase_if(journal, [&](const JournalEntry& e) { return SamePath(e.original, original); });
}

// The user's file goes back in place of the copy; a set-aside file that is gone leaves nothing to do.
bool PutBack(ScenariosContext& program, const std::string& original, const std::string& aside) {
  if (!program.platform().fileExists(aside)) return true;
  return program.platform().renameFile(aside, original, true);
}

enum class FileHolds { TheCopy, AnotherFile, Unknown };

// Whether the file at path is still the copy the fingerprint describes, or one the user saved since.
FileHolds WhatFileHolds(ScenariosContext& program, const std::string& path, const CopyFingerprint& copy) {
  const auto length = program.platform().fileLength(path);
  if (!length) return FileHolds::Unknown;
  if (*length != copy.length) return FileHolds::AnotherFile;
  std::vector<std::uint8_t> block(static_cast<std::size_t>(std::min<std::uint64_t>(copy.length, kCompareBlockBytes)));
  CopyHasher hasher;
  for (std::uint64_t offset = 0; offset < copy.length;) {
    const auto read = program.platform().readFileRange(path, offset, block);
    if (!read) return FileHolds::Unknown;
    if (*read == 0) return FileHolds::AnotherFile;
    hasher.add(std::span(block).first(*read));
    offset += *read;
  }
  return hasher.fingerprint() == copy ? FileHolds::TheCopy : FileHolds::AnotherFile;
}

// A copy left where the user had no file goes, unless the user has since saved a file of their own
// under its name. False when it is still to be done.
bool RemoveLeftCopy(ScenariosContext& program, const JournalEntry& entry) {
  if (!program.platform().fileExists(entry.original)) return true;
  switch (WhatFileHolds(program, entry.original, *entry.copy)) {
    case FileHolds::TheCopy: return program.platform().deleteFile(entry.original);
    case FileHolds::AnotherFile: return true;
    case FileHolds::Unknown: return false;
  }
  return false;
}

// Moves the user's file aside, recording it first in place of anything the journal said of that name.
// Returns where it went, or nothing on a failure, which leaves the file where it was.
std::optional<std::string> SetAside(ScenariosContext& program, Journal& journal, const std::string& original) {
  const std::string aside = original + kSetAsideSuffix;
  // An earlier set-aside copy is never replaced: it may be the only one the user has.
  if (program.platform().fileExists(aside) || program.platform().folderExists(aside)) return std::nullopt;
  const Journal before = journal;
  EraseEntries(journal, original);
  journal.push_back({original, aside, std::nullopt});
  if (!WriteJournal(program, journal)) return std::nullopt;
  if (program.platform().renameFile(original, aside, false)) return aside;
  WriteJournal(program, before);
  return std::nullopt;
}

// The copy is in the journal, with what it holds, before it is written.
bool RecordCopy(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes) {
  auto journal = ReadJournal(program);
  if (!journal) return false;
  EraseEntries(*journal, path);
  journal->push_back({path, {}, FingerprintOf(bytes)});
  return WriteJournal(program, *journal);
}

ExtractedCopy* FindCopy(ScenariosContext& program, const std::string& path) {
  auto& copies = program.editor.extracted;
  auto it = std::find_if(copies.begin(), copies.end(), [&](const ExtractedCopy& c) { return SamePath(c.path, path); });
  return it == copies.end() ? nullptr : &*it;
}

// Where the user's file of that name is while the copy stands there (empty when the user has none);
// nothing when it cannot be kept. A file that a run which ended too early left in Pilots is that
// run's copy, never the user's: either the user's own waits aside, or it is the copy recorded there.
std::optional<std::string> MakeRoomForCopy(ScenariosContext& program, const std::string& path) {
  if (ExtractedCopy* earlier = FindCopy(program, path)) return earlier->aside;
  auto journal = ReadJournal(program);
  if (!journal) return std::nullopt;
  if (auto it = FindEntry(*journal, path); it != journal->end()) {
    if (!it->isCopy() && program.platform().fileExists(it->aside)) return it->aside;
    if (it->isCopy() && WhatFileHolds(program, path, *it->copy) == FileHolds::TheCopy) return std::string();
  }
  if (!program.platform().fileExists(path)) return std::string();
  return SetAside(program, *journal, path);
}

bool RemoveCopy(ScenariosContext& program, const std::string& path) {
  return !program.platform().fileExists(path) || program.platform().deleteFile(path);
}

}  // namespace

bool WriteExtractedCopy(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes) {
  ExtractedCopy* copy = FindCopy(program, path);
  if (!copy) {
    auto aside = MakeRoomForCopy(program, path);
    if (!aside) return false;
    program.editor.extracted.push_back({path, *aside});
    copy = &program.editor.extracted.back();
  }
  if (copy->aside.empty() && !RecordCopy(program, path, bytes)) return false;
  return common::WriteFileAtomically(program.platform(), path, bytes);
}

void RemoveExtractedCopies(ScenariosContext& program) {
  auto& copies = program.editor.extracted;
  if (copies.empty()) return;
  auto journal = ReadJournal(program);
  for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
    const bool undone = it->aside.empty() ? RemoveCopy(program, it->path) : PutBack(program, it->path, it->aside);
    if (undone && journal) EraseEntries(*journal, it->path);
  }
  copies.clear();
  if (journal) WriteJournal(program, *journal);
}

// A journal that names nothing the editor wrote (every line refused) is removed with the rest.
void PutBackFilesLeftAside(ScenariosContext& program) {
  if (!program.platform().fileExists(JournalPath(program))) return;
  auto journal = ReadJournal(program);
  if (!journal) return;
  Journal waiting;
  for (const JournalEntry& e : *journal) {
    const bool done = e.isCopy() ? RemoveLeftCopy(program, e) : PutBack(program, e.original, e.aside);
    if (!done) waiting.push_back(e);
  }
  WriteJournal(program, waiting);
}

}  // namespace alm::scenarios
