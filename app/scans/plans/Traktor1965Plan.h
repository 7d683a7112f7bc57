// ScanTraktor1965Page: two passes chosen by the year digits of each BlockHeading, in page
// order. The 1958 pass searches the tractor list (row 0 of TractorMinistryTable) for
// SeriesText; the 1965 pass searches the 55 ministry sections (rows 1 to 55) in row order,
// each from block + 27, with letters 7 and 8 of the upper-cased plate text, the caption
// written into Edit5 at every hit, and the PlateNumber range of the ranged rows. Indicator
// Panel12.
#pragma once

#include <array>
#include <span>

#include "scans/ScanPlan.h"
#include "scans/plans/TractorMinistryTable.h"

inline constexpr RuleList kTraktor1965PlainRules{kCommaBefore, CommaAfter(2), kYellow1965Tail,
                                                 kLinkRule};

inline constexpr std::array<Section, 1> kTraktor1965Sections1958{{
    {.heading = {TractorMinistryTable[0].heading[0], TractorMinistryTable[0].heading[1],
                 TractorMinistryTable[0].heading[2], TractorMinistryTable[0].heading[3]},
     .seriesStart = 10,
     .letterCount = 2,
     .letters = LetterSource::SeriesText,
     .rules = kTraktor1965PlainRules},
}};

inline constexpr MinistryUnitShape kTractorMinistryShape{
    .seriesStart = 10,
    .listStart = ListStart::FromHeading,
    .plainRules = kTraktor1965PlainRules,
    .rangedRules = {kRangedNoPhoto, kRangedLink},
    .rangeMiss = RangeMiss::ResumeAfterHeading,
    .captionPrefix = kTractorCaptionPrefix};

inline constexpr auto kTraktor1965Sections1965 = MinistrySections<kTractorMinistryRows - 1>(
    std::span<const MinistryHeading>(TractorMinistryTable).subspan(1), kTractorMinistryShape);

inline constexpr std::array<BlockPass, 2> kTraktor1965Blocks{{
    {.year = kYear1958, .sections = kTraktor1965Sections1958},
    {.year = kYear1965, .sections = kTraktor1965Sections1965},
}};

inline constexpr ScanPlan kTraktor1965Plan{
    .name = "ScanTraktor1965Page", .plateKind = 12, .indicatorPanel = 12,
    .blocks = kTraktor1965Blocks};
