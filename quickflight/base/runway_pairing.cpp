#include "quickflight/base/runway_pairing.h"

#include <optional>

namespace alm::quickflight {
namespace {

constexpr std::size_t kNumberLength = 2;
constexpr std::size_t kSidePosition = 2;
constexpr int kHalfTurn = 18;  // runway numbers are tens of degrees

struct Pair {
  std::string_view from;
  std::string_view to;
};

// The sides of a runway's two ends swap: left seen from one end is right seen from the other.
constexpr Pair kSidePairs[] = {{"R", "L"}, {"L", "R"}, {"C", "C"}, {" ", " "}};

// Ends named by a compass direction and a slash; the two-letter directions are compared on all
// three characters, the one-letter ones on two.
constexpr Pair kDirectionPairs[] = {
    {"N/", "S/"},   {"S/", "N/"},   {"E/", "W/"},   {"W/", "E/"},
    {"NW/", "SE/"}, {"SE/", "NW/"}, {"SW/", "NE/"}, {"NE/", "SW/"},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first two characters as a whole number, blanks around the digits allowed ("09", "9 ").
std::optional<int> EndNumber(std::string_view designator) {
  std::string_view digits = designator.substr(0, kNumberLength);
  while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
  while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  if (digits.empty()) return std::nullopt;
  int number = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string_view SideOf(std::string_view designator) {
  return designator.size() > kSidePosition ? designator.substr(kSidePosition, 1) : std::string_view{};
}

bool SidesPair(std::string_view from, std::string_view to) {
  for (const Pair& p : kSidePairs) {
    if (SideOf(from) == p.from) return SideOf(to) == p.to;
  }
  return false;
}

bool NumberedEndsPair(int number, std::string_view from, std::string_view to) {
  const int reciprocal = number <= kHalfTurn ? number + kHalfTurn : number - kHalfTurn;
  const std::optional<int> other = EndNumber(to);
  return other && *other == reciprocal && SidesPair(from, to);
}

bool DirectionEndsPair(std::string_view from, std::string_view to) {
  for (const Pair& p : kDirectionPairs) {
    if (from.starts_with(p.from)) return to.starts_with(p.to);
  }
  return false;
}

}  // namespace

bool IsReciprocalEnd(std::string_view from, std::string_view to) {
  if (const std::optional<int> number = EndNumber(from)) return NumberedEndsPair(*number, from, to);
  return DirectionEndsPair(from, to);
}

}  // namespace alm::quickflight
