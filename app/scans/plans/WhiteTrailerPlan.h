// ScanWhiteTrailerPage: two sections of the 1977 block searched in turn, the trailer list
// first, two letters, indicator Panel11.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

inline constexpr RuleList kWhiteTrailerRules{kCommaBefore, CommaAfter(2), kWhiteTail, kLinkRule};

inline constexpr std::array<Section, 2> kWhiteTrailerSections{{
    {.heading = {{0, "П"}, {3, "ц"}, {6, "ы"}, {7, ":"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = kWhiteTrailerRules},
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "п"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = kWhiteTrailerRules},
}};

inline constexpr std::array<BlockPass, 1> kWhiteTrailerBlocks{{
    {.year = kYear1977, .sections = kWhiteTrailerSections, .order = SectionOrder::InTurn},
}};

inline constexpr ScanPlan kWhiteTrailerPlan{
    .name = "ScanWhiteTrailerPage", .plateKind = 11, .indicatorPanel = 11,
    .blocks = kWhiteTrailerBlocks};
