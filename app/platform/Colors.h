// Colours as the window's parts keep them: 0x00BBGGRR, or a system colour.
#pragma once

#include <cstdint>

using TColor = uint32_t;

constexpr TColor RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
  return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}

// A system colour has its top byte set; its low byte names the system colour.
inline constexpr TColor kSystemColorFlag = 0xFF000000;

inline constexpr TColor clBlack = RgbColor(0, 0, 0);
inline constexpr TColor clWhite = RgbColor(255, 255, 255);
inline constexpr TColor clGreen = RgbColor(0, 128, 0);
inline constexpr TColor clRed = RgbColor(255, 0, 0);
inline constexpr TColor clBlue = RgbColor(0, 0, 255);
// The face colour of buttons: the palette's button colour.
inline constexpr TColor clBtnFace = kSystemColorFlag | 0x0F;
// The text colour of windows: the palette's window text colour.
inline constexpr TColor clWindowText = kSystemColorFlag | 0x08;

constexpr bool IsSystemColor(TColor color) { return (color & kSystemColorFlag) == kSystemColorFlag; }
constexpr uint8_t RedOf(TColor color) { return uint8_t(color & 0xFF); }
constexpr uint8_t GreenOf(TColor color) { return uint8_t((color >> 8) & 0xFF); }
constexpr uint8_t BlueOf(TColor color) { return uint8_t((color >> 16) & 0xFF); }
