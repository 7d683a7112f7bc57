// The ten exports of the Series library.
#include "Series.h"

#include <cstdlib>
#include <cstring>
#include <span>

#include "SeriesIndex.h"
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

// The rows are built at compile time, and a key that is not two or three Windows-1251 letters
// stops compilation. Each table lists its earlier rows first, then one row per key of each region
// line, then its names rows, and LookUp relies on that order when it lets the last row decide.
constexpr auto kYellowRows = SERIES_ROWS(kYellowSource);
constexpr auto kBlack1936Rows = SERIES_ROWS(kBlack1936Source);
constexpr auto kBlackTrailerRows = SERIES_ROWS(kBlackTrailerSource);
constexpr auto kWhiteTrailerRows = SERIES_ROWS(kWhiteTrailerSource);
constexpr auto kTraktor1965Rows = SERIES_ROWS(kTraktor1965Source);
constexpr auto kTraktor1965TrailerRows = SERIES_ROWS(kTraktor1965TrailerSource);
constexpr auto kWhiteTraktorRows = SERIES_ROWS(kWhiteTraktorSource);
constexpr auto kWhiteTraktorTrailerRows = SERIES_ROWS(kWhiteTraktorTrailerSource);
// The main table has its own builder because its rows carry a value for every kind (everyKind) and
// may also carry values for listed kinds. Earlier rows and region lines fill everyKind; kind rows
// fill the listed kinds and everyOtherKind.
constexpr auto kMainRows = SERIES_MAIN_ROWS(kMainSource);

// Each index groups a table's rows by packed key and keeps table order within a key. It has at
// least twice as many slots as distinct keys, so a probe in RowsOf always reaches the key or an
// empty slot.
constexpr auto kYellow = SERIES_INDEX(kYellowRows);
constexpr auto kBlack1936 = SERIES_INDEX(kBlack1936Rows);
constexpr auto kBlackTrailer = SERIES_INDEX(kBlackTrailerRows);
constexpr auto kWhiteTrailer = SERIES_INDEX(kWhiteTrailerRows);
constexpr auto kTraktor1965 = SERIES_INDEX(kTraktor1965Rows);
constexpr auto kTraktor1965Trailer = SERIES_INDEX(kTraktor1965TrailerRows);
constexpr auto kWhiteTraktor = SERIES_INDEX(kWhiteTraktorRows);
constexpr auto kWhiteTraktorTrailer = SERIES_INDEX(kWhiteTraktorTrailerRows);
constexpr auto kMain = SERIES_INDEX(kMainRows);

// The names text of the last names row that matched, or null.
const char* DoubleRegionNames = nullptr;

const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

// The two-letter lookup: the rows of the text's key, in table order; the last one decides.
template <typename Index>
int32_t LookUp(const Index& index, const char* series, int32_t start, bool hasNamesRows) {
  // Only the lookups that pass true clear the record. Calls to YellowRecognize,
  // BlackTrailerRecognize and WhiteTrailerRecognize leave earlier names in place for
  // GetDoubleRegionNames. The record is cleared before the length check, so a rejected series also
  // leaves no names.
  if (hasNamesRows) DoubleRegionNames = nullptr;
  // Every key has two bytes, so only a text of exactly two can match.
  if (series == nullptr || series[0] == 0 || series[1] == 0 || series[2] != 0) return start;
  // When only names rows match, or nothing matches, the caller's start value comes back unchanged.
  int32_t result = start;
  // The length goes into the packed key, so the two-letter key never meets a three-letter key that
  // begins with the same letters. Example: an earlier row with region 5, then a region line with
  // 7, then a names row gives 7, and the names are recorded.
  for (const Row& row : index.RowsOf(Pack(Bytes(series), 2))) {
    // A names row has region 0 and leaves the result alone. Each region row overwrites the result.
    if (row.names != nullptr)
      DoubleRegionNames = row.names;
    else
      result = row.region;
  }
  return result;
}

// The value of the last of a key's rows that applies to the plate kind, or 0.
int32_t ValueFor(std::span<const MainRow> rows, uint8_t plateKind) {
  // A row that does not apply returns 0 and is skipped, so it cannot wipe a value found earlier.
  // Example: rows {everyKind 12} then {kind 3 → 40} give 40 for kind 3 and 12 for kind 1.
  int32_t value = 0;
  for (const MainRow& row : rows)
    if (const int32_t v = row.ValueFor(plateKind); v != 0) value = v;
  return value;
}

}  // namespace

extern "C" {

// Returns a malloc'ed copy that the caller frees; the recorded text itself is table data and is
// never released. The result is null when no names are recorded or when malloc fails.
char* GetDoubleRegionNames(void) {
  if (DoubleRegionNames == nullptr) return nullptr;
  // The +1 copies the terminating zero as well.
  const std::size_t size = std::strlen(DoubleRegionNames) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, DoubleRegionNames, size);
  return copy;
}

int32_t YellowRecognize(const char* series, int32_t start) {
  // Passes false, so this lookup does not clear names recorded by an earlier call.
  return LookUp(kYellow, series, start, false);
}
int32_t Black1936Recognize(const char* series, int32_t start) {
  // Passes true, so the names are reset before the lookup and hold only what this series matched.
  return LookUp(kBlack1936, series, start, true);
}
int32_t BlackTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kBlackTrailer, series, start, false);
}
int32_t WhiteTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTrailer, series, start, false);
}
int32_t Traktor1965Recognize(const char* series, int32_t start) {
  return LookUp(kTraktor1965, series, start, true);
}
int32_t Traktor1965TrailerRecognize(const char* series, int32_t start) {
  return LookUp(kTraktor1965Trailer, series, start, true);
}
int32_t WhiteTraktorRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTraktor, series, start, true);
}
int32_t WhiteTraktorTrailerRecognize(const char* series, int32_t start) {
  return LookUp(kWhiteTraktorTrailer, series, start, true);
}

// Lengths are counted in bytes, which matches the one-byte-per-letter Windows-1251 input. The
// result is 0 for a null series or one shorter than three bytes.
int32_t MainRecognize(const char* series, int32_t, uint8_t plateKind) {
  if (series == nullptr) return 0;
  const std::size_t length = std::strlen(series);
  if (length < 3) return 0;
  // The last three characters, then their first two.
  const unsigned char* three = Bytes(series) + (length - 3);
  // A three-letter match is used only when its value is non-zero; otherwise the lookup falls back
  // to two letters. Example: "1234АБВ" looks up "АБВ" first.
  if (const int32_t value = ValueFor(kMain.RowsOf(Pack(three, 3)), plateKind); value != 0) return value;
  // The two-letter key is the first two of the last three bytes ("АБ" in the example), not the
  // final two.
  return ValueFor(kMain.RowsOf(Pack(three, 2)), plateKind);
}

}  // extern "C"
