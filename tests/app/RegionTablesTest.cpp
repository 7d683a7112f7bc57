// The region tables: which numbers have a page and a name, and the addresses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CataloguePages.h"
#include "Cp1251.h"
#include "RegionNames.h"

namespace {

// The 219 entries are the 193 numbers 1..193 plus the 26 numbers 201..226. Each slot must map back
// to itself and have a name, and the 219 page ids must all differ, running from 13 to 329.
TEST(RegionTablesTest, HoldTheRegionsTheProgramKnows) {
  ASSERT_EQ(RegionPageTable.size(), 219u);
  ASSERT_EQ(RegionNameTable.size(), 219u);
  std::set<int32_t> pageIds;
  for (std::size_t slot = 0; slot < RegionPageTable.size(); ++slot) {
    const int32_t region = RegionPageTable[slot].region;
    EXPECT_TRUE((region >= 1 && region <= 193) || (region >= 201 && region <= 226)) << region;
    EXPECT_EQ(RegionPageSlot(region), slot);
    EXPECT_TRUE(RegionName(region).has_value()) << region;
    pageIds.insert(RegionPageTable[slot].pageId);
  }
  EXPECT_EQ(pageIds.size(), 219u);
  EXPECT_EQ(*pageIds.begin(), 13);
  EXPECT_EQ(*pageIds.rbegin(), 329);
}

TEST(RegionTablesTest, SlotsFollowTheRegionOrder) {
  EXPECT_EQ(RegionPageSlot(1), 0u);
  EXPECT_EQ(RegionPageSlot(193), 192u);
  // Region 201 takes slot 193, right after region 193, so the gap 194..200 uses no slots.
  EXPECT_EQ(RegionPageSlot(201), 193u);
  EXPECT_EQ(RegionPageSlot(226), 218u);
  // Zero, negatives, the gap, numbers past 226 and both int32 extremes get neither a slot nor a
  // name.
  for (const int32_t none : {0, -1, 194, 197, 200, 227, INT32_MIN, INT32_MAX}) {
    EXPECT_FALSE(RegionPageSlot(none).has_value()) << none;
    EXPECT_FALSE(RegionName(none).has_value()) << none;
  }
}

TEST(RegionTablesTest, PageAddressesStartWithTheSiteRoot) {
  // SiteRoot is a global and is put back afterwards. An address is the root plus
  // /content/view/<page id>/45/, and region 13 has page id 200.
  const std::string saved = SiteRoot;
  SiteRoot = "http://example.test";
  EXPECT_EQ(RegionPageAddress(18), "http://example.test/content/view/18/45/");
  EXPECT_EQ(RegionPageAddress(RegionPageTable[*RegionPageSlot(13)].pageId), "http://example.test/content/view/200/45/");
  SiteRoot = saved;
}

// W1251_SV gives Windows-1251 bytes, so the final blank is checked byte for byte.
TEST(RegionTablesTest, FiveNamesKeepTheirFinalBlank) {
  std::set<int32_t> withBlank;
  for (const RegionNameRow& row : RegionNameTable)
    if (row.name.back() == ' ') withBlank.insert(row.region);
  EXPECT_EQ(withBlank, (std::set<int32_t>{39, 63, 134, 152, 153}));
  EXPECT_EQ(RegionName(39), W1251_SV("Москва "));
  EXPECT_EQ(RegionName(153), W1251_SV("Курган-Тюбинская область "));
}

}  // namespace
