// Black 1958 trailer scan: the trailer list of the 1958 block, two letters.
#pragma once

#include "scans/ScanPlan.h"

namespace black_trailer_plan {

inline constexpr Section kSections[] = {
    {.heading = {{0, "П"}, {3, "ц"}, {6, "ы"}, {7, ":"}},
     .letterCount = 2,
     .rules = {kCommaBefore, CommaAfter(2), kBlackTail, kLinkRule}},
};

inline constexpr BlockPass kBlocks[] = {{.year = kYear1958, .sections = kSections}};

}  // namespace black_trailer_plan

inline constexpr ScanPlan BlackTrailerPlan{.name = "ScanBlackTrailerPage",
                                           .plateKind = 10,
                                           .blocks = black_trailer_plan::kBlocks};
