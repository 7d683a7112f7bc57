// How a page body becomes the stored page.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1251.h"
#include "PageText.h"
#include "ReferencePageText.h"
#include "platform/Text1251.h"

namespace {

using namespace std::string_literals;

// One table row: what names the case, body is the received bytes, page is the expected stored
// bytes.
struct Case {
  const char* what;
  std::string body;
  std::string page;
};

// gtest calls PrintTo to show a parameter, so failures name the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class RegionPageTextTest : public testing::TestWithParam<Case> {};

TEST_P(RegionPageTextTest, StoresThePage) {
  EXPECT_EQ(RegionPageText(GetParam().body), GetParam().page) << GetParam().what;
}

// Together the rows pin down the rules. A body ends at its first 00 byte, plain or overlong. A
// fault anywhere, even after that 00, empties the whole page. Four-byte sequences count as faults.
// Lead bytes are read by their bits rather than rejected. A character outside the code page
// becomes a look-alike or '?'.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RegionPageTextTest,
    testing::Values(
        Case{"ASCII stays", "<a href=\"x\">AB</a>", "<a href=\"x\">AB</a>"},
        Case{"Russian text", "Ёлка ёж АБВ яюэ, 123", std::string(W1251_SV("Ёлка ёж АБВ яюэ, 123"))},
        Case{"CR LF, bare LF, bare CR", "a\r\nb\nc\rd\r\n", "a\r\nb\nc\rd\r\n"},
        Case{"byte-order mark stays as its replacement", "\xEF\xBB\xBFok", "?ok"},
        Case{"two-byte sequence cut off at the end", "ab\xD0", ""},
        Case{"three-byte sequence cut off at the end", "ab\xE2\x84", ""},
        Case{"further byte below 80", "ab\xD0" "Ac", ""},
        Case{"further byte above BF", "\xD0\xD0\x90", ""},
        Case{"a page in Windows-1251", std::string(W1251_SV("Серия")), ""},
        Case{"four-byte sequence", "a\xF0\x9F\x98\x80" "b", ""},
        Case{"four-byte sequence followed by further bytes", "a\xF0\x9F\x98\x80\x80\x80", ""},
        Case{"four-byte sequence at the end", "a\xF0\x9F\x98\x80", ""},
        Case{"empty body", "", ""},
        Case{"cut at the first byte 00", "ab\0cd\0e"s, "ab"},
        Case{"byte 00 first", "\0abc"s, ""},
        Case{"two-byte lead 80..9F keeps its low five bits", "\x90\xB0", std::string(W1251_SV("а"))},
        Case{"three-byte lead A0..BF keeps its low four bits", "\xA0\x81\x81", "A"},
        Case{"overlong forms decode by the bits", "\xC0\xA0|\xE0\x81\x81", " |A"},
        Case{"lead F0 with two further bytes is a three-byte sequence", "\xF0\x81\x81" "z", "Az"},
        Case{"accented Latin letter becomes its base letter", "caf\xC3\xA9", "cafe"},
        Case{"full-width letter becomes the plain one", "\xEF\xBC\xA1", "A"},
        Case{"signs of the code page stay", "\xE2\x82\xAC\xE2\x84\xA2\xE2\x80\x94\xC2\xAB", "\x88\x99\x97\xAB"},
        Case{"a character without look-alike is ?", "\xE2\x9C\x93|\xE4\xB8\xAD", "?|?"},
        Case{"U+0098 is byte 98", "\xC2\x98", "\x98"},
        Case{"U+FFFF is ?", "\xFF\xBF\xBF", "?"},
        Case{"a surrogate on its own is ?", "x\xED\xA0\x80", "x?"},
        Case{"three-byte sequence cut off after two bytes", "x\xE0\x80", ""},
        Case{"byte 00 inside a long ASCII run", "0123456789abcdef\0ghijklmnopqrstuvwxyz"s, "0123456789abcdef"},
        Case{"overlong 00 cuts as well", "ab\xC0\x80" "cd", "ab"},
        Case{"three-byte overlong 00 cuts as well", "ab\xE0\x80\x80" "cd", "ab"},
        Case{"a fault after the byte 00 still empties the page", "ab\0cd\xD0"s, ""},
        Case{"a four-byte sequence after the byte 00 still empties the page", "ab\0cdefghijk\xF0\x9F\x98\x80"s, ""},
        Case{"Russian after a long ASCII run", "<a href=\"img/1.jpg\">\xD0\x90\xD0\x92</a>", "<a href=\"img/1.jpg\">\xC0\xC2</a>"}));

