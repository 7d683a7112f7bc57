// A plain scan that walks the page one position at a time, exactly as the scan design reads,
// kept as the reference the engine's skipping search must agree with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnsiText.h"
#include "scans/PlateNumber.h"
#include "scans/ScanTemplate.h"

namespace reference {

// The default state is lsNotOnSite, which stands when no hit is ever judged.
struct Result {
  std::uint8_t state = lsNotOnSite;
  bool captured = false;
  std::string link;  // the captured link before completion
};

// Holds a view of the page and a reference to the caller's series text. Both must outlive the
// scan, and the series may be rewritten while letters are read.
class Scan {
 public:
  Scan(std::string_view page, std::string& seriesText, ScanSink& sink)
      : page_(page), size_(static_cast<PagePos>(page.size())), series_(seriesText), sink_(sink) {}

  // Every page position is tried against every block pass in plan order. An undecided pass does
  // not end the scan, so a later heading of the same year starts a fresh walk, with result_
  // carrying the last hit's state.
  Result Run(const ScanPlan& plan) {
    for (PagePos i = 0; i < size_; ++i)
      for (const BlockPass& pass : plan.blocks)
        if (BlockAt(i, pass.year)) {
          const bool decided =
              pass.order == SectionOrder::OneWalk ? Walk(pass, i) : InTurn(pass, i);
          if (decided) return result_;
        }
    return result_;
  }

 private:
  // Positions outside the page give no byte, so Is and every probe fail there instead of reading
  // past either end.
  std::optional<std::uint8_t> Byte(PagePos pos) const {
    if (pos < 0 || pos >= size_) return std::nullopt;
    return static_cast<std::uint8_t>(page_[static_cast<std::size_t>(pos)]);
  }
  bool Is(PagePos pos, std::uint8_t byte) const { return Byte(pos) == byte; }

  bool ProbesAt(PagePos pos, const ProbeList& probes) const {
    for (const Probe& probe : probes)
      if (!Is(pos + probe.offset, probe.byte)) return false;
    return true;
  }

  bool BlockAt(PagePos i, YearDigits year) const {
    return Is(i, 0xCD) && Is(i + 9, 0xE7) && Is(i + 20, 0xF6) && Is(i + 21, 0xE0) &&
           Is(i + 25, static_cast<std::uint8_t>(year.tens)) &&
           Is(i + 26, static_cast<std::uint8_t>(year.units));
  }

  bool EndMarkerAt(PagePos k) const { return Is(k, 'b') && Is(k + 1, ' ') && Is(k + 2, 's'); }

  // A missing index gives -1, which Series treats as a letter that never matches.
  static int At(const std::string& text, std::size_t index) {
    return index < text.size() ? static_cast<unsigned char>(text[index]) : -1;
  }

  // Letters are read anew at every heading match, before the range check, so the sink's plate is
  // read even when the range then skips the section. PrivateCarOrder takes the third byte in lower
  // case and the first two in upper case, leaving series_ upper-cased. Plate letters are bytes 6
  // and 7 of the upper-cased plate: "30 00 АБ" gives А and Б.
  std::vector<int> Letters(const Section& section) {
    std::vector<int> letters;
    if (section.letters == LetterSource::SeriesText) {
      for (std::size_t j = 0; j < section.letterCount; ++j) letters.push_back(At(series_, j));
    } else if (section.letters == LetterSource::PrivateCarOrder) {
      series_ = AnsiLowerCase(series_);
      letters.push_back(At(series_, 2));
      series_ = AnsiUpperCase(series_);
      letters.push_back(At(series_, 0));
      letters.push_back(At(series_, 1));
    } else {
      const std::string plate = AnsiUpperCase(sink_.PlateText());
      letters.push_back(At(plate, 6));
      letters.push_back(At(plate, 7));
    }
    return letters;
  }

  // With a marker, the list starts seriesStart bytes after the first marker match at or after the
  // heading. No match gives size_, an empty list.
  PagePos ListStartAt(const Section& section, PagePos heading) const {
    if (section.listStart == ListStart::FromHeading) return heading + section.seriesStart;
    for (PagePos m = heading; m < size_; ++m)
      if (ProbesAt(m, section.listMarker)) return m + section.seriesStart;
    return size_;
  }

  // Both bounds are inclusive. PlateNumber may throw EConvertError, which leaves the scan.
  bool InRange(const Section& section) {
    if (!section.range) return true;
    const std::int32_t number = PlateNumber(sink_.PlateText());
    return section.range->lo <= number && number <= section.range->hi;
  }

