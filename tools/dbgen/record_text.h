// Text fields of the database records filled from the world data.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "quickflight/database_records.h"
#include "tools/dbgen/windows1252.h"

namespace alm::dbgen {

// The field holds the Windows-1252 text cut or blank-filled to its width.
template <std::size_t N>
void SetText(quickflight::FixedText<N>& field, std::string_view windows1252) {
  const std::string filled = BlankFilled(windows1252, N);
  std::copy(filled.begin(), filled.end(), field.begin());
}

// A UTF-8 name of the data, spelled in Windows-1252 and tidied.
template <std::size_t N>
void SetName(quickflight::FixedText<N>& field, std::string_view utf8) {
  SetText(field, TidyName(ToWindows1252(utf8)));
}

}  // namespace alm::dbgen
