// The tables as data: the figures stated for each table, and every key through the export.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "SeriesTable.h"
#include "SeriesTestSupport.h"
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
using namespace series_test;

// Only the first length bytes of the key buffer belong to the key.
std::string KeyText(const Key& key) { return std::string(key.bytes.data(), key.length); }

// The figures are: rows; names rows; distinct keys; keys with at least one result row; distinct
// values among each key's last result; and the lowest and highest of those values. For
// Traktor1965, 492 keys minus 442 with a result leaves 50 keys that have only names rows.
struct Figures {
  std::size_t rows, namesRows, distinctKeys, keysWithResult, distinctValues;
  int32_t lowest, highest;
};

struct TableUnderTest {
  const char* name;
  TwoLetterLookup lookup;
  std::vector<Row> rows;
  Figures figures;
};

template <std::size_t N>
std::vector<Row> Rows(const std::array<Row, N>& rows) {
  return {rows.begin(), rows.end()};
}

// Each call builds the vectors afresh from the tables' source arrays.
std::vector<TableUnderTest> AllTables() {
  return {
      {"Yellow", YellowRecognize, Rows(SERIES_ROWS(kYellowSource)), {750, 0, 749, 749, 178, 1, 225}},
      {"Black1936", Black1936Recognize, Rows(SERIES_ROWS(kBlack1936Source)), {259, 1, 258, 257, 114, 1, 217}},
      {"BlackTrailer", BlackTrailerRecognize, Rows(SERIES_ROWS(kBlackTrailerSource)), {394, 0, 387, 387, 162, 1, 220}},
      {"WhiteTrailer", WhiteTrailerRecognize, Rows(SERIES_ROWS(kWhiteTrailerSource)), {467, 0, 461, 461, 161, 1, 200}},
      {"Traktor1965", Traktor1965Recognize, Rows(SERIES_ROWS(kTraktor1965Source)), {508, 55, 492, 442, 110, 1, 193}},
      {"Traktor1965Trailer", Traktor1965TrailerRecognize, Rows(SERIES_ROWS(kTraktor1965TrailerSource)),
       {345, 25, 340, 315, 94, 1, 193}},
      {"WhiteTraktor", WhiteTraktorRecognize, Rows(SERIES_ROWS(kWhiteTraktorSource)), {394, 27, 375, 351, 132, 1, 182}},
      {"WhiteTraktorTrailer", WhiteTraktorTrailerRecognize, Rows(SERIES_ROWS(kWhiteTraktorTrailerSource)),
       {228, 17, 213, 199, 125, 1, 182}},
  };
}

TEST(SeriesTables, FiguresMatchWhatEachTableStates) {
  std::size_t namesRows = 0;
  std::set<std::string> namesTexts;
  for (const TableUnderTest& table : AllTables()) {
    SCOPED_TRACE(table.name);
    std::set<std::string> keys, keysWithResult;
    std::map<std::string, int32_t> lastValue;
    std::size_t tableNamesRows = 0;
    for (const Row& row : table.rows) {
      const std::string key = KeyText(row.key);
      ASSERT_EQ(key.size(), 2u);
      // Every key byte lies in 0xC0–0xDF, except in the key ЛЄ, whose bytes may include 0xAA.
      for (unsigned char b : key) EXPECT_TRUE((b >= 0xC0 && b <= 0xDF) || (key == Cp("ЛЄ") && b == 0xAA));
      keys.insert(key);
      if (row.names != nullptr) {
        ++tableNamesRows;
        const std::size_t length = std::string(row.names).size();
        // Each names text is 16 to 57 bytes long.
        EXPECT_GE(length, 16u);
        EXPECT_LE(length, 57u);
        namesTexts.insert(row.names);
      } else {
        keysWithResult.insert(key);
        lastValue[key] = row.region;
      }
    }
    // Only the last result value of each key counts, so a value overwritten by a later row of the
    // same key is not included.
    std::set<int32_t> values;  // the values some key gives
    for (const auto& entry : lastValue) values.insert(entry.second);
    namesRows += tableNamesRows;
    EXPECT_EQ(table.rows.size(), table.figures.rows);
    EXPECT_EQ(tableNamesRows, table.figures.namesRows);
    EXPECT_EQ(keys.size(), table.figures.distinctKeys);
    EXPECT_EQ(keysWithResult.size(), table.figures.keysWithResult);
    EXPECT_EQ(values.size(), table.figures.distinctValues);
    EXPECT_EQ(*values.begin(), table.figures.lowest);
    EXPECT_EQ(*values.rbegin(), table.figures.highest);
  }
  // Over all tables there are 125 names rows but only 115 distinct texts, so some texts repeat.
  EXPECT_EQ(namesRows, 125u);
  EXPECT_EQ(namesTexts.size(), 115u);
}

