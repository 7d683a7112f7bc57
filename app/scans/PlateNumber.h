// The plate number a ranged ministry row compares with its range.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "AnsiText.h"

// Characters 1, 2, 4 and 5 of the upper-cased plate text (those that exist), converted by
// StrToInt; a text that is no number raises EConvertError.
inline std::int32_t PlateNumber(std::string_view plateText) {
  const std::string upper = AnsiUpperCase(plateText);
  std::string joined;
  for (std::size_t position : {1u, 2u, 4u, 5u})
    if (position <= upper.size()) joined += upper[position - 1];
  return StrToInt(joined);
}
