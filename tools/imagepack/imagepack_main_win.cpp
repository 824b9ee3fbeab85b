// The first-run picture package. Aerolume starts it with "/auto": it then writes its pictures into
// its own folder without showing anything and ends, and Aerolume, seeing that its file can be
// deleted, knows that the pictures are there. Started any other way it only says what it is.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "tools/imagepack/unpack_win.h"

namespace {

constexpr char kTitle[] = "Aerolume 2000";
constexpr char kAbout[] =
    "This is the picture package of Aerolume 2000.\r\n\r\n"
    "Aerolume 2000 unpacks it by itself the first time it starts; there is nothing to do here.";
constexpr std::string_view kAutoArgument = "/auto";
constexpr std::string_view kBlanks = " \t";

bool IsAutoRun(std::string_view commandLine) {
  const std::size_t first = commandLine.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return false;
  const std::string_view argument = commandLine.substr(first, commandLine.find_last_not_of(kBlanks) - first + 1);
  return std::equal(argument.begin(), argument.end(), kAutoArgument.begin(), kAutoArgument.end(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  if (IsAutoRun(commandLine ? commandLine : "")) return static_cast<int>(alm::imagepack::UnpackBesideProgram());
  MessageBoxA(nullptr, kAbout, kTitle, MB_OK | MB_ICONINFORMATION);
  return 0;
}
