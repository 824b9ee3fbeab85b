// How a character outside Windows-1252 is spelled with characters it has.
#pragma once

#include <optional>
#include <string_view>

namespace alm::dbgen {

// The Windows-1252 bytes that stand for the code point (possibly none, when the character has no
// spelling); nothing when the code point lies outside the blocks the table covers.
std::optional<std::string_view> TransliterationOf(char32_t codePoint);

}  // namespace alm::dbgen
