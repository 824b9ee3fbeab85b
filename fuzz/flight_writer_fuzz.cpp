// A template beside the program that anyone can replace, and an aircraft title of any text: the
// quick flight's keys set in one pass give byte for byte what one write after another gives, and
// every key reads back as the value written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/ini_text.h"
#include "quickflight/flight_date_time.h"
#include "quickflight/flight_file_format.h"
#include "quickflight/flight_file_keys.h"
#include "quickflight/flight_writer.h"

namespace {

using namespace alm::quickflight;

// One write after another costs a pass over the text a key; beyond this the comparison would slow
// the run more than it finds.
constexpr std::size_t kComparedBytes = 8 * 1024;

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value as the file holds it: the comma rule, and one line.
std::string Written(std::string value) {
  for (char& c : value) {
    if (c == ',') c = '.';
    if (c == '\r' || c == '\n') c = ' ';
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxFlightTemplateBytes) return 0;
  // The first byte gives the length of the aircraft title that follows; the rest is the template.
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t titleLength = input.empty() ? 0 : std::min<std::size_t>(static_cast<unsigned char>(input[0]) % 64,
                                                                            input.size() - 1);
  QuickFlightStart start;
  start.QuickFlightAircraft = std::string(input.substr(input.empty() ? 0 : 1, titleLength));
  start.Season = "Fall";
  start.TimeOfDay = "Dusk";
  const std::string_view flightTemplate = input.substr(std::min(input.size(), titleLength + 1));

  const FlightWork work{start, WrittenHeading(start.QuickFlightHeading, start.RunwayMagVariation),
                        SeasonDay(start.Season), ResolveTimeOfDay(TimeOfDayFor(start.TimeOfDay), {})};
  const std::string flight = WithQuickFlightKeys(flightTemplate, work);

  if (flightTemplate.size() <= kComparedBytes) {
    std::string oneByOne(flightTemplate);
    for (const FlightKey& key : QuickFlightKeys()) {
      oneByOne = alm::common::SetIniValue(oneByOne, key.section, key.key, Written(key.valueFor(work)));
    }
    if (oneByOne != flight) std::abort();
  }
  for (const FlightKey& key : QuickFlightKeys()) {
    const auto value = alm::common::FindIniValue(flight, key.section, key.key);
    if (!value || *value != Trimmed(Written(key.valueFor(work)))) std::abort();
  }
  return 0;
}
