// ScanWhiteTraktorPage: the tractor list of the 1977 block, two letters, indicator Panel15.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

// Same probes as the tractor section in WhiteTraktorPlans.h, but seriesStart is set to 10, two
// past the last probe at +8.
inline constexpr std::array<Section, 1> kWhiteTraktorSections{{
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, ":"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kWhiteTail, kLinkRule}},
}};

inline constexpr std::array<BlockPass, 1> kWhiteTraktorBlocks{{
    {.year = kYear1977, .sections = kWhiteTraktorSections},
}};

// Same name and plateKind 15 as WhiteTraktorPlan, plus indicatorPanel 15.
inline constexpr ScanPlan kWhiteTraktorPlan{
    .name = "ScanWhiteTraktorPage", .plateKind = 15, .indicatorPanel = 15,
    .blocks = kWhiteTraktorBlocks};
