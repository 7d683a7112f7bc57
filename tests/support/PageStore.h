// The page store of a run, as tests set it up.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CataloguePages.h"

// Puts the page store back to the start of a run.
inline void ClearPageStore() {
  for (std::string& page : PageCache) page.clear();
  PageLoaded.fill(0);
}

// Stores a Windows-1251 page for a region as a download would.
inline void StorePage(int32_t region, const std::string& page) {
  const auto slot = RegionPageSlot(region);
  ASSERT_TRUE(slot) << "region " << region << " has no page";
  PageCache[*slot] = page;
  PageLoaded[*slot] = 1;
}
