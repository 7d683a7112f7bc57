// Every scan on a full region page of about 100 KB, for a series the page lacks (the whole
// work) and for one in the last list the scan searches, against its floor: one memchr pass
// over exactly the bytes its design must read. Then the growth of time per KB from 100 KB to
// 50 MB on a page of repeated blocks beside a page whose lists are longer. Exits 1 when a
// scan is above 3x its floor or grows more than 2x the control.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "AlternatingRounds.h"
#include "ScanJobs.h"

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
