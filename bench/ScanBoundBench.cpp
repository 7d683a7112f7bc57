// How low a scan can go against scan_bench's floor:
// - each scan of one section, written out by hand for its plan: the block, heading and list
//   searches with the engine's own byte filters, the rules, the capture and its completion,
//   and nothing of the engine's generality; timed like scan_bench, beside the engine;
// - for a one-walk plan, the walk's byte filter alone (the bytes that show its headings, no
//   candidate looked at) over the bytes from its block to the hit, beside memchr over them.
// Prints figures only: it has no bound of its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "AlternatingRounds.h"
#include "ScanJobs.h"
#include "scans/ByteFilters.h"

namespace {

using alternating_rounds::TimeAlternately;
using namespace scan_jobs;

bool HandWritable(const ScanPlan& plan) {
  if (plan.blocks.size() != 1 || plan.blocks[0].sections.size() != 1) return false;
  const BlockPass& pass = plan.blocks[0];
  const Section& s = pass.sections[0];
  return pass.order == SectionOrder::InTurn && s.listStart == ListStart::FromHeading &&
         s.letters == LetterSource::SeriesText && !s.range;
}

struct HandResult {
  std::uint8_t state = lsNotOnSite;
  std::string link;  // completed; empty without a capture
};

// The scan of a hand-writable plan as straight-line code; the page has room around every
// position it reads.
class HandScan {
 public:
  HandScan(const ScanPlan& plan, const std::string& page)
      : pass_(plan.blocks[0]),
        section_(pass_.sections[0]),
        p_(reinterpret_cast<const std::uint8_t*>(page.data())),
        size_(page.size()) {}

  // Every block of the pass's year, each searching the first list of its section.
  void Run(const std::string& series, HandResult& result) const {
    result.state = lsNotOnSite;
    const std::size_t letters = section_.letterCount;
    if (series.size() < letters) return;
    const auto* want = reinterpret_cast<const std::uint8_t*>(series.data());
    for (std::size_t block = Find(0, pass_.blockHeading, pass_.blockFilter); block < size_;
         block = Find(block + 1, pass_.blockHeading, pass_.blockFilter)) {
      const std::size_t heading = Find(block + 27, section_.heading, section_.headingFilter);
      if (heading < size_ && List(heading + static_cast<std::size_t>(section_.seriesStart), want,
                                  letters, result))
        return;
    }
  }

 private:
  // The list from `k` to its end marker; true when a rule decides.
  bool List(std::size_t k, const std::uint8_t* want, std::size_t letters,
            HandResult& result) const {
    const StopPairs stops{want[0], want[1], 'b', ' ', true, false};
    for (;; ++k) {
      k = FindStops(p_, size_, k, size_, stops);
      if (k + 2 >= size_) return false;
      if (std::memcmp(p_ + k, want, letters) == 0) {
        result.state = lsFound;
        if (Judge(k, result)) return true;
      }
      if (p_[k] == 'b' && p_[k + 1] == ' ' && p_[k + 2] == 's') return false;
    }
  }

  std::size_t Find(std::size_t from, const ProbeList& probes, const ProbeFilter& f) const {
    const std::size_t end = size_ - static_cast<std::size_t>(f.span);
    for (std::size_t c = from + static_cast<std::size_t>(f.first); c < end; ++c) {
      c = FindPair(p_, size_, c, end, f);
      if (c >= end) break;
      const std::size_t k = c - static_cast<std::size_t>(f.first);
      bool all = true;
      for (const Probe& probe : probes) all = all && p_[k + probe.offset] == probe.byte;
      if (all) return k;
    }
    return size_;
  }

  bool Judge(std::size_t hit, HandResult& result) const {
    for (const ContextRule& rule : section_.rules) {
      bool holds = true;
      for (std::size_t i = 0; i < rule.bytes.size(); ++i)
        holds = holds && p_[hit + rule.offset + i] == rule.bytes[i];
      if (!holds) continue;
      if (rule.outcome == RuleOutcome::NoPhoto) result.state = lsNoPhoto;
      if (rule.outcome == RuleOutcome::NotOnSite) result.state = lsNotOnSite;
      if (rule.outcome == RuleOutcome::Capture) Capture(hit, result.link);
      return true;
    }
    return false;
  }

  void Capture(std::size_t hit, std::string& link) const {
    const void* open = memrchr(p_, '<', hit + 1);
    if (!open) return link.clear();
    const char* from = static_cast<const char*>(open) + 9;
    const char* end = reinterpret_cast<const char*>(p_ + size_);
    const void* quote = std::memchr(from, '"', static_cast<std::size_t>(end - from));
    const std::string_view bytes(from, static_cast<std::size_t>(
                                           (quote ? static_cast<const char*>(quote) : end) - from));
    // Completed for kSiteRoot alone, as a scan written for one site would; the engine's
    // completion, for any root, costs about 10 ns more. The result is checked against it.
    link.clear();
    if (bytes.starts_with("img/")) {
      link.append(kSiteRoot).append("/");
    } else if (bytes.starts_with("/img") || bytes.starts_with("/MiddleA")) {
      link.append(kSiteRoot);
    }
    link.append(bytes);
  }

