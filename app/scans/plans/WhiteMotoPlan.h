// White 1977 motorcycle scan: two sections of the 1977 block, searched in turn.
#pragma once

#include "scans/ScanPlan.h"

namespace white_moto_plan {

// Both sections share this list. It differs from the lorry plan's list only by kWhiteNoEntryTail:
// here it is in every section, and the lorry's third section has kWhiteNoEntryTailBlue instead.
inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kWhiteTail, kWhiteNoEntryTail,
                                 kLinkRule};

// Sections are searched in the order listed. Both headings probe the same letter at +0 and differ
// only in their later probes.
inline constexpr Section kSections[] = {
    {.heading = {{0, "М"}, {7, "л"}, {8, "ы"}, {9, ":"}}, .rules = kRules},
    {.heading = {{0, "М"}, {6, "й"}, {16, "ц"}, {26, "с"}, {27, "е"}, {31, ":"}}, .rules = kRules},
};

// One pass, over the 1977 block alone.
inline constexpr BlockPass kBlocks[] = {{.year = kYear1977, .sections = kSections}};

}  // namespace white_moto_plan

inline constexpr ScanPlan WhiteMotoPlan{.name = "ScanWhiteMotoPage",
                                        .plateKind = 5,
                                        .blocks = white_moto_plan::kBlocks};
