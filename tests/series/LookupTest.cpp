// The eight two-letter lookups and the shared-series names, through the library's exports.
#include <gtest/gtest.h>

#include <string>

#include "SeriesTestSupport.h"

namespace {

using namespace series_test;

struct Case {
  const char* lookupName;
  TwoLetterLookup lookup;
  const char* series;  // UTF-8
  int32_t expected;    // with start value 0
};

// Expands to the quoted function name and the function pointer, filling the first two Case fields.
#define LOOKUP(f) #f, f

// GoogleTest uses PrintTo to show the parameter in failure output as lookup(series).
void PrintTo(const Case& c, std::ostream* os) { *os << c.lookupName << "(" << c.series << ")"; }

class TwoLetterResult : public ::testing::TestWithParam<Case> {};

TEST_P(TwoLetterResult, GivesTheLastMatchingRow) {
  const Case& c = GetParam();
  // With start 0, an expected 0 means no result row matches. For example, ДИ gives 193 and 35 from
  // two other tables but 0 from WhiteTraktorTrailerRecognize.
  EXPECT_EQ(c.lookup(Cp(c.series).c_str(), 0), c.expected) << c.lookupName << " " << c.series;
}

// The same key gives different values in different tables, for example ЕР gives 175 and 146, so
// each lookup must read its own rows. ЛЄ and ЛЕ are distinct keys that give 94 and 130.
INSTANTIATE_TEST_SUITE_P(
    Tables, TwoLetterResult,
    ::testing::Values(
        Case{LOOKUP(Black1936Recognize), "АН", 1}, Case{LOOKUP(Black1936Recognize), "АЧ", 185},
        Case{LOOKUP(Black1936Recognize), "ШБ", 217}, Case{LOOKUP(Black1936Recognize), "ЮЮ", 216},
        Case{LOOKUP(YellowRecognize), "ЛН", 33}, Case{LOOKUP(YellowRecognize), "ОП", 201},
        Case{LOOKUP(YellowRecognize), "ЖЖ", 225}, Case{LOOKUP(YellowRecognize), "АА", 1},
        Case{LOOKUP(YellowRecognize), "ЮЮ", 40},
        Case{LOOKUP(BlackTrailerRecognize), "ТМ", 106}, Case{LOOKUP(BlackTrailerRecognize), "РН", 53},
        Case{LOOKUP(BlackTrailerRecognize), "МЛ", 220},
        Case{LOOKUP(WhiteTrailerRecognize), "НЯ", 200}, Case{LOOKUP(WhiteTrailerRecognize), "ОЯ", 200},
        Case{LOOKUP(WhiteTrailerRecognize), "ЯМ", 200}, Case{LOOKUP(WhiteTrailerRecognize), "АИ", 110},
        Case{LOOKUP(WhiteTrailerRecognize), "НХ", 130},
        Case{LOOKUP(Traktor1965Recognize), "ДХ", 193}, Case{LOOKUP(Traktor1965TrailerRecognize), "ДХ", 193},
        Case{LOOKUP(WhiteTraktorRecognize), "ЗН", 182}, Case{LOOKUP(WhiteTraktorTrailerRecognize), "ЗИ", 182},
        Case{LOOKUP(Traktor1965Recognize), "АН", 155}, Case{LOOKUP(Traktor1965TrailerRecognize), "АН", 1},
        Case{LOOKUP(Traktor1965Recognize), "ЯК", 193}, Case{LOOKUP(Traktor1965TrailerRecognize), "ЯК", 193},
        Case{LOOKUP(WhiteTraktorTrailerRecognize), "ЕР", 175}, Case{LOOKUP(WhiteTraktorRecognize), "ЕР", 146},
        Case{LOOKUP(WhiteTraktorTrailerRecognize), "ТН", 125}, Case{LOOKUP(Traktor1965Recognize), "ТН", 61},
        Case{LOOKUP(Traktor1965TrailerRecognize), "ДИ", 193}, Case{LOOKUP(WhiteTraktorRecognize), "ДИ", 35},
        Case{LOOKUP(WhiteTraktorTrailerRecognize), "ДИ", 0},
        Case{LOOKUP(Traktor1965Recognize), "ГК", 13}, Case{LOOKUP(Traktor1965Recognize), "ГН", 128},
        Case{LOOKUP(Traktor1965Recognize), "МА", 40}, Case{LOOKUP(Traktor1965Recognize), "ЧЕ", 100},
        Case{LOOKUP(WhiteTraktorRecognize), "ОВ", 45}, Case{LOOKUP(WhiteTraktorTrailerRecognize), "АУ", 129},
        Case{LOOKUP(WhiteTraktorTrailerRecognize), "ЛИ", 130},
        Case{LOOKUP(WhiteTraktorRecognize), "ЛЄ", 94}, Case{LOOKUP(WhiteTraktorRecognize), "ЛЕ", 130},
        Case{LOOKUP(WhiteTraktorTrailerRecognize), "ЛЄ", 0},
        Case{LOOKUP(Traktor1965Recognize), "ЩА", 193}, Case{LOOKUP(Traktor1965TrailerRecognize), "ЩА", 193},
        Case{LOOKUP(WhiteTraktorRecognize), "ЩА", 0}, Case{LOOKUP(WhiteTraktorTrailerRecognize), "ЩА", 0}));

// No text of another length, case or alphabet equals a key; the start value comes back as given.
TEST(TwoLetterLookup, TextsThatEqualNoKeyGiveTheStartValue) {
  // All eight two-letter lookups share the TwoLetterLookup signature.
  const TwoLetterLookup lookups[] = {YellowRecognize,       Black1936Recognize,          BlackTrailerRecognize,
                                     WhiteTrailerRecognize, Traktor1965Recognize,        Traktor1965TrailerRecognize,
                                     WhiteTraktorRecognize, WhiteTraktorTrailerRecognize};
  // Lower case, a trailing blank, three letters, one letter, the empty text and Latin letters.
  // None of these equals a two-letter key.
  const std::string texts[] = {Cp("ан"), Cp("АН "), Cp("АНА"), Cp("А"), "", "AH", "\x41\x48"};
  for (TwoLetterLookup lookup : lookups)
    for (const std::string& text : texts)
      for (int32_t start : {0, 7, -1}) EXPECT_EQ(lookup(text.c_str(), start), start) << Utf8(text);
  // A null text also hands back the start value.
  EXPECT_EQ(Black1936Recognize(nullptr, 5), 5);
}

TEST(TwoLetterLookup, StartValueIsReturnedOnlyWithoutAMatchingResultRow) {
  // A matching result row replaces the start value 7. A key with no rows returns the start value,
  // even a negative one. КЦ has only a names row, so 9 comes back.
  EXPECT_EQ(Black1936Recognize(Cp("АН").c_str(), 7), 1);
  EXPECT_EQ(Black1936Recognize(Cp("ЯЯ").c_str(), 7), 7);
  EXPECT_EQ(Black1936Recognize(Cp("ЯЯ").c_str(), -1), -1);
  EXPECT_EQ(Black1936Recognize(Cp("КЦ").c_str(), 9), 9);  // names row only
}

// Which lookups clear, set or keep the recorded names.
TEST(DoubleRegionNames, RecordedClearedAndKeptAsTheLookupsSay) {
  EXPECT_EQ(Black1936Recognize(Cp("КЦ").c_str(), 0), 0);
  EXPECT_EQ(Names(), "Калмыцкая АССР / Астраханская обл.");
  // GetDoubleRegionNames hands out a copy without clearing what is recorded, so a second read
  // gives the same text.
  EXPECT_EQ(Names(), "Калмыцкая АССР / Астраханская обл.");  // reading changes nothing

  // Lookups without names rows leave the text alone.
  EXPECT_EQ(YellowRecognize(Cp("ЛН").c_str(), 0), 33);
  EXPECT_EQ(BlackTrailerRecognize(Cp("ТМ").c_str(), 0), 106);
  EXPECT_EQ(WhiteTrailerRecognize(Cp("АИ").c_str(), 0), 110);
  EXPECT_EQ(MainRecognize(Cp("ААТ").c_str(), 0, 1), 1);
  EXPECT_EQ(Names(), "Калмыцкая АССР / Астраханская обл.");

  // A lookup with names rows starts by clearing it.
  EXPECT_EQ(Black1936Recognize(Cp("АН").c_str(), 0), 1);
  EXPECT_EQ(Names(), std::nullopt);
  // КЦ records names, and the ЯЯ lookup on the same table clears them again because no row sets
  // names for ЯЯ.
  Black1936Recognize(Cp("КЦ").c_str(), 0);
  Black1936Recognize(Cp("ЯЯ").c_str(), 0);
  EXPECT_EQ(Names(), std::nullopt);

  // АГ records names in Traktor1965 (see the NamesRow cases). WhiteTraktor also has names rows, so
  // its ЯЯ lookup clears them.
  Traktor1965Recognize(Cp("АГ").c_str(), 0);
  WhiteTraktorRecognize(Cp("ЯЯ").c_str(), 0);
  EXPECT_EQ(Names(), std::nullopt);
}

// Adds the expected names text, in UTF-8, to a lookup case.
struct NamesCase {
  const char* lookupName;
  TwoLetterLookup lookup;
  const char* series;
  int32_t expected;
  const char* names;
};

void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.lookupName << "(" << c.series << ")"; }

