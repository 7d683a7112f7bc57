// The scan benchmarks' jobs: every scan on a full region page of about 100 KB, for a series
// the page lacks (the whole work) and for one in the last list the scan searches, each with
// its floor: the byte ranges its design must read, passed over once with memchr.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AnsiText.h"
#include "RealisticPage.h"
#include "scans/ScanTemplate.h"
#include "scans/plans/AllPlans.h"

namespace scan_jobs {

class QuietSink final : public ScanSink {
 public:
  explicit QuietSink(const std::string& plate) : plate_(plate) {}
  std::string PlateText() override { return plate_; }
  void ShowCaption(std::string_view) override {}
  void PaintPhotoFrameBlue() override {}

 private:
  const std::string& plate_;
};

using bench_page::Cp;
inline constexpr std::string_view kSiteRoot = "http://x";
using Range = std::pair<std::size_t, std::size_t>;  // [from, to)

inline const bench_page::Page& FullPage() {
  static const bench_page::Page page = bench_page::OfSize(100 * 1024);
  return page;
}

inline int YearOrder(YearDigits year) {
  for (int y = 0; y < 5; ++y)
    if (bench_page::kYears[y][2] == year.tens && bench_page::kYears[y][3] == year.units) return y;
  return -1;
}

inline bool UsesPlateLetters(const Section& s) { return s.letters == LetterSource::PlateText78; }

struct Probe1251 {
  const std::string& page;
  bool At(std::size_t k, const ProbeList& probes) const {
    for (const Probe& p : probes) {
      const auto at = static_cast<std::ptrdiff_t>(k) + p.offset;
      if (at < 0 || static_cast<std::size_t>(at) >= page.size() ||
          static_cast<std::uint8_t>(page[at]) != p.byte)
        return false;
    }
    return true;
  }
  std::size_t Next(std::size_t k, const ProbeList& probes) const {
    for (; k < page.size(); ++k)
      if (At(k, probes)) return k;
    return page.size();
  }
  std::size_t Block(YearDigits year) const {
    const std::string heading = Cp("Номерные знаки образца 19") + year.tens + year.units;
    const auto at = page.find(heading);
    return at == std::string::npos ? page.size() : at;
  }
};

// One scan's input and the bytes its design must read for it.
struct Job {
  std::string name;
  const ScanPlan* plan;
  std::string series, plate;
  std::vector<Range> floor;
  std::size_t floorBytes = 0;
};

// The last list the scan searches (its last pass in page order; the walk's last list, or the
// last section in plan order that searches its list) and the bytes read up to its own entry.
inline Job MakeJob(const ScanPlan& plan, bool late) {
  const bench_page::Page& full = FullPage();
  const Probe1251 page{full.bytes};
  const bool two = plan.blocks[0].sections[0].letterCount == 2;
  Job job{std::string(plan.name) + (late ? "/late" : "/miss"), &plan, Cp(two ? "ЯЯ" : "ЯЯЯ"),
          Cp("30 00 ЯЯ"), {}, 0};
  const BlockPass* last = &plan.blocks[0];
  for (const BlockPass& pass : plan.blocks)
    if (YearOrder(pass.year) > YearOrder(last->year)) last = &pass;
  const std::int32_t number = 3000;
  const auto admits = [&](const Section& s) {
    return !s.range || (number >= s.range->lo && number <= s.range->hi);
  };
  std::size_t hit = full.bytes.size();
  if (late) {
    // The list whose own entry the scan meets last.
    const bench_page::List* target = nullptr;
    const std::size_t block = page.Block(last->year);
    for (const Section& s : last->sections) {
      if (!admits(s)) continue;
      for (const bench_page::List& list : full.lists)
        if (list.headingAt > block && list.headingAt == page.Next(block + 27, s.heading)) {
          if (last->order == SectionOrder::OneWalk && target && target->headingAt > list.headingAt)
            continue;
          target = &list;
        }
    }
    const Section* section = nullptr;
    for (const Section& s : last->sections)
      if (target && page.At(target->headingAt, s.heading)) section = &s;
    const std::string& own = target->ownSeries;
    if (UsesPlateLetters(*section)) {
      job.plate = Cp("30 00 ") + own;
    } else if (section->letters == LetterSource::PrivateCarOrder) {
      job.series = own.substr(1) + AnsiUpperCase(own.substr(0, 1));
    } else {
      job.series = own;
    }
    hit = target->ownAt;
  }
  // The block search reads the page up to the last block it acts on; the sections as below.
  job.floor.push_back({0, late ? page.Block(last->year) + 27 : full.bytes.size()});
  bool numberKnown = false;
  for (int y = 0; y < 5; ++y)
    for (const BlockPass& pass : plan.blocks) {
      if (YearOrder(pass.year) != y) continue;
      const std::size_t block = page.Block(pass.year);
      const bool final = late && &pass == last;
      if (pass.order == SectionOrder::OneWalk) {
        const std::size_t end = final ? hit : page.Block(pass.walkEnd);
        job.floor.push_back({block + 27, end});
        continue;
      }
      for (const Section& s : pass.sections) {
        const std::size_t h = page.Next(block + 27, s.heading);
        if (s.range && !admits(s)) {
          if (!numberKnown) job.floor.push_back({block + 27, h});
          numberKnown = true;
          continue;
        }
        numberKnown = numberKnown || s.range.has_value();
        job.floor.push_back({block + 27, h});
        std::size_t start = h + static_cast<std::size_t>(s.seriesStart);
        if (s.listStart == ListStart::AfterListMarker)
          start = page.Next(h, s.listMarker) + static_cast<std::size_t>(s.seriesStart);
        if (final && h < hit && hit < full.bytes.find("b s", start)) {
          job.floor.push_back({start, hit});
          break;
        }
        job.floor.push_back({start, std::min(full.bytes.find("b s", start), full.bytes.size())});
      }
    }
  for (Range& r : job.floor) {
    r.second = std::min(r.second, full.bytes.size());
    r.first = std::min(r.first, r.second);
    job.floorBytes += r.second - r.first;
  }
  return job;
}

inline ScanOutcome RunOnce(const Job& job, const std::string& page) {
  std::string series = job.series;
  QuietSink sink(job.plate);
  return ScanTemplate(*job.plan, page, series, kSiteRoot, sink);
}

// One memchr pass over the bytes of r.
inline void MemchrPass(const std::string& page, Range r) {
  benchmark::DoNotOptimize(std::memchr(page.data() + r.first, 0, r.second - r.first));
  benchmark::ClobberMemory();
}

inline void FloorOnce(const Job& job, const std::string& page) {
  for (const Range& r : job.floor) MemchrPass(page, r);
}

}  // namespace scan_jobs
