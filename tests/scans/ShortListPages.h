// Pages of one pass's block: its BlockHeading, then its section headings in turn, each with
// its list marker, a short list and the end marker, over and over, and no later block. A scan
// that remembers too much per list shows here, on a page of many small lists.
#pragma once

#include <cstddef>
#include <string>

#include "ScanTestSupport.h"
#include "scans/ScanPlan.h"

namespace short_lists {

// The bytes a probe list tests, written where they stand; Cyrillic о between them.
inline std::string ProbedText(const ProbeList& probes) {
  std::string text;
  for (const Probe& probe : probes) {
    if (probe.offset < 0) continue;
    const auto at = static_cast<std::size_t>(probe.offset);
    if (text.size() <= at) text.resize(at + 1, static_cast<char>(0xEE));
    text[at] = static_cast<char>(probe.byte);
  }
  return text;
}

// One section's heading, its list marker where the section has one, the list, its end.
inline std::string ShortList(const Section& section, const std::string& list) {
  std::string text = "<p>" + ProbedText(section.heading) + "</p> ";
  if (section.listStart == ListStart::AfterListMarker)
    text += ProbedText(section.listMarker) + std::string(10, ' ');
  return text + list + scantest::End();
}

// An entry of `letters` (Windows-1251) with a link, as most entries are.
inline std::string Entry(const std::string& letters) {
  return "<a href=\"img/s.jpg\" class=\"link\">" + letters + "</a> ";
}

// The block of `pass` with the headings of its sections in turn until the page holds `bytes`
// bytes; each list holds `entry` (empty: no entry), the last one `lastEntry` instead.
inline std::string Page(const BlockPass& pass, std::size_t bytes, const std::string& entry,
                        const std::string& lastEntry) {
  const std::string year = std::string("19") + pass.year.tens + pass.year.units;
  std::string page = scantest::Top() + scantest::Block(year);
  std::string round;
  for (const Section& section : pass.sections) round += ShortList(section, entry);
  while (page.size() < bytes) page += round;
  if (!pass.sections.empty()) page += ShortList(pass.sections.back(), lastEntry);
  return page;
}

}  // namespace short_lists
