// Test texts: readable UTF-8 turned into Windows-1251 bytes, and back for messages.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Cp1251.h"

namespace testtext {

// UTF-8 text as Windows-1251 bytes; a character outside the code page is a test error.
inline std::string Cp(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const int byte = cp1251::FromUnicode(cp1251::NextLiteralCodePoint(utf8, i));
    if (byte < 0) throw std::invalid_argument("test text outside Windows-1251");
    out += static_cast<char>(byte);
  }
  return out;
}

// Windows-1251 bytes as UTF-8.
inline std::string Utf8(std::string_view bytes) {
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

}  // namespace testtext
