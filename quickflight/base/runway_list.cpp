/*
 * Fills the runway table with the chosen airport's ends, either from the file or from bytes in
 * memory, and turns an end into the runway list's text and its ILS course. Both readers share
 * CollectRunwayEnds, whose returned count is the number of leading table entries it wrote; entries
 * past that count keep whatever they held before.
 */
#include "quickflight/base/runway_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "quickflight/base/database_files.h"
#include "quickflight/base/database_layout.h"
#include "quickflight/base/runway_database.h"

namespace alm::quickflight {
namespace {

constexpr std::string_view kRunwayPrefix = "Rwy - ";
constexpr std::string_view kIlsPrefix = " ILS - ";
constexpr int kFrequencyDigits = 7;
constexpr float kFullCircle = 360;
// Room for the longest text of a float to 7 significant digits: "-1.234568e+38".
constexpr std::size_t kFrequencyTextCapacity = 32;

// Whether end k of the airport lies whole in a database of that length.
bool HeldWhole(std::int32_t runwayPos, std::int32_t k, std::uint64_t fileLength) {
  const auto start = RunwayRecordOffset(runwayPos, k);
  return start && *start + kRunwayRecordSize <= fileLength;
}

template <class ReadEnd>
int CollectRunwayEnds(std::uint64_t length, std::int32_t runwayPos, std::int32_t count, RunwayTable& table,
                      ReadEnd readEnd) {
  // A negative count lists nothing, and a count above the table's size is cut to it, so a count of
  // 12 with a table of 8 reads at most 8 ends.
  const std::int32_t wanted = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(table.size()));
  std::int32_t k = 0;
  // Offsets grow with k, so once an end is not held whole, no later end is held whole either, and
  // the loop stops there.
  for (; k < wanted && HeldWhole(runwayPos, k, length); ++k) table[static_cast<std::size_t>(k)] = readEnd(k);
  return k;
}

}  // namespace

int ReadRunwayEnds(platform::Platform& platform, const std::string& runwayFile, std::int32_t runwayPos,
                   std::int32_t count, RunwayTable& table) {
  const std::optional<std::uint64_t> length = OpenDatabaseFile(platform, runwayFile);
  if (!length) return 0;
  return CollectRunwayEnds(*length, runwayPos, count, table,
                           [&](std::int32_t k) { return ReadRunwayRecord(platform, runwayFile, runwayPos, k); });
}

int RunwayEndsFromBytes(std::span<const std::uint8_t> database, std::int32_t runwayPos, std::int32_t count,
                        RunwayTable& table) {
  return CollectRunwayEnds(database.size(), runwayPos, count, table,
                           [&](std::int32_t k) { return RunwayRecordAt(database, runwayPos, k); });
}

std::string RunwayItemText(const RunwayRecord& end, std::string_view decimalSeparator) {
  std::string text(kRunwayPrefix);
  text.append(TextOf(end.designator));
  if (end.ilsFrequency > 0) text.append(kIlsPrefix).append(FrequencyText(end.ilsFrequency, decimalSeparator));
  return text;
}

std::string DesignatorOfItem(std::string_view item) {
  // A designator shorter than its full width is taken when the item is cut short: "Rwy - 09" gives
  // "09".
  if (item.size() <= kRunwayPrefix.size()) return {};
  return std::string(item.substr(kRunwayPrefix.size(), RunwayRecord{}.designator.size()));
}

std::string FrequencyText(float megahertz, std::string_view decimalSeparator) {
  char digits[kFrequencyTextCapacity];
  // With the general format and 7 digits, the float nearest 110.3 prints as "110.3" rather than
  // its full binary value.
  const auto written = std::to_chars(digits, digits + sizeof digits, megahertz, std::chars_format::general,
                                     kFrequencyDigits);
  std::string text;
  for (const char* c = digits; c != written.ptr; ++c) {
    if (*c == '.') {
      text.append(decimalSeparator);
    } else {
      // Upper-casing only affects the exponent letter of a very small or very large value.
      text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*c))));
    }
  }
  return text;
}

float IlsCourseOf(const RunwayRecord& end) {
  float course = end.trueHeading - end.magVariation;
  // Only a negative result is wrapped: a true heading of 5 with variation 10 gives -5, then 355.
  if (course < 0) course += kFullCircle;
  return course;
}

}  // namespace alm::quickflight
