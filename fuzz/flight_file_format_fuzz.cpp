// Any number the databases or the map can hand over, and any dawn or dusk file: formatting never
// fails, keeps the pattern's shape, and the time file's lines never reach past its text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/flight_file_format.h"

namespace {

constexpr const char* kPatterns[] = {"000", "00000", "000.00", "00.0000", "000000.00", "000.000000", "00000.000000"};

// The digits behind the point, as many as the pattern has.
bool HasPatternShape(const std::string& text, std::string_view pattern) {
  const std::size_t want = pattern.find('.') == std::string_view::npos ? 0 : pattern.size() - pattern.find('.') - 1;
  const std::size_t point = text.find('.');
  const std::size_t have = point == std::string::npos ? 0 : text.size() - point - 1;
  return have == want && text.size() >= pattern.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  double number = 0;
  float angle = 0;
  int heading = 0;
  if (size < sizeof number + sizeof angle + sizeof heading) return 0;
  std::memcpy(&number, data, sizeof number);
  std::memcpy(&angle, data + sizeof number, sizeof angle);
  std::memcpy(&heading, data + sizeof number + sizeof angle, sizeof heading);
  const std::size_t used = sizeof number + sizeof angle + sizeof heading;

  for (const char* pattern : kPatterns) {
    if (!HasPatternShape(alm::quickflight::FormatZeros(number, pattern), pattern)) std::abort();
    if (!HasPatternShape(alm::quickflight::FormatZeros(angle, pattern), pattern)) std::abort();
  }
  const std::string position = alm::quickflight::PositionText(angle, 'N', 'S');
  if (position.empty() || (position[0] != 'N' && position[0] != 'S') || position.back() != '"') std::abort();
  alm::quickflight::FormatZeros(alm::quickflight::WrittenHeading(heading, angle), "000.000000");

  const std::string_view text(reinterpret_cast<const char*>(data + used), size - used);
  const alm::quickflight::TimeFileLines lines = alm::quickflight::SplitTimeFile(text);
  const std::size_t taken = lines.first.value_or("").size() + lines.second.value_or("").size();
  if (taken > text.size()) std::abort();
  if (lines.second && !lines.first) std::abort();
  return 0;
}
