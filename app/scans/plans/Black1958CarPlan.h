// Black 1958 car scan: eight sections of the 1958 block found in one walk that the 1977
// BlockHeading ends; three letters. The no-entry tail 000" decides only in sections 2 and 4
// to 8.
#pragma once

#include "scans/ScanPlan.h"

namespace black1958car_plan {

// The two lists differ only in kBlackNoEntryTail. Sections 1 and 3 take the list without it, which
// is how the no-entry tail decides only in the other six sections.
inline constexpr RuleList kRules{kCommaBefore, CommaAfter(3), kBlackTail, kBlackNoEntryTail,
                                 kLinkRule};
inline constexpr RuleList kRulesWithoutNoEntry{kCommaBefore, CommaAfter(3), kBlackTail,
                                               kLinkRule};

// Sections 2 and 6 agree at offsets 0, 25 and 35 and differ only at 16 ('л' against 'г'). Section
// 4 is the one heading with no ':' among its checks.
inline constexpr Section kSections[] = {
    {.heading = {{0, "А"}, {4, "м"}, {8, "л"}, {10, ":"}}, .rules = kRulesWithoutNoEntry},
    {.heading = {{0, "Г"}, {16, "л"}, {25, "а"}, {35, ":"}}, .rules = kRules},
    {.heading = {{0, "П"}, {1, "р"}, {14, "н"}, {23, ":"}}, .rules = kRulesWithoutNoEntry},
    {.heading = {{0, "В"}, {9, "с"}, {15, "д"}, {19, "а"}}, .rules = kRules},
    {.heading = {{0, "Л"}, {9, "т"}, {12, "с"}, {14, ":"}}, .rules = kRules},
    {.heading = {{0, "Г"}, {16, "г"}, {25, "а"}, {35, ":"}}, .rules = kRules},
    {.heading = {{0, "Р"}, {9, "г"}, {19, "а"}, {27, ":"}}, .rules = kRules},
    {.heading = {{0, "А"}, {11, "и"}, {26, "в"}, {36, ":"}}, .rules = kRules},
};

// Among the plans shown, only this one sets OneWalk; the others keep the default order and take a
// single section or search in turn.
inline constexpr BlockPass kBlocks[] = {
    {.year = kYear1958, .sections = kSections, .order = SectionOrder::OneWalk,
     .walkEnd = kYear1977},
};

}  // namespace black1958car_plan

inline constexpr ScanPlan Black1958CarPlan{.name = "ScanBlack1958CarPage",
                                           .plateKind = 6,
                                           .blocks = black1958car_plan::kBlocks};
