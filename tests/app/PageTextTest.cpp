// How a page body becomes the stored page.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Cp1251.h"
#include "PageText.h"
#include "platform/Text1251.h"

namespace {

using namespace std::string_literals;

struct Case {
  const char* what;
  std::string body;
  std::string page;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class RegionPageTextTest : public testing::TestWithParam<Case> {};

TEST_P(RegionPageTextTest, StoresThePage) {
  EXPECT_EQ(RegionPageText(GetParam().body), GetParam().page) << GetParam().what;
}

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
        Case{"U+0098 is byte 98", "\xC2\x98", "\x98"}));

TEST(DecodePageUtf8Test, DecodesToSixteenBitCharacters) {
  EXPECT_EQ(DecodePageUtf8("\xEF\xBB\xBF" "A\xD0\x81"), u"\uFEFFA\u0401");
  EXPECT_EQ(DecodePageUtf8("\xFF\xBF\xBF"), u"\uFFFF");
  EXPECT_EQ(DecodePageUtf8("x\xED\xA0\x80"), u"x\xD800");
  EXPECT_TRUE(DecodePageUtf8("x\xE0\x80").empty());
}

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

}  // namespace
