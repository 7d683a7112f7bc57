// The ten exports of the Series library.
#include "Series.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "SeriesTable.h"
#include "tables/Black1936Table.h"
#include "tables/BlackTrailerTable.h"
#include "tables/MainTable.h"
#include "tables/Traktor1965Table.h"
#include "tables/Traktor1965TrailerTable.h"
#include "tables/WhiteTrailerTable.h"
#include "tables/WhiteTraktorTable.h"
#include "tables/WhiteTraktorTrailerTable.h"
#include "tables/YellowTable.h"

namespace {

using namespace series;
using namespace series::tables;

constexpr auto kYellowRows = SERIES_ROWS(kYellowSource);
constexpr auto kBlack1936Rows = SERIES_ROWS(kBlack1936Source);
constexpr auto kBlackTrailerRows = SERIES_ROWS(kBlackTrailerSource);
constexpr auto kWhiteTrailerRows = SERIES_ROWS(kWhiteTrailerSource);
constexpr auto kTraktor1965Rows = SERIES_ROWS(kTraktor1965Source);
constexpr auto kTraktor1965TrailerRows = SERIES_ROWS(kTraktor1965TrailerSource);
constexpr auto kWhiteTraktorRows = SERIES_ROWS(kWhiteTraktorSource);
constexpr auto kWhiteTraktorTrailerRows = SERIES_ROWS(kWhiteTraktorTrailerSource);
constexpr auto kMainRows = SERIES_MAIN_ROWS(kMainSource);

// The names text of the last names row that matched, or null.
const char* DoubleRegionNames = nullptr;

std::string_view TextOf(const char* series) {
  return series == nullptr ? std::string_view() : std::string_view(series);
}

// The two-letter lookup: every row is tested, the last matching one decides.
template <std::size_t N>
int32_t LookUp(const std::array<Row, N>& rows, const char* series, int32_t start, bool hasNamesRows) {
  const std::string_view text = TextOf(series);
  int32_t result = start;
  if (hasNamesRows) DoubleRegionNames = nullptr;
  for (const Row& row : rows) {
    if (!row.key.Equals(text)) continue;
    if (row.names != nullptr)
      DoubleRegionNames = row.names;
    else
      result = row.region;
  }
  return result;
}

}  // namespace

extern "C" {

char* GetDoubleRegionNames(void) {
  if (DoubleRegionNames == nullptr) return nullptr;
  const std::size_t size = std::strlen(DoubleRegionNames) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, DoubleRegionNames, size);
  return copy;
}

int32_t YellowRecognize(const char* series, int32_t start) {
  return LookUp(kYellowRows, series, start, false);
}
int32_t Black1936Recognize(const char* series, int32_t start) {
  return LookUp(kBlack1936Rows, series, start, true);
}
int32_t BlackTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kBlackTrailerRows, series, start, false);
}
int32_t WhiteTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTrailerRows, series, start, false);
}
int32_t Traktor1965Recognize(const char* series, int32_t start) {
  return LookUp(kTraktor1965Rows, series, start, true);
}
int32_t Traktor1965TrailerRecognize(const char* series, int32_t start) {
  return LookUp(kTraktor1965TrailerRows, series, start, true);
}
int32_t WhiteTraktorRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTraktorRows, series, start, true);
}
int32_t WhiteTraktorTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTraktorTrailerRows, series, start, true);
}

int32_t MainRecognize(const char* series, int32_t, uint8_t plateKind) {
  const std::string_view text = TextOf(series);
  if (text.size() < 3) return 0;
  const std::string_view threeLetters = text.substr(text.size() - 3);
  const std::string_view twoLetters = threeLetters.substr(0, 2);
  int32_t byThree = 0;
  int32_t byTwo = 0;
  for (const MainRow& row : kMainRows) {
    const int32_t value = row.ValueFor(plateKind);
    if (value == 0) continue;
    if (row.key.Equals(threeLetters))
      byThree = value;
    else if (row.key.Equals(twoLetters))
      byTwo = value;
  }
  return byThree != 0 ? byThree : byTwo;
}

}  // extern "C"
