// The region field's names by region number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "RegionNameTable.h"

// The name of a region number (Windows-1251), if it has one.
std::optional<std::string_view> RegionName(int32_t regionNumber);

// Writes the name of RegionNumber into Edit5; a number without a name leaves
// Edit5 as it is.
void ShowRegionName();
