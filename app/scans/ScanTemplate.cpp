#include "scans/ScanTemplate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "AnsiText.h"
#include "Cp1251.h"
#include "scans/ByteFilters.h"
#include "scans/PlateNumber.h"
#include "scans/WalkRuns.h"

std::uint8_t LookupState = lsNotOnSite;
std::string FoundLink;

namespace {

constexpr std::uint8_t kLinkOpen = '<';
constexpr std::uint8_t kQuote = '"';

constexpr std::int32_t kSectionsStart = 27;

constexpr ProbeFilter kBlockFilter = FilterOf(kBlockHeading);

// SectionEndMarker: "b s".
constexpr ProbeList kSectionEnd{{0, 'b'}, {1, ' '}, {2, 's'}};

// The work page read at absolute positions; a position outside it matches nothing.
class Page {
 public:
  explicit Page(std::string_view bytes)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())),
        size_(static_cast<PagePos>(bytes.size())) {}

  PagePos size() const { return size_; }
  const std::uint8_t* data() const { return data_; }

  // Bytes a backward search looks at before it reads the rest.
  static constexpr PagePos kNear = 64;

  bool Holds(PagePos pos, std::uint8_t byte) const {
    return pos >= 0 && pos < size_ && data_[pos] == byte;
  }

  bool Matches(PagePos pos, const ProbeList& probes) const {
    for (const Probe& probe : probes)
      if (!Holds(pos + probe.offset, probe.byte)) return false;
    return true;
  }

  bool Matches(PagePos pos, const BytePattern& pattern) const {
    const auto n = static_cast<PagePos>(pattern.size());
    if (pos < 0 || pos + n > size_) {
      for (PagePos i = 0; i < n; ++i)
        if (!Holds(pos + i, pattern[static_cast<std::size_t>(i)])) return false;
      return true;
    }
    for (std::size_t i = 0; i < pattern.size(); ++i)
      if (data_[pos + static_cast<PagePos>(i)] != pattern[i]) return false;
    return true;
  }

  // First position at or after `from` (and below the end) holding `byte`; size() when none.
  PagePos Find(PagePos from, std::uint8_t byte) const {
    from = std::max<PagePos>(from, 0);
    if (from >= size_) return size_;
    const void* hit = std::memchr(data_ + from, byte, static_cast<std::size_t>(size_ - from));
    return hit ? static_cast<const std::uint8_t*>(hit) - data_ : size_;
  }

  // Whether every probe matches at pos; `filter` gives the span of their offsets (a list
  // without probes has a span no page holds, and matches everywhere).
  bool Matches(PagePos pos, const ProbeList& probes, const ProbeFilter& filter) const {
    if (pos + filter.lo < 0 || pos + filter.hi >= size_) return Matches(pos, probes);
    if (data_[pos + filter.rare.offset] != filter.rare.byte) return false;  // most often
    for (const Probe& probe : probes)
      if (data_[pos + probe.offset] != probe.byte) return false;
    return true;
  }

  // First position k in [from, limit) where every probe matches; limit when none. Filters
  // on the two probes `filter` names, then tests them all.
  PagePos Find(PagePos from, PagePos limit, const ProbeList& probes,
               const ProbeFilter& filter) const {
    from = std::max<PagePos>(from, 0);
    limit = std::min(limit, size_);
    if (from >= limit) return limit;
    if (probes.empty()) return from;
    const PagePos lo = filter.first;
    // Candidate c is k + lo; c and c + span lie on the page.
    PagePos c = std::max<PagePos>(from + lo, 0);
    const PagePos cEnd = std::min(limit + lo, size_ - filter.span);
    while (c < cEnd) {
      const PagePos at =
          filter.span == 0
              ? Find(c, cEnd, filter.rare.byte)
              : static_cast<PagePos>(FindPair(data_, static_cast<std::size_t>(size_),
                                              static_cast<std::size_t>(c),
                                              static_cast<std::size_t>(cEnd), filter));
      if (at >= cEnd) break;
      const PagePos k = at - lo;
      if (Matches(k, probes, filter)) return k;
      c = at + 1;
    }
    return limit;
  }

  // First position in [from, to) holding `byte`; `to` when none.
  PagePos Find(PagePos from, PagePos to, std::uint8_t byte) const {
    if (from >= to) return to;
    const void* hit = std::memchr(data_ + from, byte, static_cast<std::size_t>(to - from));
    return hit ? static_cast<const std::uint8_t*>(hit) - data_ : to;
  }

  // Nearest position at or before `pos` holding `byte`; -1 when none. A link's bracket is
  // near: the bytes just before `pos` are searched first.
  PagePos FindBack(PagePos pos, std::uint8_t byte) const {
    pos = std::min(pos, size_ - 1);
    if (pos < 0) return -1;
    const PagePos near = std::max<PagePos>(pos + 1 - kNear, 0);
    if (const void* hit = memrchr(data_ + near, byte, static_cast<std::size_t>(pos + 1 - near)))
      return static_cast<const std::uint8_t*>(hit) - data_;
    if (near == 0) return -1;
    const void* hit = memrchr(data_, byte, static_cast<std::size_t>(near));
    return hit ? static_cast<const std::uint8_t*>(hit) - data_ : -1;
  }

  std::string_view Bytes(PagePos from, PagePos to) const {
    return {reinterpret_cast<const char*>(data_ + from), static_cast<std::size_t>(to - from)};
  }

 private:
  const std::uint8_t* data_;
  PagePos size_;
};