// Last matching result row and last matching names row, worked out from the rows in order.
TEST(SeriesTables, EveryKeyGivesItsLastRowThroughTheExport) {
  for (const TableUnderTest& table : AllTables()) {
    SCOPED_TRACE(table.name);
    std::map<std::string, int32_t> result;
    std::map<std::string, std::string> names;
    for (const Row& row : table.rows) {
      const std::string key = KeyText(row.key);
      if (row.names != nullptr)
        names[key] = row.names;
      else
        result[key] = row.region;
      // try_emplace inserts only when the key is absent, so a key with only names rows expects the
      // start value -5. No table value is below 1, so -5 cannot be mistaken for a result.
      result.try_emplace(key, -5);  // a names-only key gives the start value
    }
    const bool hasNamesRows = table.figures.namesRows > 0;
    for (const auto& [key, value] : result) {
      EXPECT_EQ(table.lookup(key.c_str(), -5), value) << Utf8(key);
      // Tables without names rows leave the recorded names untouched, so there is nothing of
      // theirs to check.
      if (!hasNamesRows) continue;
      const auto recorded = names.find(key);
      // A lookup with names rows clears the names first, so a key without a names row must leave
      // nothing recorded.
      if (recorded == names.end())
        EXPECT_EQ(Names(), std::nullopt) << Utf8(key);
      else
        EXPECT_EQ(Names(), Utf8(recorded->second)) << Utf8(key);
    }
  }
}

TEST(MainTable, FiguresMatchWhatTheTableStates) {
  constexpr auto rows = SERIES_MAIN_ROWS(kMainSource);
  // The main table must hold 447 rows.
  EXPECT_EQ(rows.size(), 447u);
  std::set<std::string> two, three, everyKindKeys, keys;
  std::set<int32_t> values;
  std::map<std::string, int> rowsOfKey;
  std::size_t kindRows = 0;
  for (const MainRow& row : rows) {
    const std::string key = KeyText(row.key);
    for (unsigned char b : key) EXPECT_TRUE(b >= 0xC0 && b <= 0xDF);
    (key.size() == 2 ? two : three).insert(key);
    ++rowsOfKey[key];
    // A row counts as kind-dependent when its first kind pair has a non-zero region.
    const bool kindDependent = row.kinds[0].region != 0;
    if (kindDependent) ++kindRows;
    // A non-zero everyKind is the row's value for any code.
    if (row.everyKind != 0) {
      values.insert(row.everyKind);
      everyKindKeys.insert(key);
    }
    for (const KindValue& pair : row.kinds)
      if (pair.region != 0) values.insert(pair.region);
  }
  EXPECT_EQ(two.size(), 254u);
  EXPECT_EQ(three.size(), 180u);
  EXPECT_EQ(kindRows, 37u);
  EXPECT_EQ(values.size(), 186u);
  EXPECT_EQ(*values.begin(), 1);
  EXPECT_EQ(*values.rbegin(), 226);
  // With 186 distinct values and all of 1–184 present, exactly two values lie above 184, and the
  // highest is 226.
  for (int32_t v = 1; v <= 184; ++v) EXPECT_TRUE(values.count(v)) << v;
  std::size_t onlyKindRows = 0, inTwoRows = 0;
  // 31 keys have no everyKind row, and 13 keys appear in two rows. No key appears in more than two
  // rows, and the keys with two rows are always three letters long.
  for (const auto& [key, count] : rowsOfKey) {
    if (!everyKindKeys.count(key)) ++onlyKindRows;
    if (count == 2) {
      ++inTwoRows;
      EXPECT_EQ(key.size(), 3u);
    }
    EXPECT_LE(count, 2);
  }
  EXPECT_EQ(onlyKindRows, 31u);
  EXPECT_EQ(inTwoRows, 13u);
}

// Every key of the table, for every code, through the export: three letters first, then two.
TEST(MainTable, EveryKeyGivesItsValueForEveryCodeThroughTheExport) {
  constexpr auto rows = SERIES_MAIN_ROWS(kMainSource);
  std::set<std::string> threeLetterKeys, twoLetterKeys;
  for (const MainRow& row : rows) (row.key.length == 3 ? threeLetterKeys : twoLetterKeys).insert(KeyText(row.key));
  // valueOf mirrors the rule the export must keep: the last row of the key whose value for the
  // code is non-zero, or 0 when there is none.
  auto valueOf = [&](const std::string& key, uint8_t code) {
    int32_t value = 0;
    for (const MainRow& row : rows)
      if (KeyText(row.key) == key && row.ValueFor(code) != 0) value = row.ValueFor(code);
    return value;
  };
  const std::string tail = Cp("Я");  // no three-letter key ends in a two-letter key plus Я here
  // Tries codes 0–19 one by one, then 20, 67, 114, 161, 208 and 255.
  for (int code = 0; code <= 255; code += (code < 20 ? 1 : 47)) {
    for (const std::string& key : threeLetterKeys) {
      const int32_t own = valueOf(key, uint8_t(code));
      // Falls back to the first two letters only when the three-letter key gives 0 for this code.
      const int32_t expected = own != 0 ? own : valueOf(key.substr(0, 2), uint8_t(code));
      EXPECT_EQ(MainRecognize(key.c_str(), 0, uint8_t(code)), expected) << Utf8(key) << " kind " << code;
    }
    for (const std::string& key : twoLetterKeys) {
      // The two-letter key plus Я is a three-byte text whose first two bytes are the key. It is
      // skipped when that text is itself a three-letter key.
      const std::string series = key + tail;
      if (threeLetterKeys.count(series)) continue;
      EXPECT_EQ(MainRecognize(series.c_str(), 0, uint8_t(code)), valueOf(key, uint8_t(code)))
          << Utf8(series) << " kind " << code;
    }
  }
}

}  // namespace
