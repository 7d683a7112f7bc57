// MainRecognize: by the last three characters, then their first two, with kind rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SeriesTestSupport.h"

namespace {

using namespace series_test;

// Every code a caller may pass that names a kind row, plus codes no row names.
const std::vector<uint8_t> kCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 17, 18, 255};

struct MainCase {
  const char* series;                     // UTF-8
  int32_t otherwise;                      // for every code not listed below
  std::map<uint8_t, int32_t> byKind = {};  // exceptions
};

void PrintTo(const MainCase& c, std::ostream* os) { *os << c.series; }

class MainLookup : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainLookup, GivesTheValueForEveryCode) {
  const MainCase& c = GetParam();
  const std::string text = Cp(c.series);
  for (uint8_t code : kCodes) {
    const auto special = c.byKind.find(code);
    const int32_t expected = special == c.byKind.end() ? c.otherwise : special->second;
    EXPECT_EQ(MainRecognize(text.c_str(), 0, code), expected) << c.series << " kind " << int(code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, MainLookup,
    ::testing::Values(
        MainCase{"ААТ", 1}, MainCase{"АЛЯ", 1}, MainCase{"ХАЛБ", 1},  // only the last three count
        MainCase{"ЛОЦ", 33}, MainCase{"ЛОА", 34}, MainCase{"ЛОП", 34, {{6, 33}}}, MainCase{"ЛОО", 34, {{2, 33}}},
        MainCase{"БАЯ", 5, {{7, 6}}}, MainCase{"БАА", 5, {{7, 6}}},
        MainCase{"МЛА", 0, {{3, 40}, {6, 220}, {7, 220}}},
        MainCase{"БЛА", 0, {{3, 158}, {7, 6}}},
        MainCase{"ОТС", 0, {{3, 9}, {6, 180}}},
        MainCase{"ХТА", 178, {{3, 84}, {6, 84}}}, MainCase{"ХТЯ", 178},
        MainCase{"ВСС", 25}, MainCase{"ВСВ", 11, {{3, 45}}}, MainCase{"РТМ", 30, {{6, 131}}},
        MainCase{"НКР", 130}, MainCase{"ВРК", 176}, MainCase{"ВЕВ", 12}, MainCase{"ВЕН", 83}, MainCase{"ВЕА", 0},
        MainCase{"ИНА", 226}, MainCase{"КАЯ", 29}, MainCase{"КАБ", 19},
        MainCase{"АЛ", 0}, MainCase{"А", 0}, MainCase{"", 0}, MainCase{"аат", 0},
        MainCase{"AAT", 0}));

TEST(MainLookup, SecondArgumentIsNotRead) {
  const std::string text = Cp("ЛОП");
  for (uint8_t code : kCodes)
    for (int32_t unused : {7, -1, 1000})
      EXPECT_EQ(MainRecognize(text.c_str(), unused, code), MainRecognize(text.c_str(), 0, code));
  EXPECT_EQ(MainRecognize(nullptr, 0, 1), 0);
}

}  // namespace