// The link bytes LinkCapture takes for a hit at `hit`.
std::string_view CaptureAt(const Page& page, PagePos hit) {
  const PagePos open = page.FindBack(hit, kLinkOpen);
  if (open < 0) return {};
  const PagePos from = open + 9;
  if (from >= page.size()) return {};
  return page.Bytes(from, page.Find(from, kQuote));
}

// The next match of one heading after a position, remembered: the answer `to` holds for
// every query in [from, to] (no match in [from, to), a match at `to` or `to` is the end).
class HeadingCursor {
 public:
  PagePos Next(const Page& page, const ProbeList& probes, const ProbeFilter& filter, PagePos k) {
    k = std::max<PagePos>(k, 0);
    if (valid_ && k >= from_ && k <= to_) return to_;
    if (valid_ && k < from_) {
      const PagePos gap = page.Find(k, from_, probes, filter);
      if (gap < from_) to_ = gap;
      from_ = k;
      return to_;
    }
    valid_ = true;
    from_ = k;
    to_ = page.Find(k, page.size(), probes, filter);
    return to_;
  }

 private:
  bool valid_ = false;
  PagePos from_ = 0, to_ = 0;
};

// The letters a section compares at a hit; -1 marks a letter the text lacks.
struct Letters {
  std::array<int, 3> bytes{-1, -1, -1};
  std::size_t count = 0;

  bool Complete() const {
    for (std::size_t j = 0; j < count; ++j)
      if (bytes[j] < 0) return false;
    return true;
  }
  bool operator==(const Letters&) const = default;
};

int CharAt(const std::string& text, std::size_t index) {
  return index < text.size() ? static_cast<unsigned char>(text[index]) : -1;
}

// Where a series search stopped: at a deciding rule, or (without one) at `end`, the
// position of the SectionEndMarker or the page end.
struct SeriesEnd {
  bool decided = false;
  PagePos end = 0;
  bool hit = false;  // an undecided hit on the way
};

// What a series search from `from` found, for later searches of the same list: the same
// stop `to` for every start in [from, to]; `lastHit` the last undecided hit before it.
struct SeriesMemo {
  bool valid = false;
  Letters letters;
  PagePos from = 0, to = 0, lastHit = -1;
};

// What the searches of one section remember during a scan.
struct SectionMemo {
  HeadingCursor heading;
  HeadingCursor listMarker;
  SeriesMemo series;
};

// Small while a pass has learnt nothing: most scans meet each block once.
struct PassMemo {
  int runs = 0;
  std::uint32_t seriesVersion = 0;
  // The section searches remembered from the pass's second run on.
  std::unique_ptr<SectionMemo[]> sections;
  // What a one-walk pass's walks have learnt.
  WalkRuns walked;
};

