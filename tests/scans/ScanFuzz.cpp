// libFuzzer target: every plan over pages built from the input, the engine checked against
// the plain walk. A byte below the token count stands for that token, any other for itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScanTestSupport.h"
#include "ShapePlans.h"
#include "scans/plans/AllPlans.h"

namespace {

struct FuzzWorld {
  std::vector<const ScanPlan*> plans;
  std::vector<std::string> tokens;
  std::vector<std::string> series;
  std::vector<std::string> plates;

  FuzzWorld() {
    plans.assign(AllScanPlans.begin(), AllScanPlans.end());
    plans.insert(plans.end(), shape_plans::All.begin(), shape_plans::All.end());
    tokens = scantest::PageTokens(plans);
    using scantest::Cp;
    series = {Cp("АБВ"), Cp("АБ"), Cp("аБВ"), Cp("ВГ"), "", "b s", Cp("Ж")};
    plates = {Cp("30 00 АБ"), Cp("30 01 АБ"), Cp("00 01 ВГ"), Cp("ав 12 АБ"), "", "$F x0ab"};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzWorld world;
  if (size < 3) return 0;
  const ScanPlan& plan = *world.plans[data[0] % world.plans.size()];
  const std::string& series = world.series[data[1] % world.series.size()];
  const std::string& plate = world.plates[data[2] % world.plates.size()];
  std::string page;
  for (std::size_t i = 3; i < size; ++i) {
    if (data[i] < world.tokens.size()) page += world.tokens[data[i]];
    else page += static_cast<char>(data[i]);
  }
  std::string disagreement;
  scantest::RunScan(plan, page, series, plate, &disagreement);
  if (!disagreement.empty()) {
    std::fprintf(stderr, "%s: engine and plain walk differ: %s\n",
                 std::string(plan.name).c_str(), disagreement.c_str());
    std::abort();
  }
  return 0;
}
