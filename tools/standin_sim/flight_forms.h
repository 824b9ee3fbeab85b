// Whether a flight's values have the forms the simulator reads, so that the stand-in can show what
// it could not use: positions "N47* 27.00'" or "N047* 26' 56.0000\"", altitudes "+000433.00",
// headings "340.000000".
#pragma once

#include <string>

namespace standin {

bool isPositionText(const std::string& text, char positiveLetter, char negativeLetter);
bool isAltitudeText(const std::string& text);
bool isHeadingText(const std::string& text);

}  // namespace standin
