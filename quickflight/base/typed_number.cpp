#include "quickflight/base/typed_number.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace alm::quickflight {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view WithoutBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Digits, then at most one point followed by digits.
bool IsPlainDecimal(std::string_view s) {
  bool digit = false;
  bool point = false;
  for (char c : s) {
    if (IsDigit(c)) {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool HasNonZeroWholePart(std::string_view digits) {
  for (char c : digits) {
    if (c == '.') return false;
    if (c != '0') return true;
  }
  return false;
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) {
  std::string_view s = WithoutBlanks(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (!IsPlainDecimal(s)) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too large for a double, or so small that it is zero.
    value = HasNonZeroWholePart(s) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc{} || end != s.data() + s.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> ReadBoxNumber(std::string_view text, std::string_view unit) {
  if (!unit.empty() && text.size() > unit.size() && text.ends_with(unit)) text.remove_suffix(unit.size());
  return ReadTypedNumber(text);
}

}  // namespace alm::quickflight
