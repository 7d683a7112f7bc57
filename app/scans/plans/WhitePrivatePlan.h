// White private-car scan: two sections of the 1977 block, searched in turn; the page lists
// a private series as the small third letter followed by the first two in capitals.
#pragma once

#include "scans/ScanPlan.h"

namespace white_private_plan {

inline constexpr ContextRule kLetterR{-4, "r", RuleOutcome::NoPhoto};
inline constexpr ContextRule kTeTail{-4, "te\">", RuleOutcome::NoPhoto};

inline constexpr Section kSections[] = {
    {.heading = {{0, "ы"}, {1, "е"}, {14, "д"}, {18, "а"}, {30, "и"}, {54, "в"}},
     .letters = LetterSource::PrivateCarOrder,
     .rules = {kCommaBefore, CommaAfter(3), kTeTail, kWhiteTail, kWhiteNoEntryTail, kLinkRule}},
    {.heading = {{0, "А"}, {1, "в"}, {11, "и"}, {24, "х"}, {26, "в"}, {35, "в"}},
     .letters = LetterSource::PrivateCarOrder,
     .rules = {kLetterR, kCommaBefore, CommaAfter(3), kTeTail, kWhiteTail, kWhiteNoEntryTail,
               kLinkRule}},
};

inline constexpr BlockPass kBlocks[] = {{.year = kYear1977, .sections = kSections}};

}  // namespace white_private_plan

inline constexpr ScanPlan WhitePrivatePlan{.name = "ScanWhitePrivatePage",
                                           .plateKind = 3,
                                           .blocks = white_private_plan::kBlocks};
