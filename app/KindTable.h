// The seventeen kind buttons: which letters of the plate text make the series,
// which lookup of Series gives the region, which scan reads the page.
#pragma once

#include <QPushButton>

#include <array>
#include <cstdint>
#include <span>

#include "Unit1.h"

// A 1-based character position of the plate text, or one counted back from
// its end (0 the last character, 1 the one before, ...).
struct LetterPosition {
  int16_t index;
  bool fromEnd;
};
constexpr LetterPosition Char(int16_t position) { return {position, false}; }
constexpr LetterPosition Last(int16_t back) { return {back, true}; }

enum class RegionStep : uint8_t {
  ByNumber,     // the region's name
  SharedNames,  // the region's name, or the shared-series names when no region
};

enum class PlateRecase : uint8_t { Unchanged, LowerCase, UpperCase };

using TwoLetterLookup = int32_t (*)(const char* series, int32_t start);

struct KindRow {
  uint8_t plateKind;
  QPushButton* TForm1::*button;
  void (TForm1::*handler)(QObject*);
  std::array<LetterPosition, 3> letters;
  uint8_t letterCount;
  TwoLetterLookup lookup;  // null: MainRecognize with the plate kind
  RegionStep regionStep;
  void (*scan)();
  TPanel* TForm1::*indicator;  // the panel its scan paints
  PlateRecase recase;

  std::span<const LetterPosition> Letters() const { return {letters.data(), letterCount}; }
};

extern const std::array<KindRow, 17> KindTable;

// The row of a plate kind code; the code must be one of the table's.
const KindRow& KindRowOf(uint8_t plateKind);
