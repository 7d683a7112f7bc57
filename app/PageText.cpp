#include "PageText.h"

#include <QChar>
#include <QString>

#include "platform/Text1251.h"

namespace {

bool IsFurtherByte(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

// A lead byte of a four-byte sequence (11110xxx) followed by its three further bytes.
bool StartsFourByteSequence(std::string_view body, std::size_t at) {
  if ((static_cast<unsigned char>(body[at]) & 0xF8) != 0xF0 || body.size() - at < 4) return false;
  for (std::size_t i = 1; i < 4; ++i)
    if (!IsFurtherByte(static_cast<unsigned char>(body[at + i]))) return false;
  return true;
}

char LookAlikeOf(char16_t ch) {
  const QString decomposed = QString(QChar(ch)).normalized(QString::NormalizationForm_KD);
  QString base;
  for (const QChar part : decomposed)
    if (part.category() != QChar::Mark_NonSpacing && part.category() != QChar::Mark_SpacingCombining &&
        part.category() != QChar::Mark_Enclosing)
      base.append(part);
  if (base.size() != 1 || base[0].unicode() == ch) return '?';
  const int byte = Cp1251ByteOf(base[0].unicode());
  return byte < 0 ? '?' : static_cast<char>(byte);
}

}  // namespace

std::u16string DecodePageUtf8(std::string_view body) {
  std::u16string text;
  text.reserve(body.size());
  std::size_t i = 0;
  while (i < body.size()) {
    const auto lead = static_cast<unsigned char>(body[i]);
    if (lead < 0x80) {
      text.push_back(char16_t(lead));
      ++i;
      continue;
    }
    if (StartsFourByteSequence(body, i)) return {};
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

char PageByteOf(char16_t ch) {
  const int byte = Cp1251ByteOf(ch);
  return byte >= 0 ? static_cast<char>(byte) : LookAlikeOf(ch);
}

std::string RegionPageText(std::string_view body) {
  std::string page;
  for (const char16_t ch : DecodePageUtf8(body)) {
    if (ch == 0) break;
    page.push_back(PageByteOf(ch));
  }
  return page;
}