  // Each section is scanned separately from just after the year digits. After a range miss the
  // scan resumes one past the heading, or past the list start, never earlier than the heading. A
  // search ending on an end marker moves on to the next section, so only one in-range list per
  // section is read.
  bool InTurn(const BlockPass& pass, PagePos i) {
    for (const Section& section : pass.sections) {
      PagePos k = i + 27;
      while (k < size_) {
        if (!ProbesAt(k, section.heading)) {
          ++k;
          continue;
        }
        const std::vector<int> letters = Letters(section);
        const PagePos start = ListStartAt(section, k);
        if (!InRange(section)) {
          k = std::max(section.rangeMiss == RangeMiss::ResumeAfterHeading ? k : start, k) + 1;
          continue;
        }
        k = start;
        if (Series(section, letters, k)) return true;
        if (EndMarkerAt(k)) break;
        ++k;
      }
    }
    return false;
  }

  // The walk-end heading is checked only at positions the walk itself visits. A list search that
  // runs over it, as an unclosed list does, carries on past it. After a search, the remaining
  // sections test their headings at the position where that search stopped.
  bool Walk(const BlockPass& pass, PagePos i) {
    PagePos k = i + 27;
    while (k < size_) {
      if (BlockAt(k, pass.walkEnd)) break;
      for (const Section& section : pass.sections) {
        if (!ProbesAt(k, section.heading)) continue;
        const std::vector<int> letters = Letters(section);
        const PagePos start = ListStartAt(section, k);
        if (!InRange(section)) continue;
        k = start;
        if (Series(section, letters, k)) return true;
      }
      ++k;
    }
    return false;
  }

  // The series search from k; leaves k where it stopped. True when a rule decided.
  bool Series(const Section& section, const std::vector<int>& letters, PagePos& k) {
    // A list start before the page (a negative seriesStart near the start) is clamped to position
    // 0.
    if (k < 0) k = 0;
    while (k < size_) {
      bool hit = !letters.empty();
      for (std::size_t j = 0; j < letters.size(); ++j)
        if (letters[j] < 0 || !Is(k + static_cast<PagePos>(j), static_cast<std::uint8_t>(letters[j])))
          hit = false;
      // A hit is judged before the end-marker test, so letters standing on the marker itself are
      // still judged.
      if (hit && Judge(section, k)) return true;
      if (EndMarkerAt(k)) return false;
      ++k;
    }
    return false;
  }

  // Every hit sets lsFound and writes its caption, whether or not a rule holds. The first rule
  // whose bytes all match at h plus its offset decides the outcome. With no matching rule the
  // search goes on, still lsFound.
  bool Judge(const Section& section, PagePos h) {
    result_.state = lsFound;
    if (section.WritesCaption())
      sink_.ShowCaption(std::string(section.captionPrefix) + std::string(section.caption));
    for (const ContextRule& rule : section.rules) {
      bool holds = true;
      for (std::size_t j = 0; j < rule.bytes.size(); ++j)
        if (!Is(h + rule.offset + static_cast<PagePos>(j), rule.bytes[j])) holds = false;
      if (!holds) continue;
      if (rule.paintsPhotoFrameBlue) sink_.PaintPhotoFrameBlue();
      if (rule.outcome == RuleOutcome::NoPhoto) result_.state = lsNoPhoto;
      if (rule.outcome == RuleOutcome::NotOnSite) result_.state = lsNotOnSite;
      if (rule.outcome == RuleOutcome::Capture) Capture(h);
      return true;
    }
    return false;
  }

  // The nearest '<' at or before the hit is found, and the nine bytes from it are skipped. For "<a
  // href=\"img/x.jpg\"" the copy starts at "img" and stops at the quote, or at the page end when
  // no quote follows.
  void Capture(PagePos h) {
    result_.captured = true;
    result_.link.clear();
    PagePos open = h;
    while (open >= 0 && !Is(open, '<')) --open;
    if (open < 0) return;
    for (PagePos q = open + 9; q < size_ && !Is(q, '"'); ++q)
      result_.link += static_cast<char>(*Byte(q));
  }

  std::string_view page_;
  PagePos size_;
  std::string& series_;
  ScanSink& sink_;
  Result result_;
};

// LinkCompletion as the design words it.
inline std::string Complete(std::string link, std::string_view siteRoot) {
  // The three prefix tests run in turn on whatever text the previous one left. With root "/img",
  // "img/a.jpg" becomes "/img/img/a.jpg", which then starts with "/img" and becomes
  // "/img/img/img/a.jpg". "/img" also matches "/img2" and "/img3".
  if (link.empty() || link[0] == 'h') return link;
  if (link.rfind("img/", 0) == 0) link = std::string(siteRoot) + "/" + link;
  if (link.rfind("/img", 0) == 0) link = std::string(siteRoot) + link;
  if (link.rfind("/MiddleA", 0) == 0) link = std::string(siteRoot) + link;
  return link;
}

}  // namespace reference
