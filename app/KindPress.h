// The state that a kind press sets up for the lookup and the page scans.
#pragma once

#include <cstdint>
#include <string>

// Series letters of the current lookup, upper-cased Windows-1251.
extern std::string SeriesText;
// Region that issued the current series; 0 when no row gave one.
extern int32_t RegionNumber;
// Code of the kind button that started the lookup (1 to 18, 4 unused).
extern uint8_t PlateKind;
