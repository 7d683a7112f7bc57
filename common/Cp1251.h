// Windows-1251 code page: byte <-> Unicode, usable at compile time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cp1251 {

// Unicode code point of each byte 80..FF; 0 marks the one unassigned byte (98).
inline constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

constexpr char32_t ToUnicode(unsigned char byte) {
  return byte < 0x80 ? char32_t(byte) : char32_t(kHighHalf[byte - 0x80]);
}

// The byte for a code point, or -1 when the code page has none.
constexpr int FromUnicode(char32_t cp) {
  if (cp < 0x80) return int(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return 0xC0 + int(cp - 0x0410);  // А..я
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] != 0 && char32_t(kHighHalf[i]) == cp) return 0x80 + i;
  return -1;
}

// Decodes one well-formed UTF-8 sequence of a source literal at s[i]; advances i.
constexpr char32_t NextLiteralCodePoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  int extra = b0 < 0x80 ? 0 : b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : 3;
  char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1F) : extra == 2 ? (b0 & 0x0F) : (b0 & 0x07);
  ++i;
  for (; extra > 0; --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

// Number of Windows-1251 bytes a UTF-8 source literal turns into.
constexpr std::size_t LiteralLength(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n) NextLiteralCodePoint(utf8, i);
  return n;
}

// Converts a UTF-8 source literal; a character the code page lacks stops compilation.
template <std::size_t N>
consteval std::array<char, N + 1> ConvertLiteral(std::string_view utf8) {
  std::array<char, N + 1> out{};
  std::size_t i = 0;
  for (std::size_t n = 0; n < N; ++n) {
    const int byte = FromUnicode(NextLiteralCodePoint(utf8, i));
    if (byte < 0) throw "character outside Windows-1251";
    out[n] = static_cast<char>(byte);
  }
  return out;
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8Literal S>
inline constexpr auto kLiteral = ConvertLiteral<LiteralLength(S.view())>(S.view());

}  // namespace cp1251

// A zero-terminated Windows-1251 constant written as a UTF-8 literal: W1251("Орёл").
#define W1251(utf8) (::cp1251::kLiteral<::cp1251::Utf8Literal(utf8)>.data())
// The same as a std::string_view (without the zero byte).
#define W1251_SV(utf8)   (std::string_view(::cp1251::kLiteral<::cp1251::Utf8Literal(utf8)>.data(),                     ::cp1251::kLiteral<::cp1251::Utf8Literal(utf8)>.size() - 1))
