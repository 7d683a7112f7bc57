// Two pieces of work timed in alternating rounds of about 0.2 ms, so that both meet the
// machine in the same states; the medians of the rounds are compared.
#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace alternating_rounds {

inline constexpr int kRounds = 41;
inline constexpr double kRunNanoseconds = 200'000;  // work per timed run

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

inline double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

// Nanoseconds per call of `a` and of `b`: medians of kRounds alternating rounds.
template <class A, class B>
std::pair<double, double> TimeAlternately(A& a, B& b) {
  const long aCalls = CallsPerRun(a), bCalls = CallsPerRun(b);
  std::vector<double> as, bs;
  for (int r = 0; r < kRounds; ++r) {
    as.push_back(TimePerCall(a, aCalls));
    bs.push_back(TimePerCall(b, bCalls));
  }
  return {Median(as), Median(bs)};
}

}  // namespace alternating_rounds
