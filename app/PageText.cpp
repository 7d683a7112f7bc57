#include "PageText.h"

#include <QChar>
#include <QString>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

#include "Cp1251.h"
#include "platform/Text1251.h"

namespace {

// The code page's own byte of a character, -1 where it has none; byte 98,
// which the code page leaves unassigned, stands for U+0098.
constexpr int16_t OwnByteOf(char32_t ch) { return ch == 0x98 ? int16_t(0x98) : int16_t(cp1251::FromUnicode(ch)); }

template <char32_t kFirst, std::size_t kCount>
constexpr std::array<int16_t, kCount> OwnBytes() {
  std::array<int16_t, kCount> bytes{};
  for (std::size_t i = 0; i < kCount; ++i) bytes[i] = OwnByteOf(kFirst + char32_t(i));
  return bytes;
}

// Characters of two-byte sequences, and below 80 for overlong forms.
constexpr auto kBelow800 = OwnBytes<0, 0x800>();
// Dashes, quotes, the euro, numero and trade mark signs of the code page.
constexpr char32_t kSignsFirst = 0x2000;
constexpr auto kSigns = OwnBytes<kSignsFirst, 0x200>();

constexpr bool TablesHoldTheCodePage() {
  for (const char16_t ch : cp1251::kHighHalf)
    if (ch != 0 && ch >= 0x800 && (ch < kSignsFirst || ch - kSignsFirst >= kSigns.size())) return false;
  return true;
}
static_assert(TablesHoldTheCodePage());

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

// PageByteOf of a character the tables lack, worked out once per run: each
// entry is 0 before and 0x100 | byte after.
char OtherByteOf(char16_t ch) {
  static std::array<std::atomic<uint16_t>, 0x10000> known{};
  uint16_t entry = known[ch].load(std::memory_order_relaxed);
  if (entry == 0) {
    entry = uint16_t(0x100 | static_cast<unsigned char>(PageByteOf(ch)));
    known[ch].store(entry, std::memory_order_relaxed);
  }
  return static_cast<char>(entry & 0xFF);
}

// Writes the byte of a character other than 00.
void Put(char32_t ch, char*& out) {
  const int16_t byte = ch < kBelow800.size()                 ? kBelow800[ch]
                       : ch - kSignsFirst < kSigns.size() ? kSigns[ch - kSignsFirst]
                                                           : int16_t(-1);
  *out++ = byte >= 0 ? static_cast<char>(byte) : OtherByteOf(char16_t(ch));
}

bool IsFurtherByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Eight bytes with the first in the lowest place.
uint64_t LoadEight(const unsigned char* at) {
  uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, at, sizeof word);
  } else {
    for (int i = 7; i >= 0; --i) word = (word << 8) | at[i];
  }
  return word;
}

constexpr uint64_t kLowBits = 0x0101010101010101;
constexpr uint64_t kHighBits = 0x8080808080808080;

enum class Walk { kEnd, kZero, kMalformed };

// Walks the bytes from `in`. Writing, it puts each character's byte at `out`
// and stops after character 00; otherwise it only checks the sequences.
template <bool kWrite>
Walk WalkBody(const unsigned char*& in, const unsigned char* const end, char*& out) {
  while (in < end) {
    const unsigned lead = *in;
    if (lead < 0x80) {
      if (end - in >= 8) {
        // A run of characters 01..7F (00..7F when only checking), eight at a time;
        // the output never runs ahead of the input, so eight bytes fit.
        const uint64_t word = LoadEight(in);
        uint64_t stops = word & kHighBits;
        if constexpr (kWrite) {
          stops |= (word - kLowBits) & kHighBits;  // exact up to the first byte 00
          std::memcpy(out, in, 8);
        }
        const int run = stops == 0 ? 8 : std::countr_zero(stops) / 8;
        if (run > 0) {
          in += run;
          if constexpr (kWrite) out += run;
          continue;
        }
      }
      ++in;
      if constexpr (kWrite) {
        if (lead == 0) return Walk::kZero;
        *out++ = static_cast<char>(lead);
      }
      continue;
    }
    if ((lead & 0x20) == 0) {
      if (end - in < 2 || !IsFurtherByte(in[1])) return Walk::kMalformed;
      if constexpr (kWrite) {
        const char32_t ch = ((lead & 0x1Fu) << 6) | (in[1] & 0x3Fu);
        if (ch == 0) {
          in += 2;
          return Walk::kZero;
        }
        Put(ch, out);
      }
      in += 2;
      continue;
    }
    if ((lead & 0xF8) == 0xF0 && end - in >= 4 && IsFurtherByte(in[1]) && IsFurtherByte(in[2]) &&
        IsFurtherByte(in[3]))
      return Walk::kMalformed;  // a character beyond FFFF
    if (end - in < 3 || !IsFurtherByte(in[1]) || !IsFurtherByte(in[2])) return Walk::kMalformed;
    if constexpr (kWrite) {
      const char32_t ch = ((lead & 0x0F) << 12) | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu);
      if (ch == 0) {
        in += 3;
        return Walk::kZero;
      }
      Put(ch, out);
    }
    in += 3;
  }
  return Walk::kEnd;
}

}  // namespace

char PageByteOf(char16_t ch) {
  const int byte = Cp1251ByteOf(ch);
  return byte >= 0 ? static_cast<char>(byte) : LookAlikeOf(ch);
}

std::string RegionPageText(std::string_view body) {
  std::string page(body.size(), '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(body.data());
  const auto* const end = in + body.size();
  char* out = page.data();
  Walk walk = WalkBody<true>(in, end, out);
  // Past the cut the rest must still be well formed, or the page is empty.
  if (walk == Walk::kZero) {
    char* unused = nullptr;
    walk = WalkBody<false>(in, end, unused);
  }
  if (walk == Walk::kMalformed) return {};
  page.resize(std::size_t(out - page.data()));
  return page;
}
