/*
 * Gives region numbers their display names by binary search on RegionNameTable and writes the name
 * of RegionNumber into Edit5. A compile-time check ties the name table row for row to
 * RegionPageTable, so it shares that table's sorted order, and keeps the names distinct and evenly
 * spaced.
 */
#include "RegionNames.h"

#include <algorithm>

#include "KindPress.h"
#include "RegionPageTable.h"
#include "Unit1.h"
#include "platform/Text1251.h"

std::optional<std::string_view> RegionName(int32_t regionNumber) {
  // The sorted order comes from the row-for-row check against RegionPageTable below.
  const auto row = std::lower_bound(RegionNameTable.begin(), RegionNameTable.end(), regionNumber,
                                    [](const RegionNameRow& r, int32_t number) { return r.region < number; });
  if (row == RegionNameTable.end() || row->region != regionNumber) return std::nullopt;
  return row->name;
}

void ShowRegionName() {
  if (const std::optional<std::string_view> name = RegionName(RegionNumber))
    Form1->Edit5->setText(FromCp1251(*name));
}

namespace {

constexpr bool HasTwoBlanksInARow(std::string_view name) {
  for (std::size_t i = 1; i < name.size(); ++i)
    if (name[i - 1] == ' ' && name[i] == ' ') return true;
  return false;
}

constexpr bool RegionNameTableIsWellFormed() {
  int trailingBlanks = 0;
  for (std::size_t i = 0; i < RegionNameTable.size(); ++i) {
    const RegionNameRow& row = RegionNameTable[i];
    if (row.region != RegionPageTable[i].region) return false;
    if (row.name.size() < 4 || row.name.size() > 50) return false;
    if (row.name.front() == ' ' || HasTwoBlanksInARow(row.name)) return false;
    // A final blank is allowed but counted, and the table must have exactly five such names.
    if (row.name.back() == ' ') ++trailingBlanks;
    // A pairwise comparison, run only at compile time.
    for (std::size_t k = i + 1; k < RegionNameTable.size(); ++k)
      if (row.name == RegionNameTable[k].name) return false;
  }
  return trailingBlanks == 5;
}

static_assert(RegionNameTable.size() == 219);
static_assert(RegionNameTableIsWellFormed(),
              "the regions of the page table, distinct names of 4-50 bytes, five with a final blank");

}  // namespace
