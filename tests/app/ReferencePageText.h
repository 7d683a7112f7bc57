// The stored page computed the plain way, to check the page decoder against: decode the
// body into 16-bit characters, convert each with PageByteOf, cut at character 0.
#pragma once

#include <string>
#include <string_view>

#include "PageText.h"

namespace reference {

inline bool IsFurtherByte(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// A byte below 80 is a character; a byte with bit 20 set begins three bytes, any other
// byte above 7F two; further bytes lie in 80..BF. A sequence the end cuts off, a further
// byte outside 80..BF or a four-byte sequence (11110xxx and three further bytes) makes the
// whole text empty.
inline std::u16string DecodePageUtf8(std::string_view body) {
  std::u16string text;
  std::size_t i = 0;
  while (i < body.size()) {
    const auto lead = static_cast<unsigned char>(body[i]);
    if (lead < 0x80) {
      text.push_back(char16_t(lead));
      ++i;
      continue;
    }
    if ((lead & 0xF8) == 0xF0 && body.size() - i >= 4 && IsFurtherByte(static_cast<unsigned char>(body[i + 1])) &&
        IsFurtherByte(static_cast<unsigned char>(body[i + 2])) && IsFurtherByte(static_cast<unsigned char>(body[i + 3])))
      return {};
    const std::size_t length = (lead & 0x20) != 0 ? 3 : 2;
    if (body.size() - i < length) return {};
    char16_t ch = length == 3 ? char16_t(lead & 0x0F) : char16_t(lead & 0x1F);
    for (std::size_t k = 1; k < length; ++k) {
      const auto further = static_cast<unsigned char>(body[i + k]);
      if (!IsFurtherByte(further)) return {};
      ch = char16_t((ch << 6) | (further & 0x3F));
    }
    text.push_back(ch);
    i += length;
  }
  return text;
}

inline std::string RegionPageText(std::string_view body) {
  std::string page;
  for (const char16_t ch : DecodePageUtf8(body)) {
    if (ch == 0) break;
    page.push_back(PageByteOf(ch));
  }
  return page;
}

}  // namespace reference
