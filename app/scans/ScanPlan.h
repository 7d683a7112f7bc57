// Scan plans: the data that turns the one scan engine, ScanTemplate, into a page scan.
//
// How to write a plan
// - A plan is constexpr data in a header of its own under scans/plans/: the ScanPlan with
//   the scan's name, kind code and its block passes, plus the arrays the passes point at.
//   No plan carries code. The kind's row of the kind table names the indicator it paints.
//   What the engine's byte filters look for is worked out from the plan at compile time
//   (scans/ProbeFilters.h); plans never write it.
// - BlockPass: the year digits of the BlockHeading it answers ({'5', '8'} for 1958). At
//   every page position where a BlockHeading stands, each pass whose digits stand there runs,
//   in plan order; so passes of different years run in the order their blocks have on the page.
// - Its sections run either one after another, each from block + 27 (SectionOrder::InTurn),
//   or together in one walk from block + 27 that tests every section heading at each position
//   and ends at the BlockHeading with the digits walkEnd (SectionOrder::OneWalk; after a list
//   the later sections are tested where it ended; a ranged section outside its range is
//   passed over at that position).
// - Section: heading probes as {offset, "letter"} (the letter's Windows-1251 byte) or
//   {offset, 0xNN}; seriesStart (10 unless the scan says otherwise), counted from the heading,
//   or from the list marker with ListStart::AfterListMarker; letterCount (2 or 3) and the
//   LetterSource; the ContextRules in the order they are tried; a caption written into Edit5 at
//   every hit (captionPrefix + caption); and for a ranged row the PlateNumber range, tested when
//   the heading is met, with RangeMiss saying where the heading search resumes on a miss.
// - ContextRule: {offset from the hit, "bytes", outcome}, optionally painting Panel1 blue first.
//   The usual rules are ready-made below (kCommaBefore, CommaAfter(n), kLinkRule, ...).
// - Ministry tables are arrays of MinistryHeading; MinistrySections<N>() turns rows into
//   sections of one shape (list start, letters from the plate text, plain or ranged rules).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "Cp1251.h"
#include "scans/ProbeFilters.h"
#include "scans/Probes.h"

// A page position: signed 64-bit, as every scan position is.
using PagePos = std::int64_t;

enum class RuleOutcome : std::uint8_t {
  NoPhoto,    // LookupState := lsNoPhoto, the scan ends
  NotOnSite,  // LookupState := lsNotOnSite, the scan ends
  Capture,    // LinkCapture, the scan ends with lsFound
};

// One test of the bytes around a hit h: the pattern stands at h + offset onward.
struct ContextRule {
  std::int32_t offset = 0;
  BytePattern bytes{};
  RuleOutcome outcome = RuleOutcome::NoPhoto;
  bool paintsPhotoFrameBlue = false;  // Panel1 becomes clBlue before the outcome
};

using RuleList = FixedList<ContextRule, 8>;

// The rules the plans combine.
inline constexpr ContextRule kCommaBefore{-2, ",", RuleOutcome::NoPhoto};
constexpr ContextRule CommaAfter(std::int32_t letterCount) {
  return ContextRule{letterCount, ",", RuleOutcome::NoPhoto};
}
inline constexpr ContextRule kBlackTail{-5, "ack\"", RuleOutcome::NoPhoto};
inline constexpr ContextRule kWhiteTail{-5, "ite\"", RuleOutcome::NoPhoto};
inline constexpr ContextRule kYellow1946Tail{-5, "low\"", RuleOutcome::NoPhoto};
inline constexpr ContextRule kYellow1965Tail{-5, "akt\"", RuleOutcome::NoPhoto};
inline constexpr ContextRule kBlackNoEntryTail{-5, "000\"", RuleOutcome::NotOnSite};
inline constexpr ContextRule kWhiteNoEntryTail{-5, "fff\"", RuleOutcome::NotOnSite};
inline constexpr ContextRule kWhiteNoEntryTailBlue{-5, "fff\"", RuleOutcome::NotOnSite, true};
inline constexpr ContextRule kLinkRule{-4, "nk\">", RuleOutcome::Capture};
// The two rules of a ranged ministry row, ten bytes farther from the letters.
inline constexpr ContextRule kRangedNoPhoto{-14, "kt\">", RuleOutcome::NoPhoto};
inline constexpr ContextRule kRangedLink{-14, "nk\">", RuleOutcome::Capture};

// Where the series letters of a section come from, taken anew at every heading met.
enum class LetterSource : std::uint8_t {
  SeriesText,       // characters 1..n of SeriesText as stored
  PrivateCarOrder,  // small third character of SeriesText, then its first and second as
                    // capitals; SeriesText is re-cased in place (lower, then upper)
  PlateText78,      // characters 7 and 8 of the upper-cased plate text in Edit1
};

// Where the list of a section starts.
enum class ListStart : std::uint8_t {
  FromHeading,      // heading position + seriesStart
  AfterListMarker,  // first listMarker at or after the heading + seriesStart; none: no list
};

// Inclusive PlateNumber bounds of a ranged row.
struct PlateRange {
  std::int32_t lo = 0;
  std::int32_t hi = 0;
};

