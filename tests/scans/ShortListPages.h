// Pages of one pass's block: its BlockHeading, then its section headings in turn, each with
// its list marker, a short list and the end marker, over and over, and no later block. A scan
// that remembers too much per list shows here, on a page of many small lists.
#pragma once

#include <cstddef>
#include <string>

#include "ScanTestSupport.h"
#include "scans/ScanPlan.h"

namespace short_lists {

// One section's heading, its list marker where the section has one, the list, its end.
inline std::string ShortList(const Section& section, const std::string& list) {
  std::string text = "<p>" + scantest::ProbedText(section.heading) + "</p> ";
  if (section.listStart == ListStart::AfterListMarker)
    text += scantest::ProbedText(section.listMarker) + std::string(10, ' ');
  return text + list + scantest::End();
}

// The BlockHeading of a year.
inline std::string BlockOf(YearDigits year) {
  return scantest::Block(std::string("19") + year.tens + year.units);
}

// The block of `pass` with the headings of its sections in turn until the page holds `bytes`
// bytes; each list holds `entry` (empty: no entry), the last one `lastEntry` instead.
inline std::string Page(const BlockPass& pass, std::size_t bytes, const std::string& entry,
                        const std::string& lastEntry) {
  std::string page = scantest::Top() + BlockOf(pass.year);
  std::string round;
  for (const Section& section : pass.sections) round += ShortList(section, entry);
  while (page.size() < bytes) page += round;
  if (!pass.sections.empty()) page += ShortList(pass.sections.back(), lastEntry);
  return page;
}

}  // namespace short_lists
