// ScanBlackTrailerPage: the trailer list of the 1958 block, two letters, indicator Panel10.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

inline constexpr std::array<Section, 1> kBlackTrailerSections{{
    {.heading = {{0, "П"}, {3, "ц"}, {6, "ы"}, {7, ":"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kBlackTail, kLinkRule}},
}};

inline constexpr std::array<BlockPass, 1> kBlackTrailerBlocks{{
    {.year = kYear1958, .sections = kBlackTrailerSections},
}};

inline constexpr ScanPlan kBlackTrailerPlan{
    .name = "ScanBlackTrailerPage", .plateKind = 10, .indicatorPanel = 10,
    .blocks = kBlackTrailerBlocks};
