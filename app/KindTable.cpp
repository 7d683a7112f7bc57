/*
 * Defines the table behind every kind button, one row per plate kind code 1 to 18 with 4 absent:
 * the button and its handler, up to three letter positions with the count of those used, the
 * region lookup, the region step, the scan, the indicator panel and how Edit1 is recased
 * afterwards. Unit1 binds each row's button to its handler when the form is built, and each
 * handler passes its row, found by KindRowOf, to KindPress. Rows are found by code, not by index,
 * so their order in the table does not matter.
 */
#include "KindTable.h"

#include <stdexcept>

#include "Series.h"
#include "scans/Scans.h"

namespace {

// Third-from-last, second-from-last and last character, in that order: plate "A123BC" gives "3BC".
constexpr std::array<LetterPosition, 3> kLastThree{Last(2), Last(1), Last(0)};
// Characters 9 and 10 and then character 1, so the ten-character text "ABCDEFGHIJ" gives "IJA".
constexpr std::array<LetterPosition, 3> kPrivateCar{Char(9), Char(10), Char(1)};
// The unfilled third position is {0, false}, never read because these rows give a letter count of
// 2.
constexpr std::array<LetterPosition, 3> kFirstTwo{Char(1), Char(2)};
constexpr std::array<LetterPosition, 3> kSeventhEighth{Char(7), Char(8)};

// Null, so KindPress calls MainRecognize with the row's plate kind instead.
constexpr TwoLetterLookup kMainRecognize = nullptr;
using enum RegionStep;
using enum PlateRecase;

}  // namespace

// clang-format off
const std::array<KindRow, 17> KindTable = {{
    // kind button             handler                  letters            lookup                        region step  scan                          indicator         Edit1 after
    {1,  &TForm1::Button3,  &TForm1::Button3Click,  kLastThree,     3, kMainRecognize,               ByNumber,    ScanWhiteCarPage,            &TForm1::Panel2,  Unchanged},
    {2,  &TForm1::Button4,  &TForm1::Button4Click,  kLastThree,     3, kMainRecognize,               ByNumber,    ScanWhiteLorryPage,          &TForm1::Panel3,  Unchanged},
    {3,  &TForm1::Button5,  &TForm1::Button5Click,  kPrivateCar,    3, kMainRecognize,               ByNumber,    ScanWhitePrivatePage,        &TForm1::Panel4,  Unchanged},
    {5,  &TForm1::Button7,  &TForm1::Button7Click,  kLastThree,     3, kMainRecognize,               ByNumber,    ScanWhiteMotoPage,           &TForm1::Panel6,  Unchanged},
    {6,  &TForm1::Button8,  &TForm1::Button8Click,  kLastThree,     3, kMainRecognize,               ByNumber,    ScanBlack1958CarPage,        &TForm1::Panel7,  LowerCase},
    {7,  &TForm1::Button9,  &TForm1::Button9Click,  kLastThree,     3, kMainRecognize,               ByNumber,    ScanBlack1958MotoPage,       &TForm1::Panel8,  LowerCase},
    {8,  &TForm1::Button11, &TForm1::Button11Click, kFirstTwo,      2, YellowRecognize,              ByNumber,    ScanYellowCarPage,           &TForm1::Panel5,  LowerCase},
    {9,  &TForm1::Button14, &TForm1::Button14Click, kFirstTwo,      2, YellowRecognize,              ByNumber,    ScanYellowMotoPage,          &TForm1::Panel9,  LowerCase},
    {10, &TForm1::Button15, &TForm1::Button15Click, kSeventhEighth, 2, BlackTrailerRecognize,        ByNumber,    ScanBlackTrailerPage,        &TForm1::Panel10, LowerCase},
    {11, &TForm1::Button16, &TForm1::Button16Click, kSeventhEighth, 2, WhiteTrailerRecognize,        ByNumber,    ScanWhiteTrailerPage,        &TForm1::Panel11, Unchanged},
    {12, &TForm1::Button17, &TForm1::Button17Click, kSeventhEighth, 2, Traktor1965Recognize,         SharedNames, ScanTraktor1965Page,         &TForm1::Panel12, LowerCase},
    {13, &TForm1::Button18, &TForm1::Button18Click, kFirstTwo,      2, Black1936Recognize,           SharedNames, ScanBlack1936CarPage,        &TForm1::Panel13, UpperCase},
    {14, &TForm1::Button19, &TForm1::Button19Click, kFirstTwo,      2, Black1936Recognize,           SharedNames, ScanBlack1936MotoPage,       &TForm1::Panel14, UpperCase},
    {15, &TForm1::Button20, &TForm1::Button20Click, kSeventhEighth, 2, WhiteTraktorRecognize,        SharedNames, ScanWhiteTraktorPage,        &TForm1::Panel15, Unchanged},
    {16, &TForm1::Button21, &TForm1::Button21Click, kFirstTwo,      2, WhiteTraktorTrailerRecognize, SharedNames, ScanWhiteTraktorTrailerPage, &TForm1::Panel16, Unchanged},
    {17, &TForm1::Button22, &TForm1::Button22Click, kSeventhEighth, 2, Traktor1965TrailerRecognize,  SharedNames, ScanTraktor1965TrailerPage,  &TForm1::Panel17, LowerCase},
    {18, &TForm1::Button23, &TForm1::Button23Click, kLastThree,     3, kMainRecognize,               ByNumber,    ScanMopedPage,               &TForm1::Panel18, LowerCase},
}};
// clang-format on

const KindRow& KindRowOf(uint8_t plateKind) {
  // A linear search over the seventeen rows; the first match wins.
  for (const KindRow& row : KindTable)
    if (row.plateKind == plateKind) return row;
  // A code outside the table, such as 4, throws instead of returning a row.
  throw std::logic_error("no kind row for this plate kind");
}
