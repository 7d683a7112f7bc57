// Black 1936 car and motorcycle scans: the 1936 block, one section each, two letters.
#pragma once

#include "scans/ScanPlan.h"

namespace black1936_plan {

// CommaAfter takes the same 2 that each section sets as letterCount; the 1958 plans pair
// CommaAfter(3) with the default count.
inline constexpr RuleList kRules{kCommaBefore, CommaAfter(2), kBlackTail, kLinkRule};

// A heading is a set of (offset, letter) checks, not a full string. This one shares the 'л' at 7
// and ':' at 9 with the motorcycle heading and differs at offset 0.
inline constexpr Section kCarSections[] = {
    {.heading = {{0, "в"}, {3, "м"}, {7, "л"}, {9, ":"}}, .letterCount = 2, .rules = kRules},
};
inline constexpr Section kMotoSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .letterCount = 2, .rules = kRules},
};

// Each plan makes one pass over the 1936 block with its single section.
inline constexpr BlockPass kCarBlocks[] = {{.year = kYear1936, .sections = kCarSections}};
inline constexpr BlockPass kMotoBlocks[] = {{.year = kYear1936, .sections = kMotoSections}};

}  // namespace black1936_plan

inline constexpr ScanPlan Black1936CarPlan{.name = "ScanBlack1936CarPage",
                                           .plateKind = 13,
                                           .blocks = black1936_plan::kCarBlocks};

// The motorcycle heading here is identical to the one in Black1958MotoPlans.h, so only the block
// year tells the two scans apart.
inline constexpr ScanPlan Black1936MotoPlan{.name = "ScanBlack1936MotoPage",
                                            .plateKind = 14,
                                            .blocks = black1936_plan::kMotoBlocks};
