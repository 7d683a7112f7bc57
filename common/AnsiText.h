// Locale-aware casing and text-to-integer conversion of Windows-1251 text.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Cp1251.h"

namespace ansi_detail {

constexpr char32_t UpperCodePoint(char32_t cp) {
  if (cp >= U'a' && cp <= U'z') return cp - 0x20;
  if (cp >= 0x0430 && cp <= 0x044F) return cp - 0x20;  // а..я
  if (cp >= 0x0450 && cp <= 0x045F) return cp - 0x50;  // ѐ..џ, ё among them
  if (cp == 0x0491) return 0x0490;                     // ґ
  return cp;
}

constexpr char32_t LowerCodePoint(char32_t cp) {
  if (cp >= U'A' && cp <= U'Z') return cp + 0x20;
  if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;
  if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;
  if (cp == 0x0490) return 0x0491;
  return cp;
}

// Byte -> byte, keeping a byte whose other case the code page lacks.
template <char32_t (*Map)(char32_t)>
constexpr std::array<unsigned char, 256> CaseTable() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char32_t cp = cp1251::ToUnicode(static_cast<unsigned char>(b));
    const int mapped = (b == 0x98) ? -1 : cp1251::FromUnicode(Map(cp));
    table[b] = static_cast<unsigned char>(mapped < 0 ? b : mapped);
  }
  return table;
}

inline constexpr auto kUpper = CaseTable<UpperCodePoint>();
inline constexpr auto kLower = CaseTable<LowerCodePoint>();

}  // namespace ansi_detail

inline std::string AnsiUpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(ansi_detail::kUpper[static_cast<unsigned char>(c)]);
  return out;
}

inline std::string AnsiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(ansi_detail::kLower[static_cast<unsigned char>(c)]);
  return out;
}

// The failure of a text-to-integer conversion; what() is Windows-1251 text.
class EConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The platform's text-to-integer conversion: leading blanks, an optional sign, then decimal
// digits or hexadecimal digits after "$", "x", "X", "0x" or "0X", and nothing after them.
// A decimal number must fit a signed 32-bit value; a hexadecimal one is a 32-bit pattern (up
// to eight significant digits), so "$FFFFFFFF" is -1. Anything else raises EConvertError.
inline std::int32_t StrToInt(std::string_view text) {
  const auto fail = [&]() -> EConvertError {
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
  };
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  const std::string_view rest = text.substr(i);
  bool hex = true;
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) i += 1;
  else if (rest.starts_with("0x") || rest.starts_with("0X")) i += 2;
  else hex = false;
  if (i == text.size()) throw fail();

  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else throw fail();
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) throw fail();
  }

  std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}
