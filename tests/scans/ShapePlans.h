// Plans of the shapes the other scans use (one walk over a block, ranged rows searched from
// their heading), so that every path of the engine is checked against the plain walk.
#pragma once

#include <array>
#include <span>

#include "scans/ScanPlan.h"

namespace shape_plans {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kBlackTail, kBlackNoEntryTail,
                                 kLinkRule};

// One walk over the 1958 block, ended by the 1977 heading, testing three headings.
inline constexpr Section kWalkSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .rules = kRules},
    {.heading = {{0, "М"}, {2, "п"}, {3, "е"}, {6, ":"}}, .rules = {kCommaBefore, kLinkRule}},
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}, .rules = kRules},
};
inline constexpr BlockPass kWalkBlocks[] = {{.year = kYear1958,
                                             .sections = kWalkSections,
                                             .order = SectionOrder::OneWalk,
                                             .walkEnd = kYear1977}};
inline constexpr ScanPlan WalkPlan{
    .name = "WalkShape", .plateKind = 6, .blocks = kWalkBlocks};

// Ministry rows searched from their heading + 10, a ranged row resuming after its heading.
inline constexpr MinistryHeading kRows[] = {
    {{{{0, "Г"}, {3, "л"}, {5, "г"}, {8, ":"}}}, PlateRange{1, 3000}, "Geo"},
    {{{{0, "Х"}, {14, "н"}, {24, "м"}, {38, ":"}}}, {}, "Chem"},
    {{{{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}}, PlateRange{3001, 9999}, "Tr"},
};
inline constexpr auto kRowSections = MinistrySections<3>(
    kRows, {.plainRules = {kCommaBefore, CommaAfter(2), kYellow1965Tail, kLinkRule},
            .rangedRules = {kRangedNoPhoto, kRangedLink},
            .captionPrefix = "Rows - "});
inline constexpr Section kTractorSection[] = {
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, ":"}}, .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kYellow1965Tail, kLinkRule}},
};
inline constexpr BlockPass kRowBlocks[] = {
    {.year = kYear1958, .sections = kTractorSection},
    {.year = kYear1965, .sections = kRowSections},
};
inline constexpr ScanPlan RowsPlan{
    .name = "RowsShape", .plateKind = 12, .blocks = kRowBlocks};

inline constexpr std::array<const ScanPlan*, 2> All{&WalkPlan, &RowsPlan};

}  // namespace shape_plans
