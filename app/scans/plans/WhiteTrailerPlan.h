// White 1977 trailer scan: two sections of the 1977 block searched in turn, the trailer list
// first; two letters.
#pragma once

#include "scans/ScanPlan.h"

namespace white_trailer_plan {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(2), kWhiteTail, kLinkRule};

inline constexpr Section kSections[] = {
    {.heading = {{0, "П"}, {3, "ц"}, {6, "ы"}, {7, ":"}}, .letterCount = 2, .rules = kRules},
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "п"}}, .letterCount = 2, .rules = kRules},
};

inline constexpr BlockPass kBlocks[] = {{.year = kYear1977, .sections = kSections}};

}  // namespace white_trailer_plan

inline constexpr ScanPlan WhiteTrailerPlan{.name = "ScanWhiteTrailerPage",
                                           .plateKind = 11,
                                           .blocks = white_trailer_plan::kBlocks};
