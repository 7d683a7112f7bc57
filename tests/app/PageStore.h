// Puts the page store back to the start of a run.
#pragma once

#include "CataloguePages.h"

inline void ClearPageStore() {
  for (std::string& page : PageCache) page.clear();
  PageLoaded.fill(0);
}
