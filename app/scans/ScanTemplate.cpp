#include "scans/ScanTemplate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "AnsiText.h"
#include "Cp1251.h"
#include "scans/PlateNumber.h"

std::uint8_t LookupState = lsNotOnSite;
std::string FoundLink;

namespace {

constexpr std::uint8_t kLinkOpen = '<';
constexpr std::uint8_t kQuote = '"';

// The BlockHeading bytes every year shares (ц first: the rarest, searches skip ahead on it),
// and the places of its year digits.
constexpr ProbeList kBlockHeading{{20, "ц"}, {0, "Н"}, {9, "з"}, {21, "а"}};
constexpr std::int32_t kYearTensAt = 25;
constexpr std::int32_t kYearUnitsAt = 26;
constexpr std::int32_t kSectionsStart = 27;

// SectionEndMarker: "b s".
constexpr ProbeList kSectionEnd{{0, 'b'}, {1, ' '}, {2, 's'}};

// The work page read at absolute positions; a position outside it matches nothing.
class Page {
 public:
  explicit Page(std::string_view bytes)
      : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())),
        size_(static_cast<PagePos>(bytes.size())) {}

  PagePos size() const { return size_; }

  bool Holds(PagePos pos, std::uint8_t byte) const {
    return pos >= 0 && pos < size_ && data_[pos] == byte;
  }

  bool Matches(PagePos pos, const ProbeList& probes) const {
    for (const Probe& probe : probes)
      if (!Holds(pos + probe.offset, probe.byte)) return false;
    return true;
  }

  bool Matches(PagePos pos, const BytePattern& pattern) const {
    for (std::size_t i = 0; i < pattern.size(); ++i)
      if (!Holds(pos + static_cast<PagePos>(i), pattern[i])) return false;
    return true;
  }

  // First position at or after `from` (and below the end) holding `byte`; size() when none.
  PagePos Find(PagePos from, std::uint8_t byte) const {
    from = std::max<PagePos>(from, 0);
    if (from >= size_) return size_;
    const void* hit = std::memchr(data_ + from, byte, static_cast<std::size_t>(size_ - from));
    return hit ? static_cast<const std::uint8_t*>(hit) - data_ : size_;
  }

  // First page position k >= from where every probe matches; size() when none. Skips ahead
  // on the first probe's byte.
  PagePos Find(PagePos from, const ProbeList& probes) const {
    from = std::max<PagePos>(from, 0);
    if (probes.empty()) return std::min(from, size_);
    const Probe anchor = probes[0];
    for (PagePos at = Find(from + anchor.offset, anchor.byte); at < size_;
         at = Find(at + 1, anchor.byte)) {
      const PagePos k = at - anchor.offset;
      if (k >= size_) break;
      if (Matches(k, probes)) return k;
    }
    return size_;
  }

  // Nearest position at or before `pos` holding `byte`; -1 when none.
  PagePos FindBack(PagePos pos, std::uint8_t byte) const {
    pos = std::min(pos, size_ - 1);
    if (pos < 0) return -1;
    const void* hit = memrchr(data_, byte, static_cast<std::size_t>(pos + 1));
    return hit ? static_cast<const std::uint8_t*>(hit) - data_ : -1;
  }

  std::string_view Bytes(PagePos from, PagePos to) const {
    return {reinterpret_cast<const char*>(data_ + from), static_cast<std::size_t>(to - from)};
  }

 private:
  const std::uint8_t* data_;
  PagePos size_;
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
};

int CharAt(const std::string& text, std::size_t index) {
  return index < text.size() ? static_cast<unsigned char>(text[index]) : -1;
}

class Engine {
 public:
  Engine(std::string_view workPage, std::string& seriesText, ScanSink& sink)
      : page_(workPage), seriesText_(seriesText), sink_(sink) {}