  const BlockPass& pass_;
  const Section& section_;
  const std::uint8_t* p_;
  std::size_t size_;
};

// 128-byte windows of [from, to) that hold a byte of the set (its first N); no candidate in
// them is looked at.
#ifdef VELLMARK_SCAN_AVX2
template <std::size_t N>
VELLMARK_AVX2 std::size_t SetWindows(const std::uint8_t* p, std::size_t from, std::size_t to,
                                     const ByteSet& set) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char>(set.bytes[i < set.count ? i : 0]);
  };
  const __m256i v0 = _mm256_set1_epi8(byte(0)), v1 = _mm256_set1_epi8(byte(1));
  const __m256i v2 = _mm256_set1_epi8(byte(2)), v3 = _mm256_set1_epi8(byte(3));
  std::size_t windows = 0;
  for (std::size_t c = from; c + 128 <= to; c += 128) {
    const __m256i any = Or4(AnyOf<N>(Load(p + c), v0, v1, v2, v3),
                            AnyOf<N>(Load(p + c + 32), v0, v1, v2, v3),
                            AnyOf<N>(Load(p + c + 64), v0, v1, v2, v3),
                            AnyOf<N>(Load(p + c + 96), v0, v1, v2, v3));
    windows += None(any) ? 0 : 1;
  }
  return windows;
}

std::size_t SetWindowsOf(const std::uint8_t* p, std::size_t from, std::size_t to,
                         const ByteSet& set) {
  switch (set.count) {
    case 1: return SetWindows<1>(p, from, to, set);
    case 2: return SetWindows<2>(p, from, to, set);
    case 3: return SetWindows<3>(p, from, to, set);
    default: return SetWindows<4>(p, from, to, set);
  }
}
#endif

int HandScans(const std::vector<Job>& jobs) {
  const std::string& page = FullPage().bytes;
  std::printf("%-34s %10s %9s %9s %7s %9s %7s\n", "scan by hand", "floor B", "floor ns",
              "hand ns", "ratio", "engine ns", "ratio");
  for (const Job& job : jobs) {
    if (!HandWritable(*job.plan)) continue;
    const HandScan hand(*job.plan, page);
    HandResult result;
    hand.Run(job.series, result);
    const ScanOutcome outcome = RunOnce(job, page);
    const std::string engineLink = outcome.linkCaptured ? FoundLink : std::string();
    if (result.state != outcome.state || result.link != engineLink) {
      std::printf("%s: the hand scan differs from the engine\n", job.name.c_str());
      return 2;
    }
    auto handWork = [&] {
      hand.Run(job.series, result);
      benchmark::DoNotOptimize(result);
    };
    auto engine = [&] { benchmark::DoNotOptimize(RunOnce(job, page)); };
    auto floor = [&] { FloorOnce(job, page); };
    const auto [handNs, floorNs] = TimeAlternately(handWork, floor);
    const auto [engineNs, floorAgainNs] = TimeAlternately(engine, floor);
    std::printf("%-34s %10zu %9.0f %9.0f %7.2f %9.0f %7.2f\n", job.name.c_str(), job.floorBytes,
                floorNs, handNs, handNs / floorNs, engineNs, engineNs / floorAgainNs);
  }
  return 0;
}

void WalkFilters(const std::vector<Job>& jobs) {
#ifdef VELLMARK_SCAN_AVX2
  if (!kHasAvx2) return;
  const std::string& page = FullPage().bytes;
  const auto* p = reinterpret_cast<const std::uint8_t*>(page.data());
  std::printf("\n%-34s %10s %9s %9s %7s %8s\n", "walk filter alone", "walk B", "memchr ns",
              "filter ns", "ratio", "windows");
  for (const Job& job : jobs) {
    const ScanPlan& plan = *job.plan;
    if (plan.blocks.size() != 1 || plan.blocks[0].order != SectionOrder::OneWalk) continue;
    // The walk's bytes: the last range of the floor.
    const Range walk = job.floor.back();
    const auto [from, to] = walk;
    const ByteSet& set = plan.blocks[0].walk.bytes;
    auto filter = [&] { benchmark::DoNotOptimize(SetWindowsOf(p, from, to, set)); };
    auto floor = [&] { MemchrPass(page, walk); };
    const auto [filterNs, floorNs] = TimeAlternately(filter, floor);
    std::printf("%-34s %10zu %9.0f %9.0f %7.2f %8zu\n", job.name.c_str(), to - from, floorNs,
                filterNs, filterNs / floorNs, SetWindowsOf(p, from, to, set));
  }
#else
  (void)jobs;
#endif
}

}  // namespace

int main() {
  std::vector<Job> jobs;
  for (const ScanPlan* plan : AllScanPlans)
    for (const bool late : {false, true}) jobs.push_back(MakeJob(*plan, late));
  if (const int failed = HandScans(jobs)) return failed;
  WalkFilters(jobs);
  return 0;
}
