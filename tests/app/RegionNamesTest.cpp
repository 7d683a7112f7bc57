// The region field shows the region's name by number.
#include <gtest/gtest.h>

#include "KindPress.h"
#include "RegionNames.h"
#include "Unit1.h"

namespace {

// One case: the value put in RegionNumber, and the text Edit5 must show afterwards. The text is
// UTF-8 so that characters are compared, not code-page bytes.
struct Shown {
  int32_t region;
  const char* name;  // UTF-8
};

// Prints only the number, so a failing case is named without its Cyrillic text.
void PrintTo(const Shown& s, std::ostream* out) { *out << "region " << s.region; }

class ShowRegionNameTest : public testing::TestWithParam<Shown> {};

TEST_P(ShowRegionNameTest, WritesTheNameByteForByte) {
  TForm1 form;
  // The field starts non-empty so that numbers without a name, which leave the field as it was,
  // show up as "earlier".
  form.Edit5->setText(QStringLiteral("earlier"));
  RegionNumber = GetParam().region;
  ShowRegionName();
  EXPECT_EQ(form.Edit5->text(), QString::fromUtf8(GetParam().name));
  // RegionNumber is a global read by ShowRegionName. It is reset even after a failed EXPECT, so
  // later tests start from 0.
  RegionNumber = 0;
}

INSTANTIATE_TEST_SUITE_P(Regions, ShowRegionNameTest,
                         testing::Values(Shown{39, "Москва "}, Shown{63, "Томская область "},
                                         Shown{134, "Нарынская область "}, Shown{152, "Кулябская область "},
                                         Shown{153, "Курган-Тюбинская область "}, Shown{1, "Алтайский край"},
                                         Shown{33, "Ленинград"},
                                         Shown{193, "Общесоюзные тракторные серии и их прицепы"},
                                         Shown{201, "Арзамасская область"}, Shown{226, "Республика Ингушетия"},
                                         Shown{0, "earlier"}, Shown{-1, "earlier"}, Shown{194, "earlier"},
                                         Shown{200, "earlier"}, Shown{227, "earlier"}));

TEST(ShowRegionNameTest, AnEmptiedFieldStaysEmptyForANumberWithoutName) {
  TForm1 form;
  form.Edit5->clear();
  RegionNumber = 200;
  ShowRegionName();
  EXPECT_TRUE(form.Edit5->text().isEmpty());
  RegionNumber = 0;
}

}  // namespace
