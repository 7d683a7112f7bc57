// Yellow 1965 tractor-trailer scan: under the 1965 heading the twenty ministry units of
// TrailerMinistryTable, under the 1958 heading the tractor-trailer section; the passes run in
// the order their blocks stand on the page.
#pragma once

#include "scans/ScanPlan.h"
#include "scans/plans/TrailerMinistryTable.h"

namespace traktor1965trailer_plan {

inline constexpr RuleList kPlainRules{kCommaBefore, CommaAfter(2), kYellow1965Tail, kLinkRule};

// A unit's list starts 22 bytes after the first "епы:" at or after its heading.
inline constexpr MinistryUnitShape kUnitShape{
    .seriesStart = 22,
    .listStart = ListStart::AfterListMarker,
    .listMarker = {{0, "е"}, {1, "п"}, {2, "ы"}, {3, ":"}},
    .plainRules = kPlainRules,
    .rangedRules = {kRangedNoPhoto, kRangedLink},
    .rangeMiss = RangeMiss::ResumeAfterSeriesStart,
};

inline constexpr auto kMinistrySections = MinistrySections<20>(TrailerMinistryTable, kUnitShape);

inline constexpr Section kTrailerSections[] = {
    {.heading = {{0, "Т"}, {1, "р"}, {2, "а"}, {8, "ы"}}, .letterCount = 2, .rules = kPlainRules},
};

inline constexpr BlockPass kBlocks[] = {
    {.year = kYear1965, .sections = kMinistrySections},
    {.year = kYear1958, .sections = kTrailerSections},
};

}  // namespace traktor1965trailer_plan

inline constexpr ScanPlan Traktor1965TrailerPlan{.name = "ScanTraktor1965TrailerPage",
                                                 .plateKind = 17,
                                                 .blocks = traktor1965trailer_plan::kBlocks};
