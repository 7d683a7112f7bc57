// Yellow 1965 tractor scan: under the 1958 heading the tractor list (row 0 of
// TractorMinistryTable), under the 1965 heading the 55 ministry sections (rows 1 to 55) in
// row order, each from the block start; the passes run in the order their blocks stand on
// the page. A ministry section takes its letters from the plate text, writes its caption into
// Edit5 at every hit, and a ranged one searches its list only for a PlateNumber in range.
#pragma once

#include <span>

#include "scans/ScanPlan.h"
#include "scans/plans/TractorMinistryTable.h"

namespace traktor1965_plan {

inline constexpr RuleList kPlainRules{kCommaBefore, CommaAfter(2), kYellow1965Tail, kLinkRule};

inline constexpr Section kTractorListSections[] = {
    {.heading = {TractorMinistryTable[0].heading[0], TractorMinistryTable[0].heading[1],
                 TractorMinistryTable[0].heading[2], TractorMinistryTable[0].heading[3]},
     .letterCount = 2,
     .rules = kPlainRules},
};

// A ministry list starts 10 bytes after its heading; a range miss resumes at heading + 1.
inline constexpr MinistryUnitShape kUnitShape{
    .seriesStart = 10,
    .listStart = ListStart::FromHeading,
    .plainRules = kPlainRules,
    .rangedRules = {kRangedNoPhoto, kRangedLink},
    .rangeMiss = RangeMiss::ResumeAfterHeading,
    .captionPrefix = kTractorCaptionPrefix,
};

inline constexpr auto kMinistrySections = MinistrySections<kTractorMinistryRows - 1>(
    std::span<const MinistryHeading>(TractorMinistryTable).subspan(1), kUnitShape);

inline constexpr BlockPass kBlocks[] = {
    {.year = kYear1958, .sections = kTractorListSections},
    {.year = kYear1965, .sections = kMinistrySections},
};

}  // namespace traktor1965_plan

inline constexpr ScanPlan Traktor1965Plan{.name = "ScanTraktor1965Page",
                                          .plateKind = 12,
                                          .blocks = traktor1965_plan::kBlocks};
