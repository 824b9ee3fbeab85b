#include "common/program_context.h"

#include "ui/form.h"

namespace alm::common {

ProgramContext::ProgramContext(platform::Platform& platform)
    : platform_(platform),
      ui_(platform.host(), platform.screenDpiX()),
      programFolder_(platform.programFolder()) {}

ProgramContext::~ProgramContext() = default;

std::string ProgramContext::programPath(std::string_view relative) const {
  return programFolder_ + "\\" + std::string(relative);
}

std::string ProgramContext::settingsFile() const { return programPath("Aerolume.cfg"); }

}  // namespace alm::common
