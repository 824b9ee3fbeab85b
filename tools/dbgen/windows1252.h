// Text of the world data (UTF-8) as the databases hold it: Windows-1252 bytes, cut or blank-filled
// to a field's width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace alm::dbgen {

// UTF-8 to Windows-1252: characters that Windows-1252 has keep their byte, others are spelled with
// characters it has ("Łódź" becomes "Lódz" while "Zürich" keeps its ü), and those without a
// spelling, control characters and broken UTF-8 are left out; tabs and line breaks become blanks.
std::string ToWindows1252(std::string_view utf8);

// A name as a field shows it: runs of blanks made one, no blanks (nor a dash or slash left dangling
// by a dropped part) at either end.
std::string TidyName(std::string_view name);

// The text cut to width bytes or filled up to it with blanks.
std::string BlankFilled(std::string_view text, std::size_t width);

}  // namespace alm::dbgen
