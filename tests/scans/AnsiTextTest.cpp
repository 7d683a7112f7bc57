/*
 * Tests the code-page text helpers the scans use: single-byte case conversion, StrToInt's parsing
 * and error text, and PlateNumber. PlateNumber picks characters from a plate and converts them the
 * way StrToInt does, raising the same EConvertError. Literals are written in UTF-8, and Cp turns
 * them into code-page bytes before each call. Accepted and rejected inputs are listed as parameter
 * rows, so a new parsing rule is one more row.
 */
#include "AnsiText.h"

#include <gtest/gtest.h>

#include "ScanTestSupport.h"
#include "scans/PlateNumber.h"

using scantest::Cp;

namespace {

TEST(AnsiCaseTest, RussianLettersAndYo) {
  EXPECT_EQ(AnsiUpperCase(Cp("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")),
            Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"));
  EXPECT_EQ(AnsiLowerCase(Cp("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ")),
            Cp("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
}

TEST(AnsiCaseTest, OtherCyrillicLettersOfTheCodePage) {
  EXPECT_EQ(AnsiUpperCase(Cp("ђѓљњќћџўјґєїіѕ")), Cp("ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"));
  EXPECT_EQ(AnsiLowerCase(Cp("ЂЃЉЊЌЋЏЎЈҐЄЇІЅ")), Cp("ђѓљњќћџўјґєїіѕ"));
}

TEST(AnsiCaseTest, AsciiAndCaselessBytes) {
  EXPECT_EQ(AnsiUpperCase("abc xyz 09 $%"), "ABC XYZ 09 $%");
  EXPECT_EQ(AnsiLowerCase("ABC XYZ 09 $%"), "abc xyz 09 $%");
  // The two-argument constructor keeps the embedded zero byte, which a plain literal would cut
  // off.
  const std::string caseless = Cp("µ№«»—") + std::string("\x98\x00", 2);
  EXPECT_EQ(AnsiUpperCase(caseless), caseless);
  EXPECT_EQ(AnsiLowerCase(caseless), caseless);
}

// Upper, then lower, then upper again must equal a single upper, for all 256 byte values; a byte
// with no other case maps to itself. The streamed b names the failing byte.
TEST(AnsiCaseTest, EveryByteRoundTripsThroughItsOtherCase) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(AnsiUpperCase(AnsiLowerCase(AnsiUpperCase(one))), AnsiUpperCase(one)) << b;
    EXPECT_EQ(AnsiLowerCase(AnsiUpperCase(AnsiLowerCase(one))), AnsiLowerCase(one)) << b;
  }
}

struct IntCase {
  const char* text;
  std::int32_t value;
};

class StrToIntAccepts : public testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, Value) { EXPECT_EQ(StrToInt(GetParam().text), GetParam().value); }

// Hex text is read as a 32-bit pattern, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" negates that to 1.
// Negating INT32_MIN gives INT32_MIN again. Leading zeros never count towards overflow.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToIntAccepts,
    testing::Values(IntCase{"3000", 3000}, IntCase{"0000", 0}, IntCase{"0001", 1}, IntCase{"0", 0},
                    IntCase{"-0", 0}, IntCase{"-12", -12}, IntCase{"+7", 7},
                    // leading blanks, and only blanks, are skipped
                    IntCase{" 123", 123}, IntCase{"   -5", -5}, IntCase{" +$A", 10},
                    // the five hexadecimal prefixes, after an optional sign
                    IntCase{"$1F", 31}, IntCase{"x1f", 31}, IntCase{"X123", 291},
                    IntCase{"0x1f", 31}, IntCase{"0X1F", 31}, IntCase{"-$1F", -31},
                    IntCase{"-x10", -16}, IntCase{"+0Xff", 255}, IntCase{"$0", 0},
                    // decimal: the signed 32-bit range
                    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                    IntCase{"00000000002147483647", 2147483647},
                    // hexadecimal: a 32-bit pattern, negated after a minus sign
                    IntCase{"$FFFFFFFF", -1}, IntCase{"$7FFFFFFF", 2147483647},
                    IntCase{"$80000000", INT32_MIN}, IntCase{"-$80000000", INT32_MIN},
                    IntCase{"-$FFFFFFFF", 1}, IntCase{"x000000000001", 1}));

class StrToIntRejects : public testing::TestWithParam<const char*> {};

// The message quotes the whole input as given, blanks included.
TEST_P(StrToIntRejects, WithThePlatformMessage) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    FAIL() << "accepted " << text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
  }
}

// Only leading blanks are skipped, so a tab or trailing blank fails. A prefix must follow the sign
// directly ("00x1"). Hex letters need a prefix ("AB"). A value beyond 32 bits fails, however it is
// written.
INSTANTIATE_TEST_SUITE_P(NoNumbers, StrToIntRejects,
                         testing::Values("", " ", "-", "+", " -", "$", "x", "X", "0x", "-0X", "+$",
                                         "123 ", "12 3", "- 1", "\t1", "12a", "1.5", "0b1", "00x1",
                                         "$G", "xx1", "$-1", "2147483648", "-2147483649",
                                         "99999999999", "$100000000", "-x100000000", "--1", "+-1",
                                         "AB"));

// The first, second, fourth and fifth characters are joined, skipping the third: "30-00 АБ" gives
// "3000" and "1234" gives "124". Characters past the end are simply absent.
TEST(PlateNumberTest, TakesCharactersOneTwoFourFive) {
  EXPECT_EQ(PlateNumber(Cp("30-00 АБ")), 3000);
  EXPECT_EQ(PlateNumber(Cp("40x01zzz")), 4001);
  EXPECT_EQ(PlateNumber("12"), 12);     // characters 4 and 5 are missing
  EXPECT_EQ(PlateNumber("123"), 12);
  EXPECT_EQ(PlateNumber("1234"), 124);
}

// "xf-a1 ав" joins to "xfa1", upper-cases to "XFA1" and reads as 0xFA1 = 4001.
TEST(PlateNumberTest, UpperCasesBeforeConverting) {
  // "0x" becomes "0X" after upper casing; both spell a hexadecimal number.
  EXPECT_EQ(PlateNumber("0x-1f"), 31);
  EXPECT_EQ(PlateNumber(Cp("x1-23 ав")), 0x123);
  EXPECT_EQ(PlateNumber(Cp("xf-a1 ав")), 4001);
}

// " 1-23 ав" joins to " 123" and reads 123. "12-3  ав" joins to "123 ", and the trailing blank is
// rejected.
TEST(PlateNumberTest, ALeadingBlankIsSkippedATrailingOneIsNot) {
  EXPECT_EQ(PlateNumber(Cp(" 1-23 ав")), 123);
  EXPECT_EQ(PlateNumber(Cp("  -12 ав")), 12);
  EXPECT_THROW(PlateNumber(Cp("12-3  ав")), EConvertError);
}

// "ав 12 КМ" joins to "ав12", so the message shows the upper-cased "АВ12" rather than the plate.
TEST(PlateNumberTest, NoNumberRaisesWithTheJoinedText) {
  try {
    PlateNumber(Cp("ав 12 КМ"));
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), Cp("'АВ12' is not a valid integer value"));
  }
  EXPECT_THROW(PlateNumber(""), EConvertError);
}

}  // namespace
