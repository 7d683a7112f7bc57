/*
 * Converts between Windows-1251 bytes and UTF-16. Decoding maps each byte through
 * cp1251::ToUnicode. Encoding looks each character up in a 65536-entry reverse table, which is
 * built once on first use.
 */
#include "platform/Text1251.h"

#include <array>
#include <cstdint>

#include "Cp1251.h"

namespace {

// Byte of every character of the Basic Multilingual Plane, -1 where none.
const std::array<int16_t, 0x10000>& ByteTable() {
  static const auto table = [] {
    std::array<int16_t, 0x10000> bytes;
    bytes.fill(-1);
    // When two bytes give the same character, the higher byte overwrites the lower one.
    for (int byte = 0; byte < 0x100; ++byte) bytes[Cp1251CharOf(static_cast<unsigned char>(byte))] = int16_t(byte);
    return bytes;
  }();
  return table;
}

}  // namespace

char16_t Cp1251CharOf(unsigned char byte) {
  const char32_t ch = cp1251::ToUnicode(byte);
  // A byte of 0x80 or above that ToUnicode maps to 0 stands for the character with its own code,
  // so 0x98 gives U+0098.
  return byte >= 0x80 && ch == 0 ? char16_t(byte) : char16_t(ch);
}

int Cp1251ByteOf(char32_t ch) {
  // Characters beyond U+FFFF have no byte.
  return ch < 0x10000 ? ByteTable()[ch] : -1;
}

QString FromCp1251(std::string_view text) {
  // The string is sized once, one QChar per byte, and every position is then written.
  QString result(qsizetype(text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (const char byte : text) *out++ = QChar(Cp1251CharOf(static_cast<unsigned char>(byte)));
  return result;
}

std::string ToCp1251(const QString& text) {
  std::string result;
  result.reserve(std::size_t(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    // A character beyond U+FFFF is one character, written as a surrogate pair.
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      // One '?' is written for the whole pair. A lone surrogate goes through the table like any
      // other unit.
      result.push_back('?');
      ++i;
      continue;
    }
    const int byte = Cp1251ByteOf(ch.unicode());
    result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return result;
}