// Where the heading search of a ranged row goes on when PlateNumber is outside its range.
enum class RangeMiss : std::uint8_t {
  ResumeAfterHeading,      // at the heading position + 1
  ResumeAfterSeriesStart,  // at the series start + 1
};

struct Section {
  ProbeList heading{};
  std::int32_t seriesStart = 10;
  std::uint8_t letterCount = 3;
  LetterSource letters = LetterSource::SeriesText;
  RuleList rules{};
  ListStart listStart = ListStart::FromHeading;
  ProbeList listMarker{};
  std::optional<PlateRange> range{};
  RangeMiss rangeMiss = RangeMiss::ResumeAfterHeading;
  std::string_view captionPrefix{};  // Edit5 gets captionPrefix + caption at every hit,
  std::string_view caption{};        // nothing when both are empty
  // Worked out from the probes above; plans leave them out.
  ProbeFilter headingFilter = FilterOf(heading);
  ProbeFilter listMarkerFilter = FilterOf(listMarker);

  constexpr bool WritesCaption() const { return !captionPrefix.empty() || !caption.empty(); }
};

// The two ASCII year digits of a BlockHeading at +25 and +26.
struct YearDigits {
  char tens = 0;
  char units = 0;

  constexpr bool operator==(const YearDigits&) const = default;
};

// The BlockHeading bytes every year shares, and the places of its year digits.
inline constexpr ProbeList kBlockHeading{{0, "Н"}, {9, "з"}, {20, "ц"}, {21, "а"}};
inline constexpr std::int32_t kYearTensAt = 25;
inline constexpr std::int32_t kYearUnitsAt = 26;

// The probes of the BlockHeading of one year.
constexpr ProbeList BlockHeadingOf(YearDigits year) {
  return ProbeList{kBlockHeading[0], kBlockHeading[1], kBlockHeading[2], kBlockHeading[3],
                   Probe(kYearTensAt, static_cast<std::uint8_t>(year.tens)),
                   Probe(kYearUnitsAt, static_cast<std::uint8_t>(year.units))};
}

inline constexpr YearDigits kYear1936{'3', '6'};
inline constexpr YearDigits kYear1946{'4', '6'};
inline constexpr YearDigits kYear1958{'5', '8'};
inline constexpr YearDigits kYear1965{'6', '5'};
inline constexpr YearDigits kYear1977{'7', '7'};

enum class SectionOrder : std::uint8_t {
  InTurn,   // each section searched in turn from block + 27, its first list only
  OneWalk,  // one walk from block + 27 testing every heading, ended by the walkEnd block
};

struct BlockPass {
  YearDigits year{};
  std::span<const Section> sections{};
  SectionOrder order = SectionOrder::InTurn;
  YearDigits walkEnd{};
  // Worked out from the year and the sections; plans leave them out.
  ProbeList blockHeading = BlockHeadingOf(year);
  ProbeFilter blockFilter = FilterOf(blockHeading);
  WalkFilter walk = order == SectionOrder::OneWalk
                        ? WalkFilterOf(sections, BlockHeadingOf(walkEnd))
                        : WalkFilter{};
};

struct ScanPlan {
  std::string_view name{};            // the scan's procedure name, e.g. "ScanMopedPage"
  std::uint8_t plateKind = 0;       // its KindTable code; the row names its indicator panel
  std::span<const BlockPass> blocks{};
};

// One row of a ministry table of the yellow 1965 tractor scans.
struct MinistryHeading {
  std::array<Probe, 4> heading{};
  std::optional<PlateRange> range{};  // ranged rows only
  std::string_view caption{};         // written into Edit5 at every hit (after the shape's prefix)
};

// How the rows of one ministry table are searched.
struct MinistryUnitShape {
  std::int32_t seriesStart = 10;
  ListStart listStart = ListStart::FromHeading;
  ProbeList listMarker{};
  RuleList plainRules{};
  RuleList rangedRules{};
  RangeMiss rangeMiss = RangeMiss::ResumeAfterHeading;
  std::string_view captionPrefix{};
};

constexpr Section MinistrySection(const MinistryHeading& row, const MinistryUnitShape& shape) {
  Section section;
  section.heading = ProbeList{row.heading[0], row.heading[1], row.heading[2], row.heading[3]};
  section.seriesStart = shape.seriesStart;
  section.letterCount = 2;
  section.letters = LetterSource::PlateText78;
  section.rules = row.range ? shape.rangedRules : shape.plainRules;
  section.listStart = shape.listStart;
  section.listMarker = shape.listMarker;
  section.range = row.range;
  section.rangeMiss = shape.rangeMiss;
  section.captionPrefix = shape.captionPrefix;
  section.caption = row.caption;
  section.headingFilter = FilterOf(section.heading);
  section.listMarkerFilter = FilterOf(section.listMarker);
  return section;
}

// The sections of N ministry rows, in row order.
template <std::size_t N>
constexpr std::array<Section, N> MinistrySections(std::span<const MinistryHeading> rows,
                                                  const MinistryUnitShape& shape) {
  if (rows.size() != N) throw "row count differs";
  std::array<Section, N> sections{};
  for (std::size_t i = 0; i < N; ++i) sections[i] = MinistrySection(rows[i], shape);
  return sections;
}
