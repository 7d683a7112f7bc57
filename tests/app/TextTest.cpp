// Windows-1251 text at the widgets and the result field's rewrite.
#include <gtest/gtest.h>

#include <string>

#include "Cp1251.h"
#include "ResultText.h"
#include "platform/Text1251.h"

namespace {

// All 256 bytes turn into 256 characters and back into the same bytes, so no byte value is lost
// through the widgets.
TEST(Text1251Test, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const QString shown = FromCp1251(all);
  ASSERT_EQ(shown.size(), 256);
  EXPECT_EQ(ToCp1251(shown), all);
}

TEST(Text1251Test, ConvertsRussianText) {
  EXPECT_EQ(FromCp1251(W1251_SV("Ёлка, №5")), QString::fromUtf8("Ёлка, №5"));
  EXPECT_EQ(ToCp1251(QString::fromUtf8("Ёлка, №5")), std::string(W1251_SV("Ёлка, №5")));
}

// A character outside the code page becomes a single '?', even an emoji made of two UTF-16 units.
TEST(Text1251Test, ACharacterTheCodePageLacksBecomesQuestionMark) {
  EXPECT_EQ(ToCp1251(QString::fromUtf8("a中b")), "a?b");
  EXPECT_EQ(ToCp1251(QString::fromUtf8("a😀b")), "a?b");
  EXPECT_EQ(ToCp1251(QString::fromUtf8("é")), "?");
}

struct Rewrite {
  std::string text;
  std::string shown;
};

// Bytes above 7F print as \x escapes so that case names stay readable. std::dec puts the stream
// back into decimal.
void PrintTo(const Rewrite& r, std::ostream* out) {
  *out << '"';
  for (const char byte : r.text) {
    if (static_cast<unsigned char>(byte) < 0x80) {
      *out << byte;
    } else {
      *out << "\\x" << std::hex << int(static_cast<unsigned char>(byte)) << std::dec;
    }
  }
  *out << '"';
}

class RewriteResultTextTest : public testing::TestWithParam<Rewrite> {};

// As the cases show, only %20 becomes a blank, and any other '%' is dropped while the characters
// after it are kept. So "%%2020" loses the first '%', turns "%20" into a blank and keeps "20".
TEST_P(RewriteResultTextTest, RewritesPercentSigns) {
  EXPECT_EQ(RewriteResultText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RewriteResultTextTest,
    testing::Values(Rewrite{"a%20b", "a b"}, Rewrite{"a%20%20b", "a  b"}, Rewrite{"%41", "41"},
                    Rewrite{"abc%", "abc"}, Rewrite{"x%2", "x2"}, Rewrite{"x%", "x"}, Rewrite{"%%2020", " 20"},
                    Rewrite{"http://h/a%2Fb", "http://h/a2Fb"}, Rewrite{"", ""}, Rewrite{"plain", "plain"},
                    Rewrite{std::string(W1251_SV("Этой серии еще нет на сайте!")),
                            std::string(W1251_SV("Этой серии еще нет на сайте!"))}));

}  // namespace
