// Series tables as readable data and the compile-time builder that turns them
// into flat arrays of Windows-1251 rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "Cp1251.h"

namespace series {

// --- The readable source form of a table -----------------------------------

// Every key of one region, as UTF-8 text with keys separated by blanks.
struct RegionLine {
  int32_t region;
  std::string_view keys;
};

// An earlier result row of a key that stands in several rows.
struct EarlierRow {
  std::string_view key;
  int32_t region;
};

// A key whose rows name the regions that shared the series.
struct NamesRow {
  std::string_view key;
  const char* names;  // Windows-1251, written with W1251()
};

// A MainRecognize row that applies to some plate kinds only.
struct KindValue {
  uint8_t kind;
  int32_t region;
};
struct KindRow {
  std::string_view key;
  std::array<KindValue, 5> values;
  int32_t everyOtherKind = 0;  // 0: the row does not apply to other kinds
};

// Rows in table order: earlier rows, one row per key of each region line, names rows.
struct TableSource {
  std::span<const EarlierRow> earlier;
  std::span<const RegionLine> regions;
  std::span<const NamesRow> names = {};
};

// --- The built form --------------------------------------------------------

struct Key {
  std::array<char, 3> bytes{};
  uint8_t length = 0;

  constexpr bool Equals(std::string_view text) const {
    if (text.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i)
      if (bytes[i] != text[i]) return false;
    return true;
  }
};

struct Row {
  Key key;
  int32_t region = 0;           // 0 in a names row
  const char* names = nullptr;  // set in a names row only
};

constexpr Key MakeKey(std::string_view utf8) {
  Key key;
  std::size_t i = 0;
  while (i < utf8.size()) {
    if (key.length == key.bytes.size()) throw "key longer than three letters";
    const int byte = cp1251::FromUnicode(cp1251::NextLiteralCodePoint(utf8, i));
    if (byte < 0) throw "key letter outside Windows-1251";
    key.bytes[key.length++] = static_cast<char>(byte);
  }
  if (key.length < 2) throw "key shorter than two letters";
  return key;
}

// Calls visit(keyText) for each blank-separated key of a region line.
template <typename Visit>
constexpr void ForEachKey(std::string_view keys, Visit visit) {
  std::size_t pos = 0;
  while (pos < keys.size()) {
    if (keys[pos] == ' ') {
      ++pos;
      continue;
    }
    std::size_t end = keys.find(' ', pos);
    if (end == std::string_view::npos) end = keys.size();
    visit(keys.substr(pos, end - pos));
    pos = end;
  }
}

consteval std::size_t CountRows(const TableSource& source) {
  std::size_t count = source.earlier.size() + source.names.size();
  for (const RegionLine& line : source.regions) ForEachKey(line.keys, [&](std::string_view) { ++count; });
  return count;
}

template <std::size_t N>
consteval std::array<Row, N> BuildRows(const TableSource& source) {
  std::array<Row, N> rows{};
  std::size_t n = 0;
  for (const EarlierRow& row : source.earlier) rows[n++] = Row{MakeKey(row.key), row.region, nullptr};
  for (const RegionLine& line : source.regions)
    ForEachKey(line.keys, [&](std::string_view key) { rows[n++] = Row{MakeKey(key), line.region, nullptr}; });
  for (const NamesRow& row : source.names) rows[n++] = Row{MakeKey(row.key), 0, row.names};
  if (n != N) throw "row count mismatch";
  return rows;
}

// A built MainRecognize row: a value for every kind, for some kinds, or both.
struct MainRow {
  Key key;
  int32_t everyKind = 0;  // 0: applies only to the kinds listed
  std::array<KindValue, 5> kinds{};

  // The row's value for a plate kind, or 0 when the row does not apply to it.
  constexpr int32_t ValueFor(uint8_t plateKind) const {
    for (const KindValue& pair : kinds)
      if (pair.region != 0 && pair.kind == plateKind) return pair.region;
    return everyKind;
  }
};

struct MainSource {
  std::span<const EarlierRow> earlier;
  std::span<const RegionLine> regions;
  std::span<const KindRow> kindRows;
};

consteval std::size_t CountMainRows(const MainSource& source) {
  std::size_t count = source.earlier.size() + source.kindRows.size();
  for (const RegionLine& line : source.regions) ForEachKey(line.keys, [&](std::string_view) { ++count; });
  return count;
}

template <std::size_t N>
consteval std::array<MainRow, N> BuildMainRows(const MainSource& source) {
  std::array<MainRow, N> rows{};
  std::size_t n = 0;
  for (const EarlierRow& row : source.earlier) rows[n++] = MainRow{MakeKey(row.key), row.region, {}};
  for (const RegionLine& line : source.regions)
    ForEachKey(line.keys, [&](std::string_view key) { rows[n++] = MainRow{MakeKey(key), line.region, {}}; });
  for (const KindRow& row : source.kindRows) rows[n++] = MainRow{MakeKey(row.key), row.everyOtherKind, row.values};
  if (n != N) throw "row count mismatch";
  return rows;
}

}  // namespace series

#define SERIES_MAIN_ROWS(source) (::series::BuildMainRows<::series::CountMainRows(source)>(source))

// Builds the flat row array of a table source: SERIES_ROWS(kYellowSource).
#define SERIES_ROWS(source) (::series::BuildRows<::series::CountRows(source)>(source))