class Engine {
 public:
  Engine(std::string_view workPage, std::string& seriesText, ScanSink& sink)
      : page_(workPage), seriesText_(seriesText), sink_(sink) {}

  ScanOutcome Run(const ScanPlan& plan) {
    std::array<PassMemo, 3> few;
    std::vector<PassMemo> many;
    PassMemo* memos = few.data();
    if (plan.blocks.size() > few.size()) {
      many.resize(plan.blocks.size());
      memos = many.data();
    }
    // A plan whose passes all answer one year looks for that year's BlockHeading alone.
    const BlockPass* oneYear = plan.blocks.empty() ? nullptr : &plan.blocks.front();
    for (const BlockPass& pass : plan.blocks)
      if (oneYear && pass.year != oneYear->year) oneYear = nullptr;
    const auto nextBlock = [&](PagePos from) {
      return oneYear ? page_.Find(from, page_.size(), oneYear->blockHeading, oneYear->blockFilter)
                     : NextBlock(from);
    };
    for (PagePos i = nextBlock(0); i < page_.size(); i = nextBlock(i + 1)) {
      for (std::size_t b = 0; b < plan.blocks.size(); ++b) {
        const BlockPass& pass = plan.blocks[b];
        if (!IsYear(i, pass.year)) continue;
        PassMemo& memo = memos[b];
        if (memo.runs++ > 0 && !memo.sections)
          memo.sections = std::make_unique<SectionMemo[]>(pass.sections.size());
        if (memo.seriesVersion != seriesVersion_) Forget(pass, memo);
        const bool decided =
            pass.order == SectionOrder::OneWalk ? Walk(pass, memo, i) : InTurn(pass, memo, i);
        if (decided) return outcome_;
      }
    }
    return outcome_;
  }

  // The link of the deciding capture: bytes of the work page.
  std::string_view CapturedLink() const { return capturedLink_; }
  std::uint8_t State() const { return outcome_.state; }

 private:
  static SectionMemo* MemoOf(PassMemo& memo, std::size_t s) {
    return memo.sections ? &memo.sections[s] : nullptr;
  }

  // The series letters changed: what was learnt with the old ones no longer holds.
  void Forget(const BlockPass& pass, PassMemo& memo) {
    if (memo.sections)
      for (std::size_t s = 0; s < pass.sections.size(); ++s) memo.sections[s].series.valid = false;
    memo.walked.Clear();
    memo.seriesVersion = seriesVersion_;
  }

  bool IsYear(PagePos block, YearDigits year) const {
    return page_.Holds(block + kYearTensAt, static_cast<std::uint8_t>(year.tens)) &&
           page_.Holds(block + kYearUnitsAt, static_cast<std::uint8_t>(year.units));
  }

  // The first BlockHeading at or after `from`; the page end when none.
  PagePos NextBlock(PagePos from) const {
    return page_.Find(from, page_.size(), kBlockHeading, kBlockFilter);
  }

  bool IsBlockHeading(PagePos pos, YearDigits year) const {
    return page_.Matches(pos, kBlockHeading, kBlockFilter) && IsYear(pos, year);
  }

  // A ranged section whose range the plate number misses can never search a list, and
  // meeting its headings changes nothing once the number is known.
  bool Dead(const Section& section) const {
    return section.range && plateNumber_ && !InRange(section, *plateNumber_) &&
           (section.letters != LetterSource::PrivateCarOrder || seriesSettled_);
  }

  PagePos NextHeading(const Section& section, SectionMemo* sm, PagePos k) const {
    return sm ? sm->heading.Next(page_, section.heading, section.headingFilter, k)
              : page_.Find(k, page_.size(), section.heading, section.headingFilter);
  }

  // Each section in turn from block + 27; each searches the first list it admits.
  bool InTurn(const BlockPass& pass, PassMemo& memo, PagePos block) {
    for (std::size_t s = 0; s < pass.sections.size(); ++s) {
      const Section& section = pass.sections[s];
      SectionMemo* sm = MemoOf(memo, s);
      PagePos k = block + kSectionsStart;
      while (!Dead(section)) {
        const PagePos heading = NextHeading(section, sm, k);
        if (heading >= page_.size()) break;
        const Letters letters = TakeLetters(section);
        const PagePos start = SeriesStart(section, sm, heading);
        if (!Admits(section)) {
          const bool afterHeading = section.rangeMiss == RangeMiss::ResumeAfterHeading;
          k = std::max(afterHeading ? heading : start, heading) + 1;  // never the same heading
          continue;
        }
        if (Series(section, sm, letters, start).decided) return true;
        break;
      }
    }
    return false;
  }

