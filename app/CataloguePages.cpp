/*
 * Keeps one downloaded catalogue page per row of RegionPageTable, found by binary search on the
 * region number and flagged in PageLoaded. LoadRegionPage fetches under a size cap checked while
 * the body streams, then converts it with RegionPageText; CopyRegionPage hands out a copy. Both
 * key on the shared RegionNumber, which must be set first, and a copy needs an earlier load.
 */
#include "CataloguePages.h"

#include <algorithm>

#include "Cp1251.h"
#include "KindPress.h"
#include "PageText.h"
#include "Unit1.h"
#include "platform/HttpClient.h"

#ifndef VELLMARK_SITE_ROOT
#error "VELLMARK_SITE_ROOT must name the built-in catalogue site root"
#endif

std::string SiteRoot = VELLMARK_SITE_ROOT;
HttpTimeouts RegionPageTimeouts = kRegionPageTimeouts;
std::size_t RegionPageSizeCap = kRegionPageSizeCap;
std::array<std::string, kRegionPageCount> PageCache;
std::array<uint8_t, kRegionPageCount> PageLoaded{};

std::optional<std::size_t> RegionPageSlot(int32_t regionNumber) {
  // lower_bound needs the table sorted by region, which the static_assert below enforces; region
  // 201, the first after the gap, lands in slot 193.
  const auto row = std::lower_bound(RegionPageTable.begin(), RegionPageTable.end(), regionNumber,
                                    [](const RegionPageRow& r, int32_t number) { return r.region < number; });
  // A number in the gap such as 194 finds row 201 and is refused here, as is 0; numbers past 226
  // reach the end.
  if (row == RegionPageTable.end() || row->region != regionNumber) return std::nullopt;
  return std::size_t(row - RegionPageTable.begin());
}

std::string RegionPageAddress(int32_t pageId) {
  return SiteRoot + "/content/view/" + std::to_string(pageId) + "/45/";
}

namespace {

std::string TooLargeText(std::size_t cap) {
  // A cap of whole mebibytes is shown in that unit, so the default 64 << 20 reads 64; any other
  // cap is shown in bytes.
  const std::string limit =
      cap % (std::size_t(1) << 20) == 0 ? std::to_string(cap >> 20) + W1251(" МБ") : std::to_string(cap) + W1251(" байт");
  return W1251("Страница региона слишком велика: больше ") + limit;
}

// The body of a page, refused as soon as it is longer than the cap.
std::string FetchPageBody(HttpClient& client, const std::string& address, std::size_t cap) {
  std::string body;
  bool first = true;
  client.Get(address, [&](std::string_view data) {
    if (first) {
      first = false;
      const std::optional<std::uint64_t> announced = client.AnnouncedLength();
      if (announced && *announced > cap) throw HttpError(TooLargeText(cap));
      if (announced) body.reserve(std::size_t(*announced));
    }
    // Kept as a subtraction so nothing can overflow, since body never exceeds cap. Throwing from
    // the callback ends the transfer.
    if (data.size() > cap - body.size()) throw HttpError(TooLargeText(cap));
    body.append(data);
  });
  return body;
}

}  // namespace

void LoadRegionPage() {
  const std::optional<std::size_t> slot = RegionPageSlot(RegionNumber);
  // A fetch that threw left its flag at 0, so the next press retries it.
  if (!slot || PageLoaded[*slot] != 0) return;

  HttpClient client(RegionPageTimeouts);

  // A malformed body converts to an empty page, which is still stored and flagged below, so it is
  // not fetched again.
  std::string page =
      RegionPageText(FetchPageBody(client, RegionPageAddress(RegionPageTable[*slot].pageId), RegionPageSizeCap));
  if (Form1 != nullptr) {
    // What the memo holds is a prefix of the page: keep that much.
    Form1->Memo1->SetText(page);
    page.resize(Form1->Memo1->Text().size());
  }
  page.shrink_to_fit();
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
    // Skips the gap: after 193 the next expected region is 201.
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
