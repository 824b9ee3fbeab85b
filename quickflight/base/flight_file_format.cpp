#include "quickflight/base/flight_file_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace alm::quickflight {
namespace {

// Every double's exact decimal expansion ends within 1074 digits behind the point, so digits written
// this far out are the value itself, not a rounding of it.
constexpr int kExactFractionDigits = 1100;
// The largest double has 309 digits before the point.
constexpr std::size_t kExactTextSize = 1500;

constexpr double kMinutesPerDegree = 60.0;
constexpr double kFullCircle = 360.0;

struct ZeroPattern {
  std::size_t integerDigits = 0;
  std::size_t decimals = 0;
};

ZeroPattern ParsePattern(std::string_view pattern) {
  const std::size_t point = pattern.find('.');
  if (point == std::string_view::npos) return {pattern.size(), 0};
  const std::size_t decimals = std::min<std::size_t>(pattern.size() - point - 1, kExactFractionDigits - 1);
  return {point, decimals};
}

struct Digits {
  std::string whole;
  std::string fraction;
};

// The exact decimal digits of a finite number of at least zero.
Digits ExactDigits(double magnitude) {
  std::array<char, kExactTextSize> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed,
                                     kExactFractionDigits);
  const std::string_view digits(text.data(), static_cast<std::size_t>(written.ptr - text.data()));
  const std::size_t point = digits.find('.');
  return {std::string(digits.substr(0, point)), std::string(digits.substr(point + 1))};
}

// Adds one in the last place; true when the carry runs out on the left.
bool AddOneInLastPlace(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return false;
    }
    *it = '0';
  }
  return true;
}

std::string WithLeadingZeros(const std::string& digits, std::size_t width) {
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? std::string() : digits.substr(first);
  if (significant.size() >= width) return significant;
  return std::string(width - significant.size(), '0') + significant;
}

// A value kept in a wider register would skip the rounding to single precision that each step of a
// position's split depends on; a store through volatile always rounds.
float Single(double value) {
  volatile float stored = static_cast<float>(value);
  return stored;
}

}  // namespace

std::string FormatZeros(double value, std::string_view pattern) {
  const ZeroPattern p = ParsePattern(pattern);
  if (!std::isfinite(value)) value = 0;
  const Digits exact = ExactDigits(std::fabs(value));
  // The digits behind the kept ones decide alone: from a 5 on, the value is half-way or beyond.
  const bool roundUp = exact.fraction[p.decimals] >= '5';
  std::string digits = exact.whole + exact.fraction.substr(0, p.decimals);
  if (roundUp && AddOneInLastPlace(digits)) digits.insert(digits.begin(), '1');

  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !zero) ? "-" : "";
  text += WithLeadingZeros(digits.substr(0, digits.size() - p.decimals), p.integerDigits);
  if (p.decimals > 0) {
    text += '.';
    text += digits.substr(digits.size() - p.decimals);
  }
  return text;
}

std::string PositionText(std::string_view letter, float degrees, float minutes, float seconds) {
  return std::string(letter) + FormatZeros(degrees, "000") + "* " + FormatZeros(minutes, "00") + "' " +
         FormatZeros(seconds, "00.0000") + "\"";
}

std::string PositionText(float angle, char positiveLetter, char negativeLetter) {
  const bool positive = angle > 0;
  const float a = positive ? angle : -angle;
  const float degrees = std::trunc(a);
  const float fraction = Single(static_cast<double>(a) - degrees);
  const float sixtieths = Single(static_cast<double>(fraction) * kMinutesPerDegree);
  const float minutes = std::trunc(sixtieths);
  const float secondsFraction = Single(static_cast<double>(sixtieths) - minutes);
  // Just below a whole minute the seconds stay below 60 but may show as 60.0000.
  const float seconds = Single(static_cast<double>(secondsFraction) * kMinutesPerDegree);
  return PositionText(std::string(1, positive ? positiveLetter : negativeLetter), degrees, minutes, seconds);
}

std::string AltitudeText(int feet) {
  const double magnitude = std::fabs(static_cast<double>(feet));
  std::string text(1, feet < 0 ? '-' : '+');
  text += FormatZeros(magnitude, "000000.00");
  return text;
}

double WrittenHeading(int heading, float magVariation) {
  // The default rounding mode takes halves to the even neighbour.
  double h = std::nearbyint(static_cast<double>(heading) + static_cast<double>(magVariation));
  if (h < 0) h += kFullCircle;
  if (h > kFullCircle) h -= kFullCircle;
  return h;
}

}  // namespace alm::quickflight
