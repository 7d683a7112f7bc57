// Yellow 1946 car and motorcycle scans: the 1946 block, two letters. The car scan searches
// six sections in turn; its series search starts at +10 in every section, also where the
// heading's probes reach further.
#pragma once

#include "scans/ScanPlan.h"

namespace yellow1946_plan {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(2), kYellow1946Tail, kLinkRule};

inline constexpr Section kCarSections[] = {
    {.heading = {{0, "А"}, {4, "м"}, {8, "л"}, {10, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "Г"}, {16, "л"}, {25, "а"}, {35, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "П"}, {1, "р"}, {14, "н"}, {23, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "Л"}, {9, "т"}, {10, "а"}, {14, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "Г"}, {16, "г"}, {25, "а"}, {35, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "А"}, {11, "и"}, {26, "в"}, {36, ":"}}, .letterCount = 2, .rules = kRules},
};
inline constexpr Section kMotoSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .letterCount = 2, .rules = kRules},
};

inline constexpr BlockPass kCarBlocks[] = {{.year = kYear1946, .sections = kCarSections}};
inline constexpr BlockPass kMotoBlocks[] = {{.year = kYear1946, .sections = kMotoSections}};

}  // namespace yellow1946_plan

inline constexpr ScanPlan YellowCarPlan{.name = "ScanYellowCarPage",
                                        .plateKind = 8,
                                        .blocks = yellow1946_plan::kCarBlocks};

inline constexpr ScanPlan YellowMotoPlan{.name = "ScanYellowMotoPage",
                                         .plateKind = 9,
                                         .blocks = yellow1946_plan::kMotoBlocks};
