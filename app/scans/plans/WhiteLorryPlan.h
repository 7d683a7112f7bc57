// White 1977 lorry scan: three sections of the 1977 block, searched in turn; the no-entry
// tail of the third paints the photo frame blue.
#pragma once

#include "scans/ScanPlan.h"

namespace white_lorry_plan {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kWhiteTail, kLinkRule};
inline constexpr RuleList kRulesWithNoEntry{kCommaBefore, CommaAfter(3), kWhiteTail,
                                            kWhiteNoEntryTailBlue, kLinkRule};

inline constexpr Section kSections[] = {
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "г"}, {28, "а"}, {39, ":"}}, .rules = kRules},
    {.heading = {{0, "Р"}, {9, "г"}, {19, "а"}, {25, "с"}, {26, "ы"}, {27, ":"}}, .rules = kRules},
    {.heading = {{0, "Г"}, {1, "о"}, {2, "с"}, {16, "г"}, {19, "з"}, {22, "ы"}},
     .rules = kRulesWithNoEntry},
};

inline constexpr BlockPass kBlocks[] = {{.year = kYear1977, .sections = kSections}};

}  // namespace white_lorry_plan

inline constexpr ScanPlan WhiteLorryPlan{.name = "ScanWhiteLorryPage",
                                         .plateKind = 2,
                                         .blocks = white_lorry_plan::kBlocks};
