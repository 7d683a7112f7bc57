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
  const std::string caseless = Cp("µ№«»—") + std::string("\x98\x00", 2);
  EXPECT_EQ(AnsiUpperCase(caseless), caseless);
  EXPECT_EQ(AnsiLowerCase(caseless), caseless);
}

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

INSTANTIATE_TEST_SUITE_P(
    Numbers, StrToIntAccepts,
    testing::Values(IntCase{"3000", 3000}, IntCase{"0000", 0}, IntCase{"0001", 1},
                    IntCase{"-12", -12}, IntCase{"+7", 7}, IntCase{"$1F", 31},
                    IntCase{"0x1f", 31}, IntCase{"0X1F", 31}, IntCase{"-$10", -16},
                    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN},
                    IntCase{"$FFFFFFFF", -1}, IntCase{"$7FFFFFFF", 2147483647}));

class StrToIntRejects : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntRejects, WithThePlatformMessage) {
  const std::string text = GetParam();
  try {
    StrToInt(text);
    FAIL() << "accepted " << text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
  }
}

INSTANTIATE_TEST_SUITE_P(NoNumbers, StrToIntRejects,
                         testing::Values("", "-", "+", "$", "0x", "12a", "1 2", " 12", "12 ",
                                         "1.5", "x12", "2147483648", "-2147483649",
                                         "$100000000", "--1", "AB"));

TEST(PlateNumberTest, TakesCharactersOneTwoFourFive) {
  EXPECT_EQ(PlateNumber(Cp("30-00 АБ")), 3000);
  EXPECT_EQ(PlateNumber(Cp("40x01zzz")), 4001);
  EXPECT_EQ(PlateNumber("12"), 12);     // characters 4 and 5 are missing
  EXPECT_EQ(PlateNumber("123"), 12);
  EXPECT_EQ(PlateNumber("1234"), 124);
}

TEST(PlateNumberTest, UpperCasesBeforeConverting) {
  // "0x" becomes "0X" after upper casing; both spell a hexadecimal number.
  EXPECT_EQ(PlateNumber("0x-1f"), 31);
}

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