  // One walk from block + 27 to the walkEnd BlockHeading, testing every heading at each
  // position in plan order; after a list the later sections are tested where it ended.
  // Where an earlier walk of the pass already went on from a position, this one would go on
  // the same way: it stops there and takes that walk's last caption.
  bool Walk(const BlockPass& pass, PassMemo& memo, PagePos block) {
    const Section* tail = nullptr;
    const std::uint32_t version = seriesVersion_;
    WalkRuns& walked = memo.walked;
    walked.Settle();
    PagePos k = block + kSectionsStart;
    PagePos runStart = k;
    const auto close = [&](PagePos last, const Section* caption) {
      if (last >= runStart) walked.Add(runStart, last, caption);
    };
    while (true) {
      if (k >= page_.size()) {
        close(page_.size() - 1, nullptr);
        break;
      }
      if (seriesVersion_ != version) walked.Clear();
      const WalkRuns::Around around = walked.At(k, page_.size());
      if (around.holding) {
        close(k - 1, nullptr);
        tail = around.holding->tail;
        if (tail) ShowCaption(*tail);  // the last caption of the way on
        break;
      }
      const PagePos visited = around.nextStart;
      const PagePos next = NextWalkStop(pass, k, visited);
      if (next >= visited) {
        k = visited;
        continue;
      }
      k = next;
      if (IsBlockHeading(k, pass.walkEnd)) {
        close(k, nullptr);
        break;
      }
      const PagePos stop = k;
      const Section* caption = nullptr;
      bool listed = false;
      for (std::size_t s = 0; s < pass.sections.size(); ++s) {
        const Section& section = pass.sections[s];
        if (!page_.Matches(k, section.heading, section.headingFilter)) continue;
        SectionMemo* sm = MemoOf(memo, s);
        const Letters letters = TakeLetters(section);
        const PagePos start = SeriesStart(section, sm, k);
        if (!Admits(section)) continue;
        const SeriesEnd listEnd = Series(section, sm, letters, start);
        if (listEnd.decided) return true;
        if (listEnd.hit && section.WritesCaption()) caption = &section;
        k = listEnd.end;
        listed = true;
      }
      ++k;
      if (listed) {
        close(stop, caption);
        runStart = k;
      }
    }
    if (seriesVersion_ != version) {
      walked.Clear();  // learnt with letters that changed
      return false;
    }
    walked.Seal(tail);
    return false;
  }

  // First position in [k, limit) where the walk's end or a section heading stands; limit when
  // none. A heading at c shows by its anchor byte at c + offset, so a later anchor may still
  // show an earlier heading: the search goes on to the best position + maxOffset.
  PagePos NextWalkStop(const BlockPass& pass, PagePos k, PagePos limit) const {
    const WalkFilter& walk = pass.walk;
    if (k >= limit) return limit;
    if (walk.everywhere) return k;
    const std::uint8_t* data = page_.data();
    const PagePos size = page_.size();
    PagePos best = limit;
    const PagePos qEnd = std::min(limit + walk.maxOffset, size);
    const std::size_t slotCount = walk.bytes.Slots();
    const auto visit = [&](std::size_t candidate) {
      const auto q = static_cast<PagePos>(candidate);
      const std::uint8_t byte = data[q];
      const std::size_t slot = walk.bytes.SlotOf(byte);
      const std::size_t last = slot < slotCount ? walk.slotStart[slot + 1] : walk.anchorCount;
      for (std::size_t i = walk.slotStart[slot]; i < last; ++i) {
        const WalkAnchor& a = walk.anchors[i];
        const PagePos at = q - a.offset;
        if (a.byte != byte || at < k || at >= best) continue;
        const PagePos other = at + a.otherOffset;
        if (other < 0 || other >= size || data[other] != a.other) continue;
        const bool stands =
            a.section == WalkAnchor::kWalkEnd
                ? IsBlockHeading(at, pass.walkEnd)
                : page_.Matches(at, pass.sections[a.section].heading,
                                pass.sections[a.section].headingFilter);
        if (stands) best = at;
      }
      return static_cast<std::size_t>(std::min(qEnd, best + walk.maxOffset));
    };
    const PagePos from = std::max<PagePos>(k + walk.minOffset, 0);
    if (from < qEnd)
      EachOf(data, static_cast<std::size_t>(size), static_cast<std::size_t>(from),
             static_cast<std::size_t>(qEnd), walk.bytes, visit);
    return best;
  }

