// ScanYellowCarPage: six sections of the 1946 block searched in turn, two letters,
// indicator Panel5. The series search starts at +10 in every section, also where the
// heading's probes reach further.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

inline constexpr RuleList kYellowCarRules{kCommaBefore, CommaAfter(2), kYellow1946Tail, kLinkRule};

inline constexpr std::array<Section, 6> kYellowCarSections{{
    {.heading = {{0, "А"}, {4, "м"}, {8, "л"}, {10, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
    {.heading = {{0, "Г"}, {16, "л"}, {25, "а"}, {35, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
    {.heading = {{0, "П"}, {1, "р"}, {14, "н"}, {23, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
    {.heading = {{0, "Л"}, {9, "т"}, {10, "а"}, {14, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
    {.heading = {{0, "Г"}, {16, "г"}, {25, "а"}, {35, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
    {.heading = {{0, "А"}, {11, "и"}, {26, "в"}, {36, ":"}},
     .seriesStart = 10, .letterCount = 2, .rules = kYellowCarRules},
}};

inline constexpr std::array<BlockPass, 1> kYellowCarBlocks{{
    {.year = kYear1946, .sections = kYellowCarSections, .order = SectionOrder::InTurn},
}};

inline constexpr ScanPlan kYellowCarPlan{
    .name = "ScanYellowCarPage", .plateKind = 8, .indicatorPanel = 5,
    .blocks = kYellowCarBlocks};
