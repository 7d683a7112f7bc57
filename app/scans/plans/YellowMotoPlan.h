// ScanYellowMotoPage: the motorcycle list of the 1946 block, two letters, indicator Panel9.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

// Same probes as the 1946 motorcycle section in Yellow1946Plans.h, with seriesStart 10 set
// explicitly, one past the ':' probe at +9.
inline constexpr std::array<Section, 1> kYellowMotoSections{{
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}},
     .seriesStart = 10,
     .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kYellow1946Tail, kLinkRule}},
}};

inline constexpr std::array<BlockPass, 1> kYellowMotoBlocks{{
    {.year = kYear1946, .sections = kYellowMotoSections},
}};

// The indicatorPanel equals the plateKind, 9.
inline constexpr ScanPlan kYellowMotoPlan{
    .name = "ScanYellowMotoPage", .plateKind = 9, .indicatorPanel = 9,
    .blocks = kYellowMotoBlocks};
