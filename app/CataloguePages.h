// The catalogue's region pages: where they are on the site, and the store of
// the pages fetched in this run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "RegionPageTable.h"

inline constexpr std::size_t kRegionPageCount = RegionPageTable.size();

// Root address of the catalogue site: "http://" and the host, no "/" at the end.
extern std::string SiteRoot;

// One stored page (Windows-1251) per row of RegionPageTable; a slot holds a
// page exactly when its PageLoaded flag is set.
extern std::array<std::string, kRegionPageCount> PageCache;
extern std::array<uint8_t, kRegionPageCount> PageLoaded;

// The row of a region number in RegionPageTable (its slot), if it has one.
std::optional<std::size_t> RegionPageSlot(int32_t regionNumber);

// SiteRoot, "/content/view/", the page id, "/45/".
std::string RegionPageAddress(int32_t pageId);

// Makes sure the page of RegionNumber is stored: fetches it once per run with
// a fresh HTTP client. A failed fetch passes its failure on and leaves the
// slot empty; a number without a row fetches nothing.
void LoadRegionPage();

// Replaces workPage with a copy of the page stored for RegionNumber; leaves it
// unchanged when the number has no row or no page is stored.
void CopyRegionPage(std::string& workPage);
