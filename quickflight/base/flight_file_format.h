// The text forms of the values in a quick-flight file: numbers by patterns of zeros, positions in
// degrees, minutes and seconds, and the heading the file is written with.
#pragma once

#include <string>
#include <string_view>

namespace alm::quickflight {

// The number rounded to as many decimals as the pattern has zeros behind its point ("000.00": two,
// "000": none), with leading zeros up to the zeros before the point; a larger number keeps all its
// digits, a negative one gets a minus sign. The number is taken at its exact stored value, and a
// value exactly half-way between two results goes away from zero (2.5 with "000" gives 003). A value
// that rounds to zero has no minus sign, and one that is no number at all is written as zero.
std::string FormatZeros(double value, std::string_view pattern);

// "N040* 38' 23.1052\"": the letter, degrees "000", "* ", minutes "00", "' ", seconds "00.0000" and
// a double quote. Seconds are never carried into the minutes, so they may read 60.0000.
std::string PositionText(std::string_view letter, float degrees, float minutes, float seconds);

// The position text of a signed angle in single precision: the positive letter above zero, the
// negative one for zero and below, with the angle's absolute value split into its parts.
std::string PositionText(float angle, char positiveLetter, char negativeLetter);

// "+000433.00": the sign, then the feet with "000000.00" ("-000011.00" below sea level).
std::string AltitudeText(int feet);

// The true heading shifted by the runway's magnetic variation, taken to the nearest whole number
// (a half to the even one) and brought once into 0..360; 360 stays 360.
double WrittenHeading(int heading, float magVariation);

}  // namespace alm::quickflight
