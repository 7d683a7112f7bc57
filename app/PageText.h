// A region page's body as it is stored: decoded from UTF-8 by the catalogue's
// rules and converted to Windows-1251, one byte per character.
#pragma once

#include <string>
#include <string_view>

// The Windows-1251 byte of a character: its own, else a look-alike (the
// character without its accents or in its compatibility form), else '?'.
char PageByteOf(char16_t ch);

// The page to store: the body decoded and converted, cut at its first
// character 00. A byte below 80 is a character; a byte with bit 20 set begins
// a sequence of three bytes, any other byte above 7F one of two; further bytes
// must lie in 80..BF. A sequence that the end cuts off, a further byte outside
// 80..BF or a four-byte sequence anywhere in the body makes the page empty. A
// byte-order mark is kept as the character FEFF.
std::string RegionPageText(std::string_view body);
