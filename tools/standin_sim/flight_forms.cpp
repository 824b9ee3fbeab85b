#include "tools/standin_sim/flight_forms.h"

#include <cctype>
#include <cstdlib>

namespace standin {

namespace {

constexpr double kFullCircle = 360.0;

// Reads through a text from the left; every step either matches and moves on or leaves it as it was.
class Cursor {
 public:
  explicit Cursor(const std::string& text) : text_(text) {}

  bool atEnd() const { return pos_ == text_.size(); }
  bool take(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool takeOneOf(char a, char b) { return take(a) || take(b); }
  // Between min and max digits.
  bool takeDigits(std::size_t min, std::size_t max) {
    std::size_t count = 0;
    while (!atEnd() && count < max && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      ++pos_;
      ++count;
    }
    return count >= min;
  }
  // Digits with an optional fraction: "12", "12.5".
  bool takeNumber(std::size_t minWhole, std::size_t maxWhole) {
    if (!takeDigits(minWhole, maxWhole)) return false;
    return !take('.') || takeDigits(1, 16);
  }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

bool isPositionText(const std::string& text, char positiveLetter, char negativeLetter) {
  Cursor c(text);
  if (!c.takeOneOf(positiveLetter, negativeLetter) || !c.takeDigits(1, 3) || !c.take('*') || !c.take(' ')) {
    return false;
  }
  // Degrees and decimal minutes, or degrees, minutes and seconds.
  if (!c.takeNumber(1, 2) || !c.take('\'')) return false;
  if (c.atEnd()) return true;
  return c.take(' ') && c.takeNumber(1, 2) && c.take('"') && c.atEnd();
}

bool isAltitudeText(const std::string& text) {
  Cursor c(text);
  return c.takeOneOf('+', '-') && c.takeNumber(1, 6) && c.atEnd();
}

bool isHeadingText(const std::string& text) {
  Cursor c(text);
  if (!c.takeNumber(1, 3) || !c.atEnd()) return false;
  const double heading = std::strtod(text.c_str(), nullptr);
  return heading >= 0 && heading <= kFullCircle;
}

}  // namespace standin
