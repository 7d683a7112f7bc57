// White 1977 car and exit plate scan: five sections of the 1977 block, searched in turn;
// the no-entry tail of the last two paints the photo frame blue.
#pragma once

#include "scans/ScanPlan.h"

namespace white_car_plan {

inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kWhiteTail, kLinkRule};
inline constexpr RuleList kRulesWithNoEntry{kCommaBefore, CommaAfter(3), kWhiteTail,
                                            kWhiteNoEntryTailBlue, kLinkRule};

inline constexpr Section kSections[] = {
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "л"}, {28, "а"}, {39, ":"}}, .rules = kRules},
    {.heading = {{0, "Л"}, {9, "т"}, {10, "а"}, {11, "к"}, {12, "с"}, {14, ":"}}, .rules = kRules},
    {.heading = {{0, "П"}, {1, "р"}, {13, "н"}, {14, "н"}, {23, ":"}}, .rules = kRules},
    {.heading = {{0, "М"}, {1, "и"}, {4, "ц"}, {6, "й"}, {12, "с"}, {17, ":"}},
     .rules = kRulesWithNoEntry},
    {.heading = {{0, "Г"}, {1, "о"}, {2, "с"}, {16, "л"}, {17, "е"}, {19, "к"}},
     .rules = kRulesWithNoEntry},
};

inline constexpr BlockPass kBlocks[] = {{.year = kYear1977, .sections = kSections}};

}  // namespace white_car_plan

inline constexpr ScanPlan WhiteCarPlan{.name = "ScanWhiteCarPage",
                                       .plateKind = 1,
                                       .blocks = white_car_plan::kBlocks};