// The reference decoder keeps 16-bit units as they are: a byte-order mark, U+FFFF and a lone
// surrogate pass through, while a cut-off sequence gives an empty result.
TEST(ReferenceDecodeTest, DecodesToSixteenBitCharacters) {
  using reference::DecodePageUtf8;
  EXPECT_EQ(DecodePageUtf8("\xEF\xBB\xBF" "A\xD0\x81"), u"\uFEFFA\u0401");
  EXPECT_EQ(DecodePageUtf8("\xFF\xBF\xBF"), u"\uFFFF");
  EXPECT_EQ(DecodePageUtf8("x\xED\xA0\x80"), u"x\xD800");
  EXPECT_TRUE(DecodePageUtf8("x\xE0\x80").empty());
}

// Round trip over all 256 bytes: the code page character of each byte maps back to that byte.
TEST(PageByteOfTest, EveryCharacterOfTheCodePageKeepsItsByte) {
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(static_cast<unsigned char>(PageByteOf(Cp1251CharOf(static_cast<unsigned char>(byte)))), byte) << byte;
}

TEST(PageByteOfTest, OtherCharactersBecomeALookAlikeOrQuestionMark) {
  EXPECT_EQ(PageByteOf(u'\u00E9'), 'e');
  EXPECT_EQ(PageByteOf(u'\u0450'), W1251_SV("е")[0]);  // е with grave
  EXPECT_EQ(PageByteOf(u'\u00BD'), '?');              // ½ is three characters apart
  EXPECT_EQ(PageByteOf(u'\uFEFF'), '?');
  EXPECT_EQ(PageByteOf(u'\xD800'), '?');
}

// A code point in UTF-8's bit layout, surrogates and all; four bytes beyond FFFF.
std::string Encode(char32_t cp) {
  std::string bytes;
  const auto put = [&](unsigned value) { bytes.push_back(static_cast<char>(value)); };
  // Example: 0x410 is below 0x800, giving 0xC0|(0x410>>6) = 0xD0 and 0x80|(0x410&0x3F) = 0x90.
  // 0x10000 gives F0 90 80 80. Nothing is refused, so surrogates encode as three bytes.
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
  return bytes;
}

// Bodies that look like UTF-8 pages, with faults mixed in at a rate of their own.
class BodyMaker {
 public:
  // A fixed seed gives the same bodies on every run, so a failure reproduces.
  explicit BodyMaker(unsigned seed) : rng_(seed) {}

  std::string Make() {
    // Half the bodies use rate 0; the rest use 0.02 × 0..4, that is 0 to 0.08.
    const double faultRate = Pick(1) == 0 ? 0.0 : 0.02 * double(Pick(4));
    std::string body;
    // 0 to 60 pieces, so empty bodies occur too.
    const int pieces = Pick(60);
    for (int i = 0; i < pieces; ++i) body += std::bernoulli_distribution(faultRate)(rng_) ? Fault() : Piece();
    return body;
  }

 private:
  // Inclusive at both ends: Pick(1) is 0 or 1.
  int Pick(int most) { return std::uniform_int_distribution<int>(0, most)(rng_); }
  unsigned Further() { return 0x80u + unsigned(Pick(0x3F)); }
  // Maps 0..BF onto every byte except 80..BF: 0..7F stay, 80..BF move up by 40 (0x90 becomes
  // 0xD0), so the result is never a further byte.
  unsigned NotFurther() {
    const int byte = Pick(0xBF);
    return byte < 0x80 ? unsigned(byte) : unsigned(byte) + 0x40;
  }
  std::string Bytes(std::initializer_list<unsigned> values) {
    std::string bytes;
    for (const unsigned value : values) bytes.push_back(static_cast<char>(value));
    return bytes;
  }

