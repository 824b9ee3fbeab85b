#include "scenarios/set_aside_journal.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

#include "common/text_rules.h"

namespace alm::scenarios {
namespace {

constexpr char kFieldSeparator = '|';  // no Windows path holds it
constexpr char kLineEnd[] = "\r\n";
constexpr char kFingerprintSeparator = ':';
constexpr std::uint64_t kHashPrime = 0x100000001b3ull;
constexpr int kHashDigits = 16;
constexpr std::string_view kForbiddenInNames = "<>:\"|?*/";
constexpr std::string_view kPilotsFolder = "pilots";
constexpr std::string_view kEditorEndings[] = {".flt", ".wx"};

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || kForbiddenInNames.find(c) != std::string_view::npos;
  });
}

// "C:\..." or "\\server\share\...": the part after the drive or the two leading backslashes.
std::optional<std::string_view> AfterRoot(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) return path.substr(2);
  if (path.starts_with("\\\\")) return path.substr(1);
  return std::nullopt;
}

bool SamePath(std::string_view a, std::string_view b) { return common::ToLower(a) == common::ToLower(b); }

std::optional<CopyFingerprint> ParseFingerprint(std::string_view text) {
  const std::size_t colon = text.find(kFingerprintSeparator);
  if (colon == std::string_view::npos || text.size() - colon - 1 != kHashDigits) return std::nullopt;
  CopyFingerprint f;
  const char* end = text.data() + colon;
  auto [lengthEnd, lengthError] = std::from_chars(text.data(), end, f.length);
  if (lengthError != std::errc() || lengthEnd != end || colon == 0) return std::nullopt;
  const char* hashEnd = text.data() + text.size();
  auto [hashStop, hashError] = std::from_chars(end + 1, hashEnd, f.hash, 16);
  if (hashError != std::errc() || hashStop != hashEnd) return std::nullopt;
  return f;
}

std::string FormatFingerprint(const CopyFingerprint& f) {
  char hash[kHashDigits + 1];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(f.hash));
  return std::to_string(f.length) + kFingerprintSeparator + hash;
}

std::optional<JournalEntry> ParseLine(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, kFieldSeparator);
  const std::string_view original = fields.front();
  if (!IsEditorPilotsFile(original)) return std::nullopt;
  if (fields.size() == 2) {
    // A user's file waits only under its own name with the ending: any other pair would move a file
    // that is not the user's over one that is.
    if (!SamePath(fields[1], std::string(original) + kSetAsideSuffix)) return std::nullopt;
    return JournalEntry{std::string(original), std::string(fields[1]), std::nullopt};
  }
  if (fields.size() == 3 && fields[1].empty()) {
    auto fingerprint = ParseFingerprint(fields[2]);
    if (!fingerprint) return std::nullopt;
    return JournalEntry{std::string(original), {}, fingerprint};
  }
  return std::nullopt;
}

}  // namespace

void CopyHasher::add(std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) hash_ = (hash_ ^ b) * kHashPrime;
  length_ += bytes.size();
}

CopyFingerprint FingerprintOf(std::span<const std::uint8_t> bytes) {
  CopyHasher hasher;
  hasher.add(bytes);
  return hasher.fingerprint();
}

bool IsEditorPilotsFile(std::string_view path) {
  const auto rest = AfterRoot(path);
  if (!rest || !rest->starts_with('\\')) return false;
  const std::vector<std::string_view> components = Split(rest->substr(1), '\\');
  if (components.size() < 2) return false;
  if (!std::all_of(components.begin(), components.end(), IsPlainName)) return false;
  if (common::ToLower(components[components.size() - 2]) != kPilotsFolder) return false;
  const std::string name = common::ToLower(components.back());
  return std::any_of(std::begin(kEditorEndings), std::end(kEditorEndings), [&](std::string_view ending) {
    return name.size() > ending.size() && name.ends_with(ending);
  });
}

Journal ParseJournal(std::string_view text) {
  Journal journal;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    if (auto entry = ParseLine(text.substr(start, end - start))) journal.push_back(std::move(*entry));
    start = end + 1;
  }
  return journal;
}

std::string FormatJournal(const Journal& journal) {
  std::string text;
  for (const JournalEntry& e : journal) {
    text += e.original + kFieldSeparator + e.aside;
    if (e.copy) text += kFieldSeparator + FormatFingerprint(*e.copy);
    text += kLineEnd;
  }
  return text;
}

}  // namespace alm::scenarios
