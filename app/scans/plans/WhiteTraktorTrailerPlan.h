// ScanWhiteTraktorTrailerPage: the tractor-trailer list of the 1977 block, two letters,
// indicator Panel16. Its heading differs from the tractor heading only at +8.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

inline constexpr std::array<Section, 1> kWhiteTraktorTrailerSections{{
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kWhiteTail, kLinkRule}},
}};

inline constexpr std::array<BlockPass, 1> kWhiteTraktorTrailerBlocks{{
    {.year = kYear1977, .sections = kWhiteTraktorTrailerSections},
}};

inline constexpr ScanPlan kWhiteTraktorTrailerPlan{
    .name = "ScanWhiteTraktorTrailerPage", .plateKind = 16, .indicatorPanel = 16,
    .blocks = kWhiteTraktorTrailerBlocks};