  Letters TakeLetters(const Section& section) {
    Letters letters;
    letters.count = std::min<std::size_t>(section.letterCount, letters.bytes.size());
    switch (section.letters) {
      case LetterSource::SeriesText:
        for (std::size_t j = 0; j < letters.count; ++j) letters.bytes[j] = CharAt(seriesText_, j);
        break;
      case LetterSource::PrivateCarOrder: {
        if (seriesSettled_) {
          letters.bytes[0] = settledSmallThird_;
        } else {
          const std::string before = seriesText_;
          seriesText_ = AnsiLowerCase(seriesText_);
          letters.bytes[0] = CharAt(seriesText_, 2);
          seriesText_ = AnsiUpperCase(seriesText_);
          if (seriesText_ == before) {
            seriesSettled_ = true;  // re-casing it again changes nothing
            settledSmallThird_ = letters.bytes[0];
          } else {
            ++seriesVersion_;
          }
        }
        letters.bytes[1] = CharAt(seriesText_, 0);
        letters.bytes[2] = CharAt(seriesText_, 1);
        break;
      }
      case LetterSource::PlateText78: {
        if (!plateUpper_) plateUpper_ = AnsiUpperCase(sink_.PlateText());
        letters.bytes[0] = CharAt(*plateUpper_, 6);
        letters.bytes[1] = CharAt(*plateUpper_, 7);
        break;
      }
    }
    return letters;
  }

  // The position where the list of a heading starts; the page end when it has none.
  PagePos SeriesStart(const Section& section, SectionMemo* sm, PagePos heading) {
    if (section.listStart == ListStart::FromHeading) return heading + section.seriesStart;
    const PagePos marker =
        sm ? sm->listMarker.Next(page_, section.listMarker, section.listMarkerFilter, heading)
           : page_.Find(heading, page_.size(), section.listMarker, section.listMarkerFilter);
    return marker < page_.size() ? marker + section.seriesStart : page_.size();
  }

  static bool InRange(const Section& section, std::int32_t number) {
    return number >= section.range->lo && number <= section.range->hi;
  }

  // The range test of a ranged row; PlateNumber is formed once, at the first ranged heading
  // met (it may throw EConvertError there).
  bool Admits(const Section& section) {
    if (!section.range) return true;
    if (!plateNumber_) plateNumber_ = PlateNumber(sink_.PlateText());
    return InRange(section, *plateNumber_);
  }

  bool IsSectionEnd(PagePos k) const {
    static_assert(kSectionEnd.size() == 3 && kSectionEnd[2].offset == 2);
    const std::uint8_t* d = page_.data();
    return k >= 0 && k + 2 < page_.size() && d[k] == kSectionEnd[0].byte &&
           d[k + 1] == kSectionEnd[1].byte && d[k + 2] == kSectionEnd[2].byte;
  }

  bool HitAt(PagePos k, const Letters& letters) const {
    for (std::size_t j = 0; j < letters.count; ++j)
      if (!page_.Holds(k + static_cast<PagePos>(j), static_cast<std::uint8_t>(letters.bytes[j])))
        return false;
    return true;
  }

