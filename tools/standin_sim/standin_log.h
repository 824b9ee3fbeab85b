// The stand-in's log, standin.log beside its executable: one timestamped line per event.
#pragma once

#include <string>

namespace standin {

void setLogPath(const std::string& path);
void logLine(const std::string& text);

}  // namespace standin
