// Times every scan on a realistic 100 KB page against the floor of one memchr pass over the
// page per section searched, and prints both with their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "RealisticPage.h"
#include "scans/ScanTemplate.h"
#include "scans/plans/AllPlans.h"

namespace {

class QuietSink final : public ScanSink {
 public:
  explicit QuietSink(std::string plate) : plate_(std::move(plate)) {}
  std::string PlateText() override { return plate_; }
  void ShowCaption(std::string_view) override {}
  void PaintPhotoFrameBlue() override {}

 private:
  std::string plate_;
};

const std::string& Page() {
  static const std::string page = bench_page::OfSize(100 * 1024);
  return page;
}

// Block headings of `year` on the page times the sections each one starts.
int SectionSearches(const ScanPlan& plan) {
  const std::string& page = Page();
  int searches = 0;
  for (const BlockPass& pass : plan.blocks) {
    std::string heading = bench_page::Cp("Номерные знаки образца 19");
    heading += pass.year.tens;
    heading += pass.year.units;
    for (auto at = page.find(heading); at != std::string::npos; at = page.find(heading, at + 1))
      searches += static_cast<int>(pass.sections.size());
  }
  return searches;
}

bool TwoLetters(const ScanPlan& plan) {
  for (const BlockPass& pass : plan.blocks)
    for (const Section& section : pass.sections)
      if (section.letterCount == 2) return true;
  return false;
}

// A series the page does not list: the scan walks every list to its end.
void BM_Scan(benchmark::State& state, const ScanPlan* plan) {
  const std::string absent = bench_page::Cp(TwoLetters(*plan) ? "ЯЯ" : "ЯЯЯ");
  const std::string plate = bench_page::Cp("30 00 ЯЯ");
  for (auto _ : state) {
    std::string series = absent;
    QuietSink sink(plate);
    const ScanOutcome outcome = ScanTemplate(*plan, Page(), series, "http://x", sink);
    benchmark::DoNotOptimize(outcome);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Page().size()));
}

void BM_Floor(benchmark::State& state, int passes) {
  const std::string& page = Page();
  for (auto _ : state) {
    for (int i = 0; i < passes; ++i) {
      const void* hit = std::memchr(page.data(), 0, page.size());
      benchmark::DoNotOptimize(hit);
      benchmark::ClobberMemory();
    }
  }
}

// Keeps each run's time per iteration for the table at the end.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        nanoseconds[run.benchmark_name()] =
            run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (const ScanPlan* plan : AllScanPlans) {
    const std::string name(plan->name);
    benchmark::RegisterBenchmark(("Scan/" + name).c_str(), BM_Scan, plan);
    benchmark::RegisterBenchmark(("Floor/" + name).c_str(), BM_Floor, SectionSearches(*plan));
  }
  benchmark::Initialize(&argc, argv);
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\npage %zu bytes\n%-28s %8s %12s %12s %7s\n", Page().size(), "scan", "sections",
              "scan ns", "floor ns", "ratio");
  double worst = 0;
  for (const ScanPlan* plan : AllScanPlans) {
    const std::string name(plan->name);
    const auto scan = reporter.nanoseconds.find("Scan/" + name);
    const auto floor = reporter.nanoseconds.find("Floor/" + name);
    if (scan == reporter.nanoseconds.end() || floor == reporter.nanoseconds.end()) continue;
    const double ratio = scan->second / floor->second;
    worst = std::max(worst, ratio);
    std::printf("%-28s %8d %12.0f %12.0f %7.2f\n", name.c_str(), SectionSearches(*plan),
                scan->second, floor->second, ratio);
  }
  std::printf("heaviest ratio %.2f (bound 5)\n", worst);
  benchmark::Shutdown();
  return worst <= 5.0 ? 0 : 1;
}
