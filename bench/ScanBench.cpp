// Every scan on a full region page of about 100 KB, for a series the page lacks (the whole
// work) and for one in the last list the scan searches, against its floor: one memchr pass
// over exactly the bytes its design must read. Then the growth of time per KB from 100 KB to
// 50 MB on a page of repeated blocks and on pages of many short lists, beside a page whose
// lists are longer. Exits 1 when a scan is above 3x its floor or grows more than 2x the
// control.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "AlternatingRounds.h"
#include "ScanJobs.h"
#include "ShortListPages.h"

namespace {

using alternating_rounds::kRounds;
using namespace scan_jobs;

struct Timing {
  double scan = 0, floor = 0;  // ns, medians
};

// A scan and its floor timed in alternating rounds.
Timing TimeJob(const Job& job) {
  const std::string& page = FullPage().bytes;
  auto scan = [&] { benchmark::DoNotOptimize(RunOnce(job, page)); };
  auto floor = [&] { FloorOnce(job, page); };
  const auto [scanNs, floorNs] = alternating_rounds::TimeAlternately(scan, floor);
  return {scanNs, floorNs};
}

// Puts the page out of every cache, so that a scan reads it from memory at every size: a
// 100 KB page kept warm is read from the core's own cache, a 50 MB one from the shared cache
// at a fraction of the speed, and a scan that does little per byte would seem to grow with
// the page. Where the processor cannot flush a line, pages are timed as they are.
void Evict(const std::string& page) {
#if defined(__x86_64__) || defined(__i386__)
  if (page.empty()) return;
  for (std::size_t at = 0; at < page.size(); at += 64) _mm_clflush(page.data() + at);
  _mm_clflush(page.data() + page.size() - 1);  // the last line, where the page ends unaligned
  _mm_mfence();
#else
  (void)page;
#endif
}

// Best wall time of `runs` scans, each of the page out of the caches, in nanoseconds.
double BestOf(const Job& job, const std::string& page, int runs) {
  double best = 1e30;
  for (int r = 0; r < runs; ++r) {
    Evict(page);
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

constexpr std::size_t kGrowthSizes[] = {100 * 1024, 1u << 20, 10u << 20, 50u << 20};

// One page of about each growth size.
using Pages = std::vector<std::string>;

template <class PageOfSize>
Pages AtEverySize(const PageOfSize& pageOfSize) {
  Pages pages;
  for (const std::size_t size : kGrowthSizes) pages.push_back(pageOfSize(size));
  return pages;
}

// Time per KB at 50 MB over time per KB at 100 KB; the time per KB at each size is printed.
double Growth(const Job& job, const std::string& label, const Pages& pages) {
  double perKb[4];
  for (int s = 0; s < 4; ++s)
    perKb[s] = BestOf(job, pages[s], kGrowthRuns[s]) / 1e3 /
               (static_cast<double>(pages[s].size()) / 1024);
  std::printf("%-34s %-10s %8.4f %8.4f %8.4f %8.4f %7.2f\n", job.name.c_str(), label.c_str(),
              perKb[0], perKb[1], perKb[2], perKb[3], perKb[3] / perKb[0]);
  return perKb[3] / perKb[0];
}

// The growth of a scan on the full page repeated, and for every pass of its plan on the
// pass's block of short lists (short_lists::Page), once with an entry in every list and once
// without, beside the control's, the full page with longer lists: none may grow more than
// twice as much.
bool GrowthCheck(const std::vector<Job>& misses) {
  const Pages control =
      AtEverySize([](std::size_t size) { return bench_page::OfSize(size).bytes; });
  const Pages repeated = AtEverySize([](std::size_t size) {
    std::string page;
    while (page.size() < size) page += FullPage().bytes;
    return page;
  });
  const std::string entry = scantest::Linked("ЖЖЖ", "img/s.jpg");
  std::printf("\ngrowth of time per KB (us/KB at 100 KB, 1 MB, 10 MB, 50 MB; 50 MB over 100 KB)\n");
  std::printf("%-34s %-10s %8s %8s %8s %8s %7s\n", "scan", "page", "100K", "1M", "10M", "50M",
              "growth");
  bool ok = true;
  for (const Job& job : misses) {
    const double bound = 2 * Growth(job, "control", control);
    const auto check = [&](const std::string& label, const Pages& pages) {
      const double growth = Growth(job, label, pages);
      if (growth > bound)
        std::printf("  ^ grows %.2fx the control (bound 2)\n", 2 * growth / bound);
      ok = ok && growth <= bound;
    };
    check("repeated", repeated);
    for (const BlockPass& pass : job.plan->blocks) {
      const std::string year{pass.year.tens, pass.year.units};
      for (const std::string& list : {entry, std::string()})
        check((list.empty() ? "bare " : "lists ") + year, AtEverySize([&](std::size_t size) {
                return short_lists::Page(pass, size, list, list);
              }));
    }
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
