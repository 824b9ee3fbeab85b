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

constexpr char kFieldSeparator = '|';  // no Windows path holds it
constexpr char kLineEnd[] = "\r\n";

struct SetAsideEntry {
  std::string original;
  std::string aside;
};
using Journal = std::vector<SetAsideEntry>;

bool SamePath(const std::string& a, const std::string& b) { return common::ToLower(a) == common::ToLower(b); }

std::string JournalPath(const ScenariosContext& program) { return program.programPath(kSetAsideJournal); }

Journal ParseJournal(const std::string& text) {
  Journal journal;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const std::size_t bar = line.find(kFieldSeparator);
    if (bar != std::string::npos && bar > 0 && bar + 1 < line.size()) {
      journal.push_back({line.substr(0, bar), line.substr(bar + 1)});
    }
    start = end + 1;
  }
  return journal;
}

// Nothing when the journal is there but cannot be read: then no file may be set aside, since a new
// journal would forget what the old one holds.
std::optional<Journal> ReadJournal(ScenariosContext& program) {
  const std::string path = JournalPath(program);
  if (!program.platform().fileExists(path)) return Journal{};
  try {
    auto bytes = program.platform().readFile(path);
    if (!bytes) return std::nullopt;
    return ParseJournal(std::string(bytes->begin(), bytes->end()));
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

// An empty journal is removed; one that cannot be removed is written empty.
bool WriteJournal(ScenariosContext& program, const Journal& journal) {
  const std::string path = JournalPath(program);
  if (journal.empty() && (!program.platform().fileExists(path) || program.platform().deleteFile(path))) return true;
  std::string text;
  for (const SetAsideEntry& e : journal) text += e.original + kFieldSeparator + e.aside + kLineEnd;
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  return common::WriteFileAtomically(program.platform(), path, {data, text.size()});
}

Journal::iterator FindEntry(Journal& journal, const std::string& original) {
  return std::find_if(journal.begin(), journal.end(), [&](const SetAsideEntry& e) { return SamePath(e.original, original); });
}

// The user's file goes back in place of the copy; a set-aside file that is gone leaves nothing to do.
bool PutBack(ScenariosContext& program, const std::string& original, const std::string& aside) {
  if (!program.platform().fileExists(aside)) return true;
  return program.platform().renameFile(aside, original, true);
}

// Moves the user's file aside, recording it first. Returns where it went, or nothing on a failure,
// which leaves the file where it was.
std::optional<std::string> SetAside(ScenariosContext& program, const std::string& original) {
  const std::string aside = original + kSetAsideSuffix;
  // An earlier set-aside copy is never replaced: it may be the only one the user has.
  if (program.platform().fileExists(aside) || program.platform().folderExists(aside)) return std::nullopt;
  auto journal = ReadJournal(program);
  if (!journal) return std::nullopt;
  journal->push_back({original, aside});
  if (!WriteJournal(program, *journal)) return std::nullopt;
  if (program.platform().renameFile(original, aside, false)) return aside;
  journal->pop_back();
  WriteJournal(program, *journal);
  return std::nullopt;
}

// A file a run that ended too early left aside: the file at its name is that run's copy.
std::optional<std::string> LeftAsideEarlier(ScenariosContext& program, const std::string& original) {
  auto journal = ReadJournal(program);
  if (!journal) return std::nullopt;
  auto it = FindEntry(*journal, original);
  if (it == journal->end() || !program.platform().fileExists(it->aside)) return std::nullopt;
  return it->aside;
}

ExtractedCopy* FindCopy(ScenariosContext& program, const std::string& path) {
  auto& copies = program.editor.extracted;
  auto it = std::find_if(copies.begin(), copies.end(), [&](const ExtractedCopy& c) { return SamePath(c.path, path); });
  return it == copies.end() ? nullptr : &*it;
}

// Where the user's file of that name is while the copy stands there; nothing when it cannot be kept.
std::optional<std::string> MakeRoomForCopy(ScenariosContext& program, const std::string& path) {
  if (ExtractedCopy* earlier = FindCopy(program, path)) return earlier->aside;
  if (auto aside = LeftAsideEarlier(program, path)) return aside;
  if (!program.platform().fileExists(path)) return std::string();
  return SetAside(program, path);
}

}  // namespace

bool WriteExtractedCopy(ScenariosContext& program, const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!FindCopy(program, path)) {
    auto aside = MakeRoomForCopy(program, path);
    if (!aside) return false;
    program.editor.extracted.push_back({path, *aside});
  }
  return common::WriteFileAtomically(program.platform(), path, bytes);
}

void RemoveExtractedCopies(ScenariosContext& program) {
  auto& copies = program.editor.extracted;
  if (copies.empty()) return;
  auto journal = ReadJournal(program);
  for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
    if (it->aside.empty()) {
      program.platform().deleteFile(it->path);
    } else if (PutBack(program, it->path, it->aside) && journal) {
      if (auto entry = FindEntry(*journal, it->path); entry != journal->end()) journal->erase(entry);
    }
  }
  copies.clear();
  if (journal) WriteJournal(program, *journal);
}

void PutBackFilesLeftAside(ScenariosContext& program) {
  auto journal = ReadJournal(program);
  if (!journal || journal->empty()) return;
  Journal waiting;
  for (const SetAsideEntry& e : *journal) {
    if (!PutBack(program, e.original, e.aside)) waiting.push_back(e);
  }
  WriteJournal(program, waiting);
}

}  // namespace alm::scenarios
