// Helpers for calling the library with readable UTF-8 series texts.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Cp1251Text.h"
#include "Series.h"

namespace series_test {

using testtext::Cp;
using testtext::Utf8;

// The recorded names as UTF-8, or nullopt when the library hands out none.
inline std::optional<std::string> Names() {
  std::unique_ptr<char, decltype(&std::free)> copy(GetDoubleRegionNames(), &std::free);
  if (!copy) return std::nullopt;
  return Utf8(copy.get());
}

using TwoLetterLookup = int32_t (*)(const char*, int32_t);

}  // namespace series_test
