// White 1977 tractor and tractor-trailer scans: one section of the 1977 block each, two
// letters; the two headings differ only in the byte at +8.
#pragma once

#include "scans/ScanPlan.h"

namespace white_traktor_plan {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(2), kWhiteTail, kLinkRule};

inline constexpr Section kTraktorSections[] = {
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, ":"}}, .letterCount = 2, .rules = kRules},
};
inline constexpr Section kTrailerSections[] = {
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}, .letterCount = 2, .rules = kRules},
};

inline constexpr BlockPass kTraktorBlocks[] = {{.year = kYear1977, .sections = kTraktorSections}};
inline constexpr BlockPass kTrailerBlocks[] = {{.year = kYear1977, .sections = kTrailerSections}};

}  // namespace white_traktor_plan

inline constexpr ScanPlan WhiteTraktorPlan{.name = "ScanWhiteTraktorPage",
                                           .plateKind = 15,
                                           .blocks = white_traktor_plan::kTraktorBlocks};

inline constexpr ScanPlan WhiteTraktorTrailerPlan{.name = "ScanWhiteTraktorTrailerPage",
                                                  .plateKind = 16,
                                                  .blocks = white_traktor_plan::kTrailerBlocks};
