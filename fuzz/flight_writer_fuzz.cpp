// A template beside the program that anyone can replace, and an aircraft title of any text: the
// quick flight's keys set in one pass give byte for byte what one write after another gives, and
// setting them again changes nothing, so each key is found where it was written.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/ini_text.h"
#include "quickflight/base/flight_date_time.h"
#include "quickflight/base/flight_file_format.h"
#include "quickflight/base/flight_file_keys.h"
#include "quickflight/base/flight_writer.h"

namespace {

using namespace alm::quickflight;

// One write after another costs a pass over the text a key: the comparison takes every fifth key,
// from templates of up to this many bytes, so that a run still tries hundreds of inputs a second.
constexpr std::size_t kComparedBytes = 1024;
constexpr std::size_t kComparedKeyStep = 5;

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
  start.quickFlightAircraft = std::string(input.substr(input.empty() ? 0 : 1, titleLength));
  start.season = "Fall";
  start.timeOfDay = "Dusk";
  const std::string_view flightTemplate = input.substr(std::min(input.size(), titleLength + 1));

  const FlightWork work{start, WrittenHeading(start.quickFlightHeading, start.runwayMagVariation),
                        SeasonDay(start.season), ResolveTimeOfDay(TimeOfDayFor(start.timeOfDay), {})};
  const std::string flight = WithQuickFlightKeys(flightTemplate, work);

  if (WithQuickFlightKeys(flight, work) != flight) std::abort();

  if (flightTemplate.size() <= kComparedBytes) {
    std::vector<std::string> values;
    std::vector<alm::common::IniSetting> settings;
    const auto keys = QuickFlightKeys();
    values.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); i += kComparedKeyStep) {
      values.push_back(Written(keys[i].valueFor(work)));
      settings.push_back({keys[i].section, keys[i].key, values.back()});
    }
    std::string oneByOne(flightTemplate);
    for (const auto& setting : settings) {
      oneByOne = alm::common::SetIniValue(oneByOne, setting.section, setting.key, setting.value);
    }
    if (alm::common::SetIniValues(flightTemplate, settings) != oneByOne) std::abort();
  }
  return 0;
}
