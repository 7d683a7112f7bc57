// The catalogue's region pages: where they are on the site, and the store of
// the pages fetched in this run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "RegionPageTable.h"
#include "platform/HttpClient.h"

inline constexpr std::size_t kRegionPageCount = RegionPageTable.size();

// Root address of the catalogue site: "http://" and the host, no "/" at the end.
extern std::string SiteRoot;

// The limits of a page's download: a minute in all, and the limits of every
// transfer.
inline constexpr HttpTimeouts kRegionPageTimeouts{.totalMilliseconds = 60000};
extern HttpTimeouts RegionPageTimeouts;

// The largest reply body of a page, counted as it arrives: a longer one is
// refused and its transfer ended there.
inline constexpr std::size_t kRegionPageSizeCap = std::size_t(64) << 20;
extern std::size_t RegionPageSizeCap;

// One stored page (Windows-1251) per row of RegionPageTable; a slot holds a
// page exactly when its PageLoaded flag is set.
extern std::array<std::string, kRegionPageCount> PageCache;
extern std::array<uint8_t, kRegionPageCount> PageLoaded;

// The row of a region number in RegionPageTable (its slot), if it has one.
std::optional<std::size_t> RegionPageSlot(int32_t regionNumber);

// SiteRoot, "/content/view/", the page id, "/45/".
std::string RegionPageAddress(int32_t pageId);

// Makes sure the page of RegionNumber is stored: fetches it once per run with
// a fresh HTTP client with RegionPageTimeouts. A failed fetch, and a reply over
// RegionPageSizeCap, pass their failure on (an HttpError) and leave the slot
// empty; a number without a row fetches nothing.
void LoadRegionPage();

// Replaces workPage with a copy of the page stored for RegionNumber; leaves it
// unchanged when the number has no row or no page is stored.
void CopyRegionPage(std::string& workPage);
