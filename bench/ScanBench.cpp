// Every scan on a full region page of about 100 KB, for a series the page lacks (the whole
// work) and for one in the last list the scan searches, against its floor: one memchr pass
// over exactly the bytes its design must read. Then the growth of time per KB from 100 KB to
// 50 MB on a page of repeated blocks beside a page whose lists are longer. Exits 1 when a
// scan is above 3x its floor or grows more than 2x the control.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "AnsiText.h"
#include "RealisticPage.h"
#include "scans/ScanTemplate.h"
#include "scans/plans/AllPlans.h"

namespace {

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
using Range = std::pair<std::size_t, std::size_t>;  // [from, to)

const bench_page::Page& FullPage() {
  static const bench_page::Page page = bench_page::OfSize(100 * 1024);
  return page;
}

int YearOrder(YearDigits year) {
  for (int y = 0; y < 5; ++y)
    if (bench_page::kYears[y][2] == year.tens && bench_page::kYears[y][3] == year.units) return y;
  return -1;
}

bool UsesPlateLetters(const Section& s) { return s.letters == LetterSource::PlateText78; }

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
Job MakeJob(const ScanPlan& plan, bool late) {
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

ScanOutcome RunOnce(const Job& job, const std::string& page) {
  std::string series = job.series;
  QuietSink sink(job.plate);
  return ScanTemplate(*job.plan, page, series, "http://x", sink);
}

void FloorOnce(const Job& job, const std::string& page) {
  for (const Range& r : job.floor) {
    benchmark::DoNotOptimize(std::memchr(page.data() + r.first, 0, r.second - r.first));
    benchmark::ClobberMemory();
  }
}

constexpr int kRounds = 41;
constexpr double kRunNanoseconds = 200'000;  // work per timed run

// Nanoseconds per call of `work` over `count` calls.
template <class Work>
double TimePerCall(Work& work, long count) {
  const auto t0 = std::chrono::steady_clock::now();
  for (long i = 0; i < count; ++i) work();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(count);
}

// Calls of `work` that take about one timed run.
template <class Work>
long CallsPerRun(Work& work) {
  long count = 1;
  while (static_cast<double>(count) * TimePerCall(work, count) < kRunNanoseconds / 4) count *= 2;
  return std::max(1L, static_cast<long>(kRunNanoseconds / TimePerCall(work, count)));
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

struct Timing {
  double scan = 0, floor = 0;  // ns, medians
};

// A scan and its floor timed in alternating rounds, so that both meet the machine in the
// same states; the medians of the rounds.
Timing TimeJob(const Job& job) {
  const std::string& page = FullPage().bytes;
  auto scan = [&] { benchmark::DoNotOptimize(RunOnce(job, page)); };
  auto floor = [&] { FloorOnce(job, page); };
  const long scanCalls = CallsPerRun(scan), floorCalls = CallsPerRun(floor);
  std::vector<double> scans, floors;
  for (int r = 0; r < kRounds; ++r) {
    scans.push_back(TimePerCall(scan, scanCalls));
    floors.push_back(TimePerCall(floor, floorCalls));
  }
  return {Median(scans), Median(floors)};
}

// Best wall time of `runs` scans, in nanoseconds.
double BestOf(const Job& job, const std::string& page, int runs) {
  double best = 1e30;
  for (int r = 0; r < runs; ++r) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(RunOnce(job, page));
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  return best;
}

// Runs whose best is taken at each size: enough that the small pages are timed over a
// millisecond or so, like the large ones.
constexpr int kGrowthRuns[] = {300, 30, 3, 2};

// Time per KB at 50 MB over time per KB at 100 KB, for the repeated and the control page.
bool GrowthCheck(const std::vector<Job>& misses) {
  const std::size_t sizes[] = {100 * 1024, 1u << 20, 10u << 20, 50u << 20};
  std::vector<std::string> repeated, control;
  for (std::size_t size : sizes) {
    std::string page;
    while (page.size() < size) page += FullPage().bytes;
    repeated.push_back(std::move(page));
    control.push_back(bench_page::OfSize(size).bytes);
  }
  std::printf("\ngrowth of time per KB (us/KB at 100 KB, 1 MB, 10 MB, 50 MB; 50 MB over 100 KB)\n");
  std::printf("%-34s %-8s %8s %8s %8s %8s %7s\n", "scan", "page", "100K", "1M", "10M", "50M",
              "growth");
  bool ok = true;
  for (const Job& job : misses) {
    double growth[2] = {0, 0};
    for (int which = 0; which < 2; ++which) {
      const auto& pages = which == 0 ? repeated : control;
      double perKb[4];
      for (int s = 0; s < 4; ++s)
        perKb[s] = BestOf(job, pages[s], kGrowthRuns[s]) / 1e3 /
                   (static_cast<double>(pages[s].size()) / 1024);
      growth[which] = perKb[3] / perKb[0];
      std::printf("%-34s %-8s %8.4f %8.4f %8.4f %8.4f %7.2f\n", job.name.c_str(),
                  which == 0 ? "repeated" : "control", perKb[0], perKb[1], perKb[2], perKb[3],
                  growth[which]);
    }
    const bool pass = growth[0] <= 2 * growth[1];
    if (!pass) std::printf("  ^ grows %.2fx the control (bound 2)\n", growth[0] / growth[1]);
    ok = ok && pass;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // --skip_growth: the table only; --filter=TEXT: only the scans whose name holds TEXT.
  bool growth = true;
  std::string filter;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--skip_growth") {
      growth = false;
    } else if (arg.starts_with("--filter=")) {
      filter = arg.substr(9);
    } else {
      std::fprintf(stderr, "usage: scan_bench [--skip_growth] [--filter=TEXT]\n");
      return 2;
    }
  }
  std::vector<Job> jobs;
  for (const ScanPlan* plan : AllScanPlans)
    for (const bool late : {false, true}) {
      Job job = MakeJob(*plan, late);
      if (job.name.find(filter) != std::string::npos) jobs.push_back(std::move(job));
    }
  bool ok = true;
  for (const Job& job : jobs) {
    const ScanOutcome outcome = RunOnce(job, FullPage().bytes);
    const bool wanted = job.name.ends_with("/late") ? outcome.state != lsNotOnSite
                                                    : outcome.state == lsNotOnSite;
    if (!wanted) {
      std::printf("%s: unexpected outcome %d\n", job.name.c_str(), outcome.state);
      ok = false;
    }
  }

  std::printf("full page %zu bytes; medians of %d alternating rounds\n%-34s %10s %10s %10s %7s\n",
              FullPage().bytes.size(), kRounds, "scan", "floor B", "scan ns", "floor ns",
              "ratio");
  double worst = 0;
  for (const Job& job : jobs) {
    const Timing timing = TimeJob(job);
    const double ratio = timing.scan / timing.floor;
    worst = std::max(worst, ratio);
    std::printf("%-34s %10zu %10.0f %10.0f %7.2f\n", job.name.c_str(), job.floorBytes,
                timing.scan, timing.floor, ratio);
  }
  std::printf("heaviest ratio %.2f (bound 3)\n", worst);
  ok = ok && worst <= 3.0;

  std::vector<Job> misses;
  for (const Job& job : jobs)
    if (job.name.ends_with("/miss")) misses.push_back(job);
  if (growth) ok = GrowthCheck(misses) && ok;
  std::printf("%s\n", ok ? "all targets met" : "TARGET MISSED");
  return ok ? 0 : 1;
}
