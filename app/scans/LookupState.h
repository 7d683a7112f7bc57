// Outcome of the last scan and the last captured link, shared by all scans.
#pragma once

#include <cstdint>
#include <string>

inline constexpr std::uint8_t lsNotOnSite = 0;  // the site does not list the series
inline constexpr std::uint8_t lsFound = 1;      // the series was met on the page
inline constexpr std::uint8_t lsNoPhoto = 2;    // listed without a photograph

extern std::uint8_t LookupState;
// Windows-1251; empty at start, refilled only by a link capture, kept for the run.
extern std::string FoundLink;