class NamesRow : public ::testing::TestWithParam<NamesCase> {};

TEST_P(NamesRow, RecordsTheLastMatchingNamesText) {
  const NamesCase& c = GetParam();
  EXPECT_EQ(c.lookup(Cp(c.series).c_str(), 0), c.expected) << c.lookupName << " " << c.series;
  // Names() converts to UTF-8, so the result compares directly with the literal.
  EXPECT_EQ(Names(), std::string(c.names)) << c.lookupName << " " << c.series;
}

// ГК gives both 13 and a names text, so one key can have both a result row and a names row.
// Traktor1965 and its trailer table record different texts for АБ.
INSTANTIATE_TEST_SUITE_P(
    Tables, NamesRow,
    ::testing::Values(
        NamesCase{LOOKUP(Traktor1965Recognize), "АБ", 0, "Алтайский край / Архангельская обл."},
        NamesCase{LOOKUP(Traktor1965TrailerRecognize), "АБ", 0, "Алтайский / Амурский"},
        NamesCase{LOOKUP(WhiteTraktorRecognize), "АО", 0, "Алтайский край / Актюбинская обл."},
        NamesCase{LOOKUP(Traktor1965Recognize), "АГ", 0, "Алтайский край / Харьк. обл"},
        NamesCase{LOOKUP(Traktor1965Recognize), "ГК", 13, "Грузинская ССР / Горьковская область"},
        NamesCase{LOOKUP(Traktor1965Recognize), "НЛ", 0, "Новосибирская  / Тамбовская обл."},
        NamesCase{LOOKUP(Traktor1965Recognize), "ОА", 0, "Омская / Оренбургская  / Орловская обл."},
        NamesCase{LOOKUP(Traktor1965Recognize), "ВУ", 0, "Воронежская / Волгоградская, Вологодская обл."},
        NamesCase{LOOKUP(WhiteTraktorTrailerRecognize), "ЧГ", 0,
                  "Чувашская АССР / Черкасская область / Челябинская область"}));

