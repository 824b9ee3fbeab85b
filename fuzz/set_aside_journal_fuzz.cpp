// The set-aside journal is read at every start from beside the program, where anyone may have written
// it: any bytes give entries that name only editor files inside a Pilots folder, each a user's file
// waiting under its own name with the ending or a copy with its fingerprint, and the entries read
// back unchanged once written.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/text_rules.h"
#include "scenarios/set_aside_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace alm::scenarios;
  if (size > kMaxJournalBytes) return 0;
  const Journal journal = ParseJournal(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const JournalEntry& e : journal) {
    if (!IsEditorPilotsFile(e.original)) std::abort();
    if (e.isCopy() != e.copy.has_value()) std::abort();
    if (!e.isCopy() && alm::common::ToLower(e.aside) != alm::common::ToLower(e.original + kSetAsideSuffix)) std::abort();
  }
  if (ParseJournal(FormatJournal(journal)) != journal) std::abort();
  return 0;
}