  ScanOutcome Run(const ScanPlan& plan) {
    for (PagePos i = page_.Find(0, kBlockHeading); i < page_.size();
         i = page_.Find(i + 1, kBlockHeading)) {
      for (const BlockPass& pass : plan.blocks) {
        if (!IsYear(i, pass.year)) continue;
        const bool decided = pass.order == SectionOrder::OneWalk ? Walk(pass, i) : InTurn(pass, i);
        if (decided) return outcome_;
      }
    }
    return outcome_;
  }

  std::string& CapturedLink() { return capturedLink_; }
  std::uint8_t State() const { return outcome_.state; }

 private:
  // Where a series search stopped: at a deciding rule, or (without one) at `end`, the
  // position of the SectionEndMarker or the page end.
  struct SeriesEnd {
    bool decided = false;
    PagePos end = 0;
  };

  bool IsYear(PagePos block, YearDigits year) const {
    return page_.Holds(block + kYearTensAt, static_cast<std::uint8_t>(year.tens)) &&
           page_.Holds(block + kYearUnitsAt, static_cast<std::uint8_t>(year.units));
  }

  bool IsBlockHeading(PagePos pos, YearDigits year) const {
    return page_.Matches(pos, kBlockHeading) && IsYear(pos, year);
  }

  // Each section in turn from block + 27; each searches the first list it admits.
  bool InTurn(const BlockPass& pass, PagePos block) {
    for (const Section& section : pass.sections) {
      PagePos k = block + kSectionsStart;
      while (true) {
        const PagePos heading = page_.Find(k, section.heading);
        if (heading >= page_.size()) break;
        const Letters letters = TakeLetters(section);
        const PagePos start = SeriesStart(section, heading);
        if (!Admits(section)) {
          const bool afterHeading = section.rangeMiss == RangeMiss::ResumeAfterHeading;
          k = std::max(afterHeading ? heading : start, heading) + 1;  // never the same heading
          continue;
        }
        if (SeriesSearch(section, letters, start).decided) return true;
        break;
      }
    }
    return false;
  }

  // One walk from block + 27 to the walkEnd BlockHeading, testing every heading at each
  // position in plan order; after a list the later sections are tested where it ended.
  bool Walk(const BlockPass& pass, PagePos block) {
    const std::size_t count = pass.sections.size();
    std::vector<PagePos> nextHeading(count, -1);
    PagePos nextEnd = -1;
    PagePos k = block + kSectionsStart;
    while (k < page_.size()) {
      // Skip to the next position where the walk end or any heading stands.
      if (nextEnd < k) nextEnd = FindBlockHeading(k, pass.walkEnd);
      PagePos next = nextEnd;
      for (std::size_t s = 0; s < count; ++s) {
        if (nextHeading[s] < k) nextHeading[s] = page_.Find(k, pass.sections[s].heading);
        next = std::min(next, nextHeading[s]);
      }
      if (next >= page_.size()) break;
      k = next;
      if (IsBlockHeading(k, pass.walkEnd)) break;
      for (const Section& section : pass.sections) {
        if (!page_.Matches(k, section.heading)) continue;
        const Letters letters = TakeLetters(section);
        const PagePos start = SeriesStart(section, k);
        if (!Admits(section)) continue;
        const SeriesEnd end = SeriesSearch(section, letters, start);
        if (end.decided) return true;
        k = end.end;
      }
      ++k;
    }
    return false;
  }

  PagePos FindBlockHeading(PagePos from, YearDigits year) const {
    for (PagePos at = page_.Find(from, kBlockHeading); at < page_.size();
         at = page_.Find(at + 1, kBlockHeading))
      if (IsYear(at, year)) return at;
    return page_.size();
  }