TEST(DoubleRegionNames, TwoBlanksBeforeTheSlashAreHandedOutByteForByte) {
  Traktor1965Recognize(Cp("НЛ").c_str(), 0);
  std::unique_ptr<char, decltype(&std::free)> copy(GetDoubleRegionNames(), &std::free);
  ASSERT_NE(copy, nullptr);
  // 32 and 39 are the character counts of the НЛ and ОА texts, blanks included. So each character
  // comes out as one byte and neither double blank is squeezed.
  EXPECT_EQ(std::string(copy.get()).size(), 32u);
  Traktor1965Recognize(Cp("ОА").c_str(), 0);
  copy.reset(GetDoubleRegionNames());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::string(copy.get()).size(), 39u);
}

// Each call returns a new allocation.
TEST(DoubleRegionNames, CopyIsIndependentOfLaterLookups) {
  Black1936Recognize(Cp("КЦ").c_str(), 0);
  char* first = GetDoubleRegionNames();
  char* second = GetDoubleRegionNames();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Writing into one copy must not reach the other copy or the recorded text.
  first[0] = 'X';  // the caller owns its copy
  // A later lookup changes what is recorded, but a copy taken earlier keeps the old text.
  Traktor1965Recognize(Cp("АБ").c_str(), 0);
  EXPECT_EQ(Utf8(second), "Калмыцкая АССР / Астраханская обл.");
  EXPECT_EQ(Names(), "Алтайский край / Архангельская обл.");
  std::free(first);
  std::free(second);
}

}  // namespace
