// The state that a kind press sets up for the lookup and the page scans, and
// the press itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct KindRow;

// Series letters of the current lookup, upper-cased Windows-1251.
extern std::string SeriesText;
// Region that issued the current series; 0 when no row gave one.
extern int32_t RegionNumber;
// Code of the kind button that started the lookup (1 to 18, 4 unused).
extern uint8_t PlateKind;

// One press of a kind button, from the series letters to the opened link.
// A failure of the page fetch or of the scan passes to the caller.
void KindPress(const KindRow& row);

// The series letters of a plate text (Windows-1251) at the row's positions;
// a position outside the text adds nothing.
std::string GatherSeriesLetters(std::string_view plateText, const KindRow& row);

// Hands a result text that begins with "http" to the desktop's browser when it
// is a well-formed http or https address; anything else is left alone.
void OpenResultLink(std::string_view resultText);