  Letters TakeLetters(const Section& section) {
    Letters letters;
    letters.count = std::min<std::size_t>(section.letterCount, letters.bytes.size());
    switch (section.letters) {
      case LetterSource::SeriesText:
        for (std::size_t j = 0; j < letters.count; ++j) letters.bytes[j] = CharAt(seriesText_, j);
        break;
      case LetterSource::PrivateCarOrder:
        seriesText_ = AnsiLowerCase(seriesText_);
        letters.bytes[0] = CharAt(seriesText_, 2);
        seriesText_ = AnsiUpperCase(seriesText_);
        letters.bytes[1] = CharAt(seriesText_, 0);
        letters.bytes[2] = CharAt(seriesText_, 1);
        break;
      case LetterSource::PlateText78: {
        const std::string plate = AnsiUpperCase(sink_.PlateText());
        letters.bytes[0] = CharAt(plate, 6);
        letters.bytes[1] = CharAt(plate, 7);
        break;
      }
    }
    return letters;
  }

  // The position where the list of a heading starts; the page end when it has none.
  PagePos SeriesStart(const Section& section, PagePos heading) const {
    if (section.listStart == ListStart::FromHeading) return heading + section.seriesStart;
    const PagePos marker = page_.Find(heading, section.listMarker);
    return marker < page_.size() ? marker + section.seriesStart : page_.size();
  }

  // The range test of a ranged row, forming PlateNumber anew (it may throw EConvertError).
  bool Admits(const Section& section) {
    if (!section.range) return true;
    const std::int32_t number = PlateNumber(sink_.PlateText());
    return number >= section.range->lo && number <= section.range->hi;
  }

  bool HitAt(PagePos k, const Letters& letters) const {
    for (std::size_t j = 0; j < letters.count; ++j)
      if (!page_.Holds(k + static_cast<PagePos>(j), static_cast<std::uint8_t>(letters.bytes[j])))
        return false;
    return true;
  }

  // The list from `start` to its SectionEndMarker: every hit is judged by the rules.
  // Skips ahead on the first letter and on the marker's first byte.
  SeriesEnd SeriesSearch(const Section& section, const Letters& letters, PagePos start) {
    const PagePos size = page_.size();
    const bool canHit = letters.count > 0 && letters.Complete();
    const auto first = canHit ? static_cast<std::uint8_t>(letters.bytes[0]) : 0;
    const std::uint8_t markerByte = kSectionEnd[0].byte;
    PagePos k = std::max<PagePos>(start, 0);
    PagePos nextLetter = canHit ? page_.Find(k, first) : size;
    PagePos nextMarker = page_.Find(k, markerByte);
    while (true) {
      k = std::min(nextLetter, nextMarker);
      if (k >= size) return {false, size};
      if (k == nextLetter) {
        if (HitAt(k, letters) && Judge(section, k)) return {true, k};
        nextLetter = page_.Find(k + 1, first);
      }
      if (k == nextMarker) {
        if (page_.Matches(k, kSectionEnd)) return {false, k};
        nextMarker = page_.Find(k + 1, markerByte);
      }
    }
  }

  // A hit at h: lsFound, the caption, then the rules in order; true when one decides.
  bool Judge(const Section& section, PagePos h) {
    outcome_.state = lsFound;
    if (section.WritesCaption()) {
      std::string caption(section.captionPrefix);
      caption += section.caption;
      sink_.ShowCaption(caption);
    }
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
          capturedLink_ = LinkCapture(std::string_view(page_.Bytes(0, page_.size())), h);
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
  std::string capturedLink_;
};

bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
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
  if (outcome.linkCaptured) FoundLink = std::move(engine.CapturedLink());
  LinkCompletion(FoundLink, siteRoot);
  return outcome;
}

std::string LinkCapture(std::string_view bytes, PagePos hit) {
  const Page page(bytes);
  const PagePos open = page.FindBack(hit, kLinkOpen);
  if (open < 0) return {};
  const PagePos from = open + 9;
  if (from >= page.size()) return {};
  return std::string(page.Bytes(from, page.Find(from, kQuote)));
}

void LinkCompletion(std::string& link, std::string_view siteRoot) {
  if (link.empty() || link[0] == 'h') return;
  if (StartsWith(link, "img/")) link = std::string(siteRoot) + "/" + link;
  if (StartsWith(link, "/img")) link = std::string(siteRoot) + link;
  if (StartsWith(link, "/MiddleA")) link = std::string(siteRoot) + link;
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
