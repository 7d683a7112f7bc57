// ScanBlack1958CarPage: eight sections of the 1958 block found in one walk that the 1977
// BlockHeading ends; three letters, indicator Panel7. The no-entry tail 000" decides only in
// sections 2, 4, 5, 6, 7 and 8.
#pragma once

#include <array>

#include "scans/ScanPlan.h"

inline constexpr RuleList kBlack1958CarRules{kCommaBefore, CommaAfter(3), kBlackTail,
                                             kBlackNoEntryTail, kLinkRule};
inline constexpr RuleList kBlack1958CarRulesWithoutNoEntry{kCommaBefore, CommaAfter(3),
                                                           kBlackTail, kLinkRule};

inline constexpr std::array<Section, 8> kBlack1958CarSections{{
    {.heading = {{0, "А"}, {4, "м"}, {8, "л"}, {10, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRulesWithoutNoEntry},
    {.heading = {{0, "Г"}, {16, "л"}, {25, "а"}, {35, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
    {.heading = {{0, "П"}, {1, "р"}, {14, "н"}, {23, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRulesWithoutNoEntry},
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "а"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
    {.heading = {{0, "Л"}, {9, "т"}, {12, "с"}, {14, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
    {.heading = {{0, "Г"}, {16, "г"}, {25, "а"}, {35, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
    {.heading = {{0, "Р"}, {9, "г"}, {19, "а"}, {27, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
    {.heading = {{0, "А"}, {11, "и"}, {26, "в"}, {36, ":"}},
     .seriesStart = 10, .letterCount = 3, .rules = kBlack1958CarRules},
}};

inline constexpr std::array<BlockPass, 1> kBlack1958CarBlocks{{
    {.year = kYear1958, .sections = kBlack1958CarSections, .order = SectionOrder::OneWalk,
     .walkEnd = kYear1977},
}};

inline constexpr ScanPlan kBlack1958CarPlan{
    .name = "ScanBlack1958CarPage", .plateKind = 6, .indicatorPanel = 7,
    .blocks = kBlack1958CarBlocks};