  // The series search from `start`, answered from what an earlier search of the same list
  // with the same letters found where it can be.
  SeriesEnd Series(const Section& section, SectionMemo* sm, const Letters& letters,
                   PagePos start) {
    start = std::clamp<PagePos>(start, 0, page_.size());  // a list past the end is empty
    if (!sm) return Search(section, letters, start, page_.size());
    SeriesMemo& memo = sm->series;
    if (memo.valid && memo.letters == letters && start <= memo.to) {
      SeriesEnd end{false, memo.to, memo.lastHit >= start};
      if (start < memo.from) {
        const SeriesEnd gap = Search(section, letters, start, memo.from);
        if (gap.decided) return gap;
        if (gap.end < memo.from) {
          memo = {true, letters, start, gap.end, gap.hit ? lastHit_ : -1};
          return gap;
        }
        if (memo.lastHit < 0 && gap.hit) memo.lastHit = lastHit_;
        memo.from = start;
        end.hit = end.hit || gap.hit;
      }
      if (memo.lastHit >= start) Hit(section);
      return end;
    }
    const SeriesEnd end = Search(section, letters, start, page_.size());
    if (!end.decided) memo = {true, letters, start, end.end, end.hit ? lastHit_ : -1};
    return end;
  }

  // The list from `start` to its SectionEndMarker, looked at below `limit` only (`limit`
  // when it ends later): every hit is judged by the rules.
  SeriesEnd Search(const Section& section, const Letters& letters, PagePos start, PagePos limit) {
    const PagePos size = page_.size();
    const bool canHit = letters.count > 0 && letters.Complete();
    StopPairs pairs{};
    pairs.letters = canHit;
    pairs.oneLetter = letters.count < 2;
    pairs.a0 = canHit ? static_cast<std::uint8_t>(letters.bytes[0]) : 0;
    pairs.a1 = canHit && letters.count > 1 ? static_cast<std::uint8_t>(letters.bytes[1]) : 0;
    pairs.m0 = kSectionEnd[0].byte;
    pairs.m1 = kSectionEnd[1].byte;
    SeriesEnd result{false, limit, false};
    for (PagePos k = start; k < limit;) {
      k = static_cast<PagePos>(FindStops(page_.data(), static_cast<std::size_t>(size),
                                         static_cast<std::size_t>(k),
                                         static_cast<std::size_t>(limit), pairs));
      if (k >= limit) break;
      if (canHit && HitAt(k, letters)) {
        if (Judge(section, k)) return {true, k, result.hit};
        result.hit = true;
        lastHit_ = k;
      }
      if (IsSectionEnd(k)) {
        result.end = k;
        return result;
      }
      ++k;
    }
    return result;
  }

  // A hit: lsFound and the section's caption. A list searched again writes its caption once,
  // not once per hit: Edit5 shows the same text either way.
  void Hit(const Section& section) {
    outcome_.state = lsFound;
    if (section.WritesCaption()) ShowCaption(section);
  }

  void ShowCaption(const Section& section) {
    if (section.captionPrefix.empty() || section.caption.empty()) {
      sink_.ShowCaption(section.caption.empty() ? section.captionPrefix : section.caption);
      return;
    }
    caption_.assign(section.captionPrefix);
    caption_ += section.caption;
    sink_.ShowCaption(caption_);
  }

  // A hit at h: lsFound, the caption, then the rules in order; true when one decides.
  bool Judge(const Section& section, PagePos h) {
    Hit(section);
    for (const ContextRule& rule : section.rules) {
      if (!page_.Matches(h + rule.offset, rule.bytes)) continue;
      if (rule.paintsPhotoFrameBlue) sink_.PaintPhotoFrameBlue();
      switch (rule.outcome) {
        case RuleOutcome::NoPhoto:
          outcome_.state = lsNoPhoto;
          break;
        case RuleOutcome::NotOnSite:
          outcome_.state = lsNotOnSite;
          break;
        case RuleOutcome::Capture:
          capturedLink_ = CaptureAt(page_, h);
          outcome_.linkCaptured = true;
          outcome_.state = lsFound;
          break;
      }
      return true;
    }
    return false;
  }

  Page page_;
  std::string& seriesText_;
  ScanSink& sink_;
  ScanOutcome outcome_;
  std::string_view capturedLink_;
  std::string caption_;
  PagePos lastHit_ = -1;
  std::optional<std::int32_t> plateNumber_;
  std::optional<std::string> plateUpper_;
  std::uint32_t seriesVersion_ = 0;
  bool seriesSettled_ = false;
  int settledSmallThird_ = -1;
};

