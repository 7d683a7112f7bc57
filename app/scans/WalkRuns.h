// What the one-walks of a pass have learnt: the positions they started an iteration at, as
// disjoint runs ordered by start, so that a later walk that reaches one of them stops there.
// Insert and lookup are logarithmic in the number of runs, wherever a run lands.
#pragma once

#include <cstddef>
#include <iterator>
#include <set>

#include "scans/ScanPlan.h"
#include "scans/SmallList.h"

// A run [start, end]: a walk from any of its positions goes on exactly as the walk that made
// it, and the last caption written on that way on is `tail` (none: null). Left unset by
// default, so that the room kept for a walk's first runs costs nothing to make.
struct WalkRun {
  PagePos start;
  PagePos end;
  const Section* tail;
};

class WalkRuns {
 public:
  // The run that holds a position, and where the first run after it starts.
  struct Around {
    const WalkRun* holding = nullptr;
    PagePos nextStart = 0;  // `none` when no run starts after the position
  };

  // Looks among the settled runs, those of the walks before the one under way.
  Around At(PagePos k, PagePos none) const {
    Around around{nullptr, none};
    const auto after = settled_.upper_bound(k);
    if (after != settled_.end()) around.nextStart = after->start;
    if (after != settled_.begin() && std::prev(after)->end >= k)
      around.holding = &*std::prev(after);
    return around;
  }

  // A walk starts: the runs of the walk before it join the settled ones. They are in page
  // order and disjoint from the rest, so each lands next to the one before it unless older
  // runs lie between. Most pages hold one block of a year: their runs are never settled.
  void Settle() {
    auto hint = settled_.end();
    for (const WalkRun& run : latest_) {
      hint = settled_.insert(hint, run);
      ++hint;
    }
    latest_.clear();
  }

  // A run of the walk under way, in page order, with the caption written at its own stop.
  void Add(PagePos start, PagePos end, const Section* caption) {
    latest_.push_back({start, end, caption});
  }

  // The walk under way ended undecided; `last` is the last caption of the way on after its
  // last run (null when none). Each of its runs gets the last caption written from it on.
  void Seal(const Section* last) {
    for (std::size_t r = latest_.size(); r-- > 0;) {
      if (!last) last = latest_[r].tail;
      latest_[r].tail = last;
    }
  }

  void Clear() {
    settled_.clear();
    latest_.clear();
  }

 private:
  struct ByStart {
    using is_transparent = void;
    bool operator()(const WalkRun& a, const WalkRun& b) const { return a.start < b.start; }
    bool operator()(PagePos k, const WalkRun& run) const { return k < run.start; }
    bool operator()(const WalkRun& run, PagePos k) const { return run.start < k; }
  };

  std::set<WalkRun, ByStart> settled_;
  SmallList<WalkRun, 16> latest_;  // the latest walk's, in page order
};
