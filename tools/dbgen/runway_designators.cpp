#include "tools/dbgen/runway_designators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

namespace alm::dbgen {
namespace {

constexpr int kHalfTurn = 18;
constexpr int kLastNumber = 36;
constexpr double kDegreesPerNumber = 10;
constexpr double kFullCircle = 360;
constexpr std::size_t kMostDigits = 3;  // a heading in whole degrees
constexpr char kNoSide = ' ';
constexpr std::array<char, 4> kSideChoices = {kNoSide, 'L', 'R', 'C'};

struct Compass {
  std::string_view direction;
  std::string_view opposite;
};
constexpr std::array<Compass, 8> kCompass = {{
    {"N", "S"}, {"S", "N"}, {"E", "W"}, {"W", "E"}, {"NE", "SW"}, {"SW", "NE"}, {"NW", "SE"}, {"SE", "NW"},
}};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool AreOppositeDirections(std::string_view low, std::string_view high) {
  return std::any_of(kCompass.begin(), kCompass.end(),
                     [&](const Compass& c) { return low == c.direction && high == c.opposite; });
}

// Left seen from one end is right seen from the other.
char Mirror(char side) { return side == 'L' ? 'R' : side == 'R' ? 'L' : side; }

int Reciprocal(int number) { return number <= kHalfTurn ? number + kHalfTurn : number - kHalfTurn; }

// A heading in tens of degrees, 1 to 36: north is 36.
int NumberOfHeading(double degrees) {
  double heading = std::fmod(degrees, kFullCircle);
  if (heading < 0) heading += kFullCircle;
  const int number = static_cast<int>(std::nearbyint(heading / kDegreesPerNumber));
  return number == 0 ? kLastNumber : number;
}

struct NumberedEnd {
  int number;
  char side;
};

// The number and side of an ident: letters before the digits are passed over, three digits are a
// heading in degrees, and the side is the rest when it is exactly L, R or C, else none. Nothing
// without digits or for a number outside 1 to 36.
std::optional<NumberedEnd> ParseIdent(std::string_view ident) {
  std::size_t at = 0;
  while (at < ident.size() && IsLetter(ident[at])) ++at;
  std::size_t end = at;
  while (end < ident.size() && IsDigit(ident[end])) ++end;
  const std::string_view digits = ident.substr(at, end - at);
  if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  const int number = digits.size() == kMostDigits ? NumberOfHeading(value) : value;
  if (number < 1 || number > kLastNumber) return std::nullopt;
  const std::string_view rest = ident.substr(end);
  const bool sided = rest == "L" || rest == "R" || rest == "C";
  return NumberedEnd{number, sided ? rest[0] : kNoSide};
}

std::string Format(int number, char side) {
  std::string text{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
  if (side != kNoSide) text += side;
  return text;
}

// The ident with the leading zero of a single-digit number ("4L" as "04L").
std::string ZeroPadded(std::string_view ident) {
  if (!ident.empty() && IsDigit(ident[0]) && (ident.size() == 1 || !IsDigit(ident[1]))) {
    std::string padded = "0";
    padded += ident;
    return padded;
  }
  return std::string(ident);
}

using Pair = std::pair<std::string, std::string>;

// The designators a runway may take, best first, and whether the best is the data's own.
struct Proposal {
  std::vector<Pair> choices;
  bool asNamed = false;
};

Proposal ProposalFor(const RunwayIdents& runway) {
  Proposal proposal;
  if (AreOppositeDirections(runway.low, runway.high)) {
    const auto joined = [](std::string_view first, std::string_view second) {
      std::string text(first);
      text += '/';
      text += second;
      return text;
    };
    proposal.choices.push_back({joined(runway.low, runway.high), joined(runway.high, runway.low)});
    proposal.asNamed = true;
    return proposal;
  }
  const auto low = ParseIdent(runway.low);
  const auto high = ParseIdent(runway.high);
  const bool numbersPair = low && high && high->number == Reciprocal(low->number);
  const int lowNumber = numbersPair ? low->number : NumberOfHeading(runway.lowMagneticHeading);
  const char preferred = numbersPair && high->side == Mirror(low->side) ? low->side : kNoSide;
  std::vector<char> sides{preferred};
  for (char side : kSideChoices) {
    if (side != preferred) sides.push_back(side);
  }
  for (char side : sides) {
    proposal.choices.push_back({Format(lowNumber, side), Format(Reciprocal(lowNumber), Mirror(side))});
  }
  proposal.asNamed = proposal.choices.front() == Pair{ZeroPadded(runway.low), ZeroPadded(runway.high)};
  return proposal;
}

}  // namespace

std::vector<std::optional<RunwayDesignators>> DesignateRunways(std::span<const RunwayIdents> runways) {
  std::vector<Proposal> proposals;
  for (const RunwayIdents& runway : runways) proposals.push_back(ProposalFor(runway));
  std::vector<std::optional<RunwayDesignators>> designated(runways.size());
  std::set<std::string> taken;
  const auto take = [&](std::size_t i, const Pair& pair, bool asNamed) {
    if (taken.contains(pair.first) || taken.contains(pair.second)) return false;
    taken.insert(pair.first);
    taken.insert(pair.second);
    designated[i] = RunwayDesignators{pair.first, pair.second, asNamed};
    return true;
  };
  // The runways the data names in the format first, so that a mapped one never takes theirs.
  for (std::size_t i = 0; i < runways.size(); ++i) {
    if (proposals[i].asNamed) take(i, proposals[i].choices.front(), true);
  }
  for (std::size_t i = 0; i < runways.size(); ++i) {
    if (designated[i]) continue;
    for (const Pair& pair : proposals[i].choices) {
      if (take(i, pair, false)) break;
    }
  }
  return designated;
}

}  // namespace alm::dbgen
