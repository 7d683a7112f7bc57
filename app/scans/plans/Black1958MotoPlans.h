// Black 1958 motorcycle and moped scans: the 1958 block, one section each, three letters.
#pragma once

#include "scans/ScanPlan.h"

namespace black1958moto_plan {

// Unlike Black1936 and BlackTrailer, this list adds kBlackNoEntryTail and uses CommaAfter(3)
// without setting letterCount. Both sections share it.
inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kBlackTail, kBlackNoEntryTail,
                                 kLinkRule};

inline constexpr Section kMotoSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .rules = kRules},
};
// The moped heading ends with ':' at offset 6, where the motorcycle heading has it at 9.
inline constexpr Section kMopedSections[] = {
    {.heading = {{0, "М"}, {2, "п"}, {3, "е"}, {6, ":"}}, .rules = kRules},
};

// The two plans differ only in their section; both make one pass over the 1958 block.
inline constexpr BlockPass kMotoBlocks[] = {{.year = kYear1958, .sections = kMotoSections}};
inline constexpr BlockPass kMopedBlocks[] = {{.year = kYear1958, .sections = kMopedSections}};

}  // namespace black1958moto_plan

inline constexpr ScanPlan Black1958MotoPlan{.name = "ScanBlack1958MotoPage",
                                            .plateKind = 7,
                                            .blocks = black1958moto_plan::kMotoBlocks};

// MopedPlan is declared beside the 1958 motorcycle plan because it reuses that block and rule
// list, not because it follows its plateKind.
inline constexpr ScanPlan MopedPlan{.name = "ScanMopedPage",
                                    .plateKind = 18,
                                    .blocks = black1958moto_plan::kMopedBlocks};
