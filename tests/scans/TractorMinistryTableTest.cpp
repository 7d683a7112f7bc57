// The facts the yellow 1965 tractor scan relies on in its ministry table.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Cp1251.h"
#include "scans/plans/TractorMinistryTable.h"

namespace {

// The text a ministry row's heading is read from on the page: its caption tail and a colon.
std::string HeadingText(const MinistryHeading& row) { return std::string(row.caption) + ':'; }

// Passes when each probe's offset lies inside text and the byte there matches; an offset below
// zero or past the end fails rather than reading out of range. An empty probe list passes.
bool ProbesPass(const MinistryHeading& row, const std::string& text) {
  for (const Probe& probe : row.heading) {
    if (probe.offset < 0 || static_cast<std::size_t>(probe.offset) >= text.size()) return false;
    if (static_cast<std::uint8_t>(text[static_cast<std::size_t>(probe.offset)]) != probe.byte)
      return false;
  }
  return true;
}

// 56 rows: row 0, which has no range and no caption, then 55 ministry rows (26 ranged and 29
// plain, as counted further down).
TEST(TractorMinistryTable, HasFiftySixRowsWithRowZeroTheTractorListOf1958) {
  ASSERT_EQ(TractorMinistryTable.size(), 56u);
  const MinistryHeading& row0 = TractorMinistryTable[0];
  EXPECT_FALSE(row0.range.has_value());
  EXPECT_TRUE(row0.caption.empty());
  // "Трактора:" carries the four probes of the tractor list.
  EXPECT_TRUE(ProbesPass(row0, W1251("Трактора:")));
  EXPECT_FALSE(ProbesPass(row0, W1251("Тракторные прицепы:")));
}

// The check reads heading[3], so each ministry row needs at least four probes; offsets rise
// strictly from 0 up to at most 78.
TEST(TractorMinistryTable, EveryMinistryRowHasACaptionTailAndFourAscendingProbesFromZero) {
  for (std::size_t r = 1; r < TractorMinistryTable.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const MinistryHeading& row = TractorMinistryTable[r];
    EXPECT_FALSE(row.caption.empty());
    EXPECT_EQ(row.heading[0].offset, 0);
    for (std::size_t p = 1; p < row.heading.size(); ++p)
      EXPECT_LT(row.heading[p - 1].offset, row.heading[p].offset);
    EXPECT_LE(row.heading[3].offset, 78);
  }
}

TEST(TractorMinistryTable, EveryProbeIsAByteOfItsCaptionTailAndColon) {
  for (std::size_t r = 1; r < TractorMinistryTable.size(); ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_TRUE(ProbesPass(TractorMinistryTable[r], HeadingText(TractorMinistryTable[r])));
  }
}

// Each of the 55 caption tails is checked against the probes of the 55 other rows, row 0 included:
// 3025 checks.
TEST(TractorMinistryTable, NoCaptionTailPassesTheProbesOfAnotherRow) {
  for (std::size_t text = 1; text < TractorMinistryTable.size(); ++text) {
    for (std::size_t probes = 0; probes < TractorMinistryTable.size(); ++probes) {
      if (probes == text) continue;
      EXPECT_FALSE(
          ProbesPass(TractorMinistryTable[probes], HeadingText(TractorMinistryTable[text])))
          << "the caption tail of row " << text << " passes the probes of row " << probes;
    }
  }
}

// A row with lo == 1 opens a group. Each later ranged row must be the next table row and start one
// past the previous hi, and each group must end at 9999.
TEST(TractorMinistryTable, RangedRowsFormGroupsThatTileOneTo9999) {
  std::vector<std::vector<std::size_t>> groups;
  std::size_t ranged = 0, plain = 0;
  for (std::size_t r = 1; r < TractorMinistryTable.size(); ++r) {
    const auto& range = TractorMinistryTable[r].range;
    if (!range) {
      ++plain;
      continue;
    }
    ++ranged;
    EXPECT_GE(range->lo, 1) << "row " << r;
    EXPECT_LE(range->hi, 9999) << "row " << r;
    EXPECT_LE(range->lo, range->hi) << "row " << r;
    if (range->lo == 1) groups.emplace_back();
    ASSERT_FALSE(groups.empty()) << "row " << r << " starts no group and follows none";
    // The first row of a group has no earlier row to join onto.
    if (!groups.back().empty()) {
      const std::size_t previous = groups.back().back();
      EXPECT_EQ(previous + 1, r) << "the group of row " << r << " is not consecutive";
      EXPECT_EQ(TractorMinistryTable[previous].range->hi + 1, range->lo) << "row " << r;
    }
    groups.back().push_back(r);
  }
  EXPECT_EQ(ranged, 26u);
  EXPECT_EQ(plain, 29u);
  // The plain rows are therefore 12, 13, 16, 27, 28 and 32 to 55: 29 rows.
  const std::vector<std::vector<std::size_t>> expected = {
      {1, 2, 3}, {4, 5, 6, 7, 8, 9}, {10, 11}, {14, 15}, {17, 18, 19, 20},
      {21, 22, 23, 24, 25, 26}, {29, 30, 31}};
  EXPECT_EQ(groups, expected);
  for (const auto& group : groups)
    EXPECT_EQ(TractorMinistryTable[group.back()].range->hi, 9999);
}

TEST(TractorMinistryTable, NeighbouringHeadingsAreToldApart) {
  const auto& t = TractorMinistryTable;
  // Row 7's tail has a blank at 14 where row 8 expects its colon; row 46's at 13 for row 47.
  EXPECT_EQ(HeadingText(t[7])[14], ' ');
  EXPECT_FALSE(ProbesPass(t[8], HeadingText(t[7])));
  EXPECT_EQ(HeadingText(t[46])[13], ' ');
  EXPECT_FALSE(ProbesPass(t[47], HeadingText(t[46])));
  // Rows 16 and 41 share three probes and differ only at offset 0.
  for (std::size_t p = 1; p < 4; ++p) {
    EXPECT_EQ(t[16].heading[p].offset, t[41].heading[p].offset);
    EXPECT_EQ(t[16].heading[p].byte, t[41].heading[p].byte);
  }
  EXPECT_NE(t[16].heading[0].byte, t[41].heading[0].byte);
  // Rows 4 and 5 agree in their first 16 bytes and differ from offset 16 on.
  EXPECT_EQ(t[4].caption.substr(0, 16), t[5].caption.substr(0, 16));
  EXPECT_NE(t[4].caption[16], t[5].caption[16]);
}

// The stored caption is only the part after kTractorCaptionPrefix; both parts are compared in
// CP1251 through W1251.
TEST(TractorMinistryTable, CaptionsReadAsInTheRegionField) {
  EXPECT_EQ(std::string(kTractorCaptionPrefix) + std::string(TractorMinistryTable[28].caption),
            W1251("Общие трактора - Геологии"));
  EXPECT_EQ(TractorMinistryTable[1].caption, W1251_SV("Авиационной промышленности"));
}

}  // namespace
