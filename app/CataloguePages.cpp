#include "CataloguePages.h"

#include <algorithm>

#include "KindPress.h"
#include "PageText.h"
#include "Unit1.h"
#include "platform/HttpClient.h"

#ifndef VELLMARK_SITE_ROOT
#error "VELLMARK_SITE_ROOT must name the built-in catalogue site root"
#endif

std::string SiteRoot = VELLMARK_SITE_ROOT;
std::array<std::string, kRegionPageCount> PageCache;
std::array<uint8_t, kRegionPageCount> PageLoaded{};

std::optional<std::size_t> RegionPageSlot(int32_t regionNumber) {
  const auto row = std::lower_bound(RegionPageTable.begin(), RegionPageTable.end(), regionNumber,
                                    [](const RegionPageRow& r, int32_t number) { return r.region < number; });
  if (row == RegionPageTable.end() || row->region != regionNumber) return std::nullopt;
  return std::size_t(row - RegionPageTable.begin());
}

std::string RegionPageAddress(int32_t pageId) {
  return SiteRoot + "/content/view/" + std::to_string(pageId) + "/45/";
}

void LoadRegionPage() {
  HttpClient client;
  const std::optional<std::size_t> slot = RegionPageSlot(RegionNumber);
  if (!slot || PageLoaded[*slot] != 0) return;

  std::string page = RegionPageText(client.Get(RegionPageAddress(RegionPageTable[*slot].pageId)));
  if (Form1 != nullptr) {
    Form1->Memo1->SetText(page);
    page = Form1->Memo1->Text();
  }
  PageCache[*slot] = std::move(page);
  PageLoaded[*slot] = 1;
}

void CopyRegionPage(std::string& workPage) {
  const std::optional<std::size_t> slot = RegionPageSlot(RegionNumber);
  if (!slot || PageLoaded[*slot] == 0) return;
  workPage = PageCache[*slot];
}

namespace {

constexpr bool RegionPageTableIsWellFormed() {
  int32_t expected = 1;
  for (const RegionPageRow& row : RegionPageTable) {
    if (expected == 194) expected = 201;
    if (row.region != expected++) return false;
    if (row.pageId < 13 || row.pageId > 329) return false;
  }
  if (expected != 227) return false;
  for (std::size_t i = 0; i < RegionPageTable.size(); ++i)
    for (std::size_t k = i + 1; k < RegionPageTable.size(); ++k)
      if (RegionPageTable[i].pageId == RegionPageTable[k].pageId) return false;
  return true;
}

static_assert(kRegionPageCount == 219);
static_assert(RegionPageTableIsWellFormed(), "regions 1-193 and 201-226 in order, distinct page ids 13-329");

}  // namespace
