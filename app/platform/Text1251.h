// Windows-1251 text at the widgets: the core keeps std::string of Windows-1251
// bytes, the widgets show QString.
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The Windows-1251 byte of a character, or -1 when the code page lacks it.
// Byte 98, which the code page leaves unassigned, stands for U+0098.
int Cp1251ByteOf(char32_t ch);

// The character of a Windows-1251 byte.
char16_t Cp1251CharOf(unsigned char byte);

QString FromCp1251(std::string_view text);

// A character the code page lacks becomes '?'.
std::string ToCp1251(const QString& text);