  // Pieces that keep the body well formed by the page's rules.
  std::string Piece() {
    switch (Pick(9)) {
      case 0: case 1: {  // ASCII, long runs to cross the eight-byte steps
        std::string run;
        // One character in five comes from 01..7F, control bytes included; the rest come from
        // printable 20..7E.
        for (int n = Pick(40); n > 0; --n) run.push_back(static_cast<char>(Pick(4) == 0 ? 1 + Pick(0x7E) : 0x20 + Pick(0x5E)));
        return run;
      }
      case 2: {  // Russian letters
        std::string word;
        // Code points U+0410..U+044F, with U+0401 about once in 21.
        for (int n = 1 + Pick(8); n > 0; --n) word += Encode(Pick(20) == 0 ? 0x0401 : 0x0410 + char32_t(Pick(0x3F)));
        return word;
      }
      // A character the code page has, so it must map back to a byte.
      case 3: return Encode(Cp1251CharOf(static_cast<unsigned char>(Pick(0xFF))));
      case 4: return Encode(0x80 + char32_t(Pick(0x77F)));
      case 5: return Encode(0x800 + char32_t(Pick(0xF7FF)));  // surrogates among them
      // A lone 00 byte, which exercises the cut.
      case 6: return std::string(1, '\0');
      case 7: return "\xEF\xBB\xBF";
      case 8:  // overlong forms and leads 80..BF, which the rules read by their bits
        switch (Pick(3)) {
          // A C0 or C1 lead with a further byte, an overlong two-byte form.
          case 0: return Bytes({0xC0u + unsigned(Pick(1)), Further()});
          case 1: return Bytes({0xE0, 0x80u + unsigned(Pick(0x1F)), Further()});
          case 2: return Bytes({0x80u + unsigned(Pick(0x1F)), Further()});
          default: return Bytes({0xA0u + unsigned(Pick(0x1F)), Further(), Further()});
        }
      default:  // leads F0..FF read as three bytes
        // The fourth byte is never a further byte, so an F0..F7 lead is read as three bytes rather
        // than as a four-byte fault.
        return Pick(1) == 0 ? Bytes({0xF0u + unsigned(Pick(7)), Further(), Further(), NotFurther()})
                            : Bytes({0xF8u + unsigned(Pick(7)), Further(), Further()});
    }
  }

  // Pieces that break the rules, unless the next piece happens to mend them.
  std::string Fault() {
    switch (Pick(4)) {
      // U+10000..U+10FFFF, four bytes each, which the rules treat as a fault.
      case 0: return Encode(0x10000 + char32_t(std::uniform_int_distribution<int>(0, 0xFFFFF)(rng_)));
      case 1: return Bytes({0xC0u + unsigned(Pick(0x1F))});                      // cut off
      case 2: return Bytes({0xE0u + unsigned(Pick(0x0F)), Further()});           // cut off
      case 3: return Bytes({0xC0u + unsigned(Pick(0x1F)), NotFurther()});        // bad further byte
      // Any byte; whether it breaks the body depends on its neighbours.
      default: return std::string(1, static_cast<char>(Pick(0xFF)));
    }
  }

  std::mt19937 rng_;
};

// Compares RegionPageText with reference::RegionPageText on 30000 bodies; ASSERT stops at the
// first mismatch and prints that body. It also counts bodies emptied by a fault and non-empty
// pages from bodies holding a 00.
TEST(RegionPageTextDifferentialTest, MatchesThePlainDecoderOnRandomBodies) {
  BodyMaker maker(20180408);
  int empty = 0;
  int cut = 0;
  for (int i = 0; i < 30000; ++i) {
    const std::string body = maker.Make();
    const std::string expected = reference::RegionPageText(body);
    ASSERT_EQ(RegionPageText(body), expected) << testing::PrintToString(body);
    // Empty bodies are left out, since their page is empty by definition.
    empty += expected.empty() && !body.empty();
    cut += !expected.empty() && body.find('\0') != std::string::npos;
  }
  // The bodies reach both the faults and the cut, and mostly neither.
  EXPECT_GT(empty, 3000);
  EXPECT_GT(cut, 3000);
  EXPECT_LT(empty, 20000);
}

// Each code point 0..10FFFF, surrogates and four-byte ones included, between an ASCII prefix and
// tail; the loop stops after ten mismatches, so one systematic difference cannot produce a million
// failures.
TEST(RegionPageTextDifferentialTest, MatchesThePlainDecoderOnEveryCodePoint) {
  int mismatches = 0;
  for (char32_t cp = 0; cp <= 0x10FFFF && mismatches < 10; ++cp) {
    const std::string body = "<" + Encode(cp) + "0123456789";
    const std::string page = RegionPageText(body);
    const std::string expected = reference::RegionPageText(body);
    if (page != expected) {
      ADD_FAILURE() << "U+" << std::hex << unsigned(cp) << ": " << testing::PrintToString(page) << " instead of "
                    << testing::PrintToString(expected);
      ++mismatches;
    }
  }
}

// Every code point 1..FFFF in one body yields one page byte each, 0xFFFF bytes, and the 00 then
// cuts off "after". EXPECT_TRUE on == avoids printing two 64 KiB strings on failure.
TEST(RegionPageTextDifferentialTest, MatchesThePlainDecoderOnTheWholePlaneInOneBody) {
  std::string body;
  for (char32_t cp = 1; cp < 0x10000; ++cp) body += Encode(cp);
  body += std::string(1, '\0') + "after";
  const std::string page = RegionPageText(body);
  EXPECT_EQ(page.size(), 0xFFFFu);
  EXPECT_TRUE(page == reference::RegionPageText(body));
}

}  // namespace
