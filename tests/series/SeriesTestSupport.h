// Helpers for calling the library with readable UTF-8 series texts.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Cp1251.h"
#include "Series.h"

namespace series_test {

// UTF-8 test text to Windows-1251 bytes (run-time twin of W1251).
inline std::string Cp(const std::string& utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int byte = cp1251::FromUnicode(cp1251::NextLiteralCodePoint(utf8, i));
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

// Windows-1251 bytes back to UTF-8, for readable failure messages and comparisons.
inline std::string Utf8(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    const char32_t cp = cp1251::ToUnicode(b);
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// The recorded names as UTF-8, or nullopt when the library hands out none.
inline std::optional<std::string> Names() {
  std::unique_ptr<char, decltype(&std::free)> copy(GetDoubleRegionNames(), &std::free);
  if (!copy) return std::nullopt;
  return Utf8(copy.get());
}

using TwoLetterLookup = int32_t (*)(const char*, int32_t);

}  // namespace series_test