// What LinkCompletion puts in front of a link: its rules in turn, each testing the link as
// the rules before it left it. At most three pieces, each the site root or "/".
class CompletionPrefix {
 public:
  CompletionPrefix(std::string_view link, std::string_view siteRoot) : link_(link) {
    if (link.empty() || link[0] == 'h') return;
    if (StartsWith("img/")) Prepend(siteRoot, "/");
    if (StartsWith("/img")) Prepend(siteRoot, {});
    if (StartsWith("/MiddleA")) Prepend(siteRoot, {});
  }

  std::size_t size() const { return size_; }

  // Writes the prefix into `to`, which holds size() bytes.
  void CopyTo(char* to) const {
    for (std::size_t i = count_; i-- > 0;) to = std::copy(pieces_[i].begin(), pieces_[i].end(), to);
  }

 private:
  // Pieces are kept from the innermost (nearest the link) outward.
  void Prepend(std::string_view root, std::string_view slash) {
    pieces_[count_++] = slash;
    pieces_[count_++] = root;
    size_ += root.size() + slash.size();
  }

  // Whether the prefix then the link start with `text`.
  bool StartsWith(std::string_view text) const {
    if (count_ == 0)
      return link_.size() >= text.size() && std::equal(text.begin(), text.end(), link_.begin());
    std::size_t next = count_;  // pieces_[next - 1] comes next, then the link
    std::string_view piece;
    bool inLink = false;
    for (const char ch : text) {
      while (piece.empty()) {
        if (inLink) return false;
        if (next > 0) {
          piece = pieces_[--next];
        } else {
          piece = link_;
          inLink = true;
        }
      }
      if (piece.front() != ch) return false;
      piece.remove_prefix(1);
    }
    return true;
  }

  std::string_view link_;
  std::array<std::string_view, 6> pieces_{};
  std::size_t count_ = 0;
  std::size_t size_ = 0;
};

// link := its completion, written once.
void AssignCompleted(std::string& link, std::string_view captured, std::string_view siteRoot) {
  const CompletionPrefix prefix(captured, siteRoot);
  link.resize(prefix.size() + captured.size());
  prefix.CopyTo(link.data());
  std::copy(captured.begin(), captured.end(), link.data() + prefix.size());
}

}  // namespace

ScanOutcome ScanTemplate(const ScanPlan& plan, std::string_view workPage, std::string& seriesText,
                         std::string_view siteRoot, ScanSink& sink) {
  LookupState = lsNotOnSite;
  Engine engine(workPage, seriesText, sink);
  ScanOutcome outcome;
  try {
    outcome = engine.Run(plan);
  } catch (...) {
    LookupState = engine.State();  // as far as the scan came
    throw;
  }
  LookupState = outcome.state;
  if (outcome.linkCaptured)
    AssignCompleted(FoundLink, engine.CapturedLink(), siteRoot);
  else
    LinkCompletion(FoundLink, siteRoot);
  return outcome;
}

std::string LinkCapture(std::string_view bytes, PagePos hit) {
  return std::string(CaptureAt(Page(bytes), hit));
}

void LinkCompletion(std::string& link, std::string_view siteRoot) {
  const CompletionPrefix prefix(link, siteRoot);
  if (prefix.size() == 0) return;
  link.insert(std::size_t{0}, prefix.size(), '/');
  prefix.CopyTo(link.data());
}

std::string_view NotOnSiteMessage() { return W1251_SV("Этой серии еще нет на сайте!"); }

std::string_view NoPhotoMessage() { return W1251_SV("Фотографии этой серии еще нет на сайте!"); }

std::string ScanReportText(const ScanOutcome& outcome, std::string_view foundLink,
                           std::string_view regionPageAddress) {
  switch (outcome.state) {
    case lsFound:
      return std::string(outcome.linkCaptured ? foundLink : regionPageAddress);
    case lsNoPhoto:
      return std::string(NoPhotoMessage());
    default:
      return std::string(NotOnSiteMessage());
  }
}

// Declared where the tests need it: the portable filters on a machine with AVX2 too.
void ScanUsePlainFilters(bool plain) { plainFilters = plain; }
