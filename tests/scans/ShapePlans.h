// Plans of the shapes the other scans use (one walk over a block, ranged rows searched from
// their heading), so that every path of the engine is checked against the plain walk.
#pragma once

#include <array>
#include <span>

#include "scans/ScanPlan.h"

namespace shape_plans {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kBlackTail, kBlackNoEntryTail,
                                 kLinkRule};

// One walk over the 1958 block, ended by the 1977 heading.
constexpr BlockPass WalkOver1958(std::span<const Section> sections) {
  return {.year = kYear1958,
          .sections = sections,
          .order = SectionOrder::OneWalk,
          .walkEnd = kYear1977};
}

// A walk testing three headings; each
// writes its own caption, so that a walk that stops where an earlier one went on must show
// the right one last.
inline constexpr Section kWalkSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .rules = kRules, .caption = "Moto"},
    {.heading = {{0, "М"}, {2, "п"}, {3, "е"}, {6, ":"}}, .rules = {kCommaBefore, kLinkRule},
     .caption = "Moped"},
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}, .rules = kRules, .caption = "Tr"},
};
inline constexpr BlockPass kWalkBlocks[] = {WalkOver1958(kWalkSections)};
inline constexpr ScanPlan WalkPlan{
    .name = "WalkShape", .plateKind = 6, .blocks = kWalkBlocks};

// One walk with captions whose second section has a heading without probes: it stands at
// every position, so the walk searches a list from each position after the last list.
inline constexpr Section kEverywhereSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .rules = kRules, .caption = "Moto"},
    {.rules = {kCommaBefore, kLinkRule}, .caption = "Any"},
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}, .rules = kRules,
     .captionPrefix = "Tr - ", .caption = "Any"},
};
inline constexpr BlockPass kEverywhereBlocks[] = {WalkOver1958(kEverywhereSections)};
inline constexpr ScanPlan EverywherePlan{
    .name = "EverywhereShape", .plateKind = 6, .blocks = kEverywhereBlocks};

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

inline constexpr std::array<const ScanPlan*, 3> All{&WalkPlan, &EverywherePlan, &RowsPlan};

}  // namespace shape_plans
