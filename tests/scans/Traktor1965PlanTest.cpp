// The yellow 1965 tractor scan: the tractor list of the 1958 block and the 55 ministry
// sections of the 1965 block, passes in page order, captions, PlateNumber ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnsiText.h"
#include "PlanPageFixture.h"
#include "scans/plans/Traktor1965Plan.h"

namespace {

using namespace plan_pages;

// Headings as the page writes them: the ministry's name and a colon.
const std::string kTractors = "Трактора:";
const std::string kAviation = "Авиационной промышленности:";               // row 1, 1-4000
const std::string kAutomobile = "Автомобильной промышленности:";           // row 2, 4001-6500
const std::string kReserves =                                              // row 4, 1-500
    "Гл. управление государственных материальных резервов при Совете Министров СССР:";
const std::string kWeather =                                               // row 5, 501-1000
    "Гл. управление гидрометеорологической службы при Совете Министров СССР:";
const std::string kGas = "Газовой промышленности:";                        // row 12
const std::string kRailways = "Путей сообщения:";                          // row 13
const std::string kShipbuilding = "Судостроительной промышленности:";      // row 14, 1-2000
const std::string kTraining =                                              // row 27
    "Гос. комитет Совета Министров СССР по профессионально-техническому образованию:";
const std::string kGeology = "Геологии:";                                  // row 28

// The caption text without the heading's colon, after the "Общие трактора - " prefix.
std::string Caption(std::string_view ministry) { return "Общие трактора - " + std::string(ministry); }

// Entries of a ranged list: the closing bytes of the entry stand ten bytes before the letters.
std::string RangedLinked(std::string_view link, std::string_view letters) {
  // "0001-4000 " is ten bytes, so the tag's closing bytes sit ten bytes farther from the letters
  // than in Linked. The printed range is the same for every row: rows are chosen by the plate
  // number, as the row 2 cases show.
  return "<a href=\"" + std::string(link) + "\" target=\"_blank\">0001-4000 " +
         std::string(letters) + "</a> ";
}
// The same ten-byte gap between the colour class and the letters.
std::string RangedColoured(std::string_view letters) {
  return "<span class=\"trakt\">0001-4000 " + std::string(letters) + "</span> ";
}

std::string Root(std::string_view path) { return std::string(kSiteRoot) + std::string(path); }

// Block headings of the 1958 tractor list and of the 1965 ministry lists.
const std::string b58 = Block("58");
const std::string b65 = Block("65");

struct TractorCase {
  const char* label;
  std::string page;
  // The plate text; ministry rows read their letters and their plate number from it.
  const char* plate;
  Expected expected;
  std::vector<std::string> captions;  // UTF-8, in the order written
  // SeriesText; only the 1958 tractor list reads its letters from it.
  const char* series = "ЕК";
};

// Captions are converted with Cp and compared in order, repeats included. A case with two hits
// under one heading expects that caption twice.
void RunCases(const std::vector<TractorCase>& cases) {
  for (const TractorCase& c : cases) {
    SCOPED_TRACE(c.label);
    const ScanRun run = RunPlan(Traktor1965Plan, c.page, c.series, c.plate);
    ExpectOutcome(run, c.expected);
    std::vector<std::string> captions;
    for (const std::string& caption : c.captions) captions.push_back(Cp(caption));
    EXPECT_EQ(run.captions, captions);
    EXPECT_EQ(run.seriesAfter, Cp(c.series));
    EXPECT_FALSE(run.photoFrameBlue);
  }
}

// The 1958 list takes its letters from SeriesText: plate "40-00 МН" still finds "ЕК", while a
// one-letter series finds nothing.
TEST(Traktor1965Plan, TractorListOf1958) {
  RunCases({
      {"link", b58 + List(kTractors, Linked("img/t.jpg", "ЕК")), "40-00 ЕК",
       {lsFound, Root("/img/t.jpg")}, {}},
      {"tractor tail", b58 + List(kTractors, Coloured("trakt", "ЕК")), "40-00 ЕК", {lsNoPhoto, ""}, {}},
      {"comma before", b58 + List(kTractors, "<i>АА</i>, ЕК "), "40-00 ЕК", {lsNoPhoto, ""}, {}},
      {"comma after beats the link", b58 + List(kTractors, Linked("img/t.jpg", "ЕК,")), "40-00 ЕК",
       {lsNoPhoto, ""}, {}},
      {"no hit", b58 + List(kTractors, Linked("img/t.jpg", "ЕМ")), "40-00 ЕК", {lsNotOnSite, ""}, {}},
      {"the letters of SeriesText, not of the plate text",
       b58 + List(kTractors, Linked("img/t.jpg", "ЕК")), "40-00 МН", {lsFound, Root("/img/t.jpg")}, {}},
      {"short SeriesText", b58 + List(kTractors, Linked("img/t.jpg", "ЕК")), "40-00 ЕК",
       {lsNotOnSite, ""}, {}, "Е"},
      {"empty list", b58 + List(kTractors, "") + Linked("img/t.jpg", "ЕК"), "40-00 ЕК",
       {lsNotOnSite, ""}, {}},
      {"a second list under the same heading is not searched",
       b58 + List(kTractors, Plain("АА")) + List(kTractors, Linked("img/t.jpg", "ЕК")), "40-00 ЕК",
       {lsNotOnSite, ""}, {}},
  });
}

// Ministry rows take their letters from the upper-cased plate text, and write a caption for each
// hit, even one that decides nothing.
TEST(Traktor1965Plan, PlainMinistryRows) {
  RunCases({
      {"link", b65 + List(kGeology, Linked("img/g.jpg", "ЕК")), "40-00 ЕК", {lsFound, Root("/img/g.jpg")},
       {Caption("Геологии")}},
      {"link /MiddleA", b65 + List(kGeology, Linked("/MiddleA/g.jpg", "ЕК")), "40-00 ЕК",
       {lsFound, Root("/MiddleA/g.jpg")}, {Caption("Геологии")}},
      {"tractor tail", b65 + List(kGeology, Coloured("trakt", "ЕК")), "40-00 ЕК", {lsNoPhoto, ""},
       {Caption("Геологии")}},
      {"comma after", b65 + List(kGeology, "<i>ЕК,</i> "), "40-00 ЕК", {lsNoPhoto, ""},
       {Caption("Геологии")}},
      {"the link bytes ten bytes farther decide nothing",
       b65 + List(kGeology, RangedLinked("img/g.jpg", "ЕК")), "40-00 ЕК", {lsFound, ""},
       {Caption("Геологии")}},
      {"undecided hit only", b65 + List(kGeology, Plain("ЕК")), "40-00 ЕК", {lsFound, ""},
       {Caption("Геологии")}},
      {"letters from the upper-cased plate text", b65 + List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 ек", {lsFound, Root("/img/g.jpg")}, {Caption("Геологии")}},
      {"letters from the plate text, not SeriesText", b65 + List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 МН", {lsNotOnSite, ""}, {}},
      {"a plate text too short for two letters", b65 + List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 Е", {lsNotOnSite, ""}, {}},
      {"letters that differ in case", b65 + List(kGeology, Linked("img/g.jpg", "Ек")), "40-00 ЕК",
       {lsNotOnSite, ""}, {}},
      {"empty list", b65 + List(kGeology, "") + Linked("img/g.jpg", "ЕК"), "40-00 ЕК",
       {lsNotOnSite, ""}, {}},
      {"a second list under the same heading is not searched",
       b65 + List(kGeology, Plain("АА")) + List(kGeology, Linked("img/g.jpg", "ЕК")), "40-00 ЕК",
       {lsNotOnSite, ""}, {}},
      {"rows are tried in table order, not page order",
       b65 + List(kRailways, Coloured("trakt", "ЕК")) + List(kGas, Linked("img/gas.jpg", "ЕК")),
       "40-00 ЕК", {lsFound, Root("/img/gas.jpg")}, {Caption("Газовой промышленности")}},
      {"the caption of the later row stays",
       b65 + List(kGas, Plain("ЕК")) + List(kGeology, Linked("img/g.jpg", "ЕК")), "40-00 ЕК",
       {lsFound, Root("/img/g.jpg")}, {Caption("Газовой промышленности"), Caption("Геологии")}},
      {"the list starts at +10, inside a long heading", b65 + List(kTraining, Plain("АА")),
       "40-00 СС", {lsFound, ""},
       {Caption("Гос. комитет Совета Министров СССР по профессионально-техническому образованию"),
        Caption("Гос. комитет Совета Министров СССР по профессионально-техническому образованию")},
       "СС"},
  });
}

// The plate number is read from characters 0, 1, 3 and 4 of the plate text: "40-00" reads 4000,
// "00-01" reads 1, "65-01" reads 6501. A row whose range excludes it writes no caption and finds
// nothing.
TEST(Traktor1965Plan, RangedMinistryRows) {
  const std::string aviation = b65 + List(kAviation, RangedLinked("img/av.jpg", "ЕК"));
  const std::string automobile = b65 + List(kAutomobile, RangedLinked("img/au.jpg", "ЕК"));
  const std::string aviationCaption = Caption("Авиационной промышленности");
  const std::string automobileCaption = Caption("Автомобильной промышленности");
  RunCases({
      {"row 1 at its lower bound", aviation, "00-01 ЕК", {lsFound, Root("/img/av.jpg")}, {aviationCaption}},
      {"row 1 at its upper bound", aviation, "40-00 ЕК", {lsFound, Root("/img/av.jpg")}, {aviationCaption}},
      {"row 1 above its range", aviation, "40-01 ЕК", {lsNotOnSite, ""}, {}},
      {"row 2 below its range", automobile, "40-00 ЕК", {lsNotOnSite, ""}, {}},
      {"row 2 at its lower bound", automobile, "40-01 ЕК", {lsFound, Root("/img/au.jpg")},
       {automobileCaption}},
      {"row 2 at its upper bound", automobile, "65-00 ЕК", {lsFound, Root("/img/au.jpg")},
       {automobileCaption}},
      {"row 2 above its range", automobile, "65-01 ЕК", {lsNotOnSite, ""}, {}},
      {"characters 3 and 6 of the plate text are not read", aviation, "40x00yЕК",
       {lsFound, Root("/img/av.jpg")}, {aviationCaption}},
      {"ranged tail", b65 + List(kAviation, RangedColoured("ЕК")), "40-00 ЕК", {lsNoPhoto, ""},
       {aviationCaption}},
      {"commas and the tractor tail decide nothing in a ranged list",
       b65 + List(kAviation, "<i>АА</i>, ЕК, " + Coloured("trakt", "ЕК")), "40-00 ЕК", {lsFound, ""},
       {aviationCaption, aviationCaption}},
      {"row 4 and row 5 share their first bytes; row 5 serves 501 to 1000",
       b65 + List(kReserves, RangedLinked("img/r4.jpg", "ЕК")) +
           List(kWeather, RangedLinked("img/r5.jpg", "ЕК")),
       "07-00 ЕК", {lsFound, Root("/img/r5.jpg")},
       {Caption("Гл. управление гидрометеорологической службы при Совете Министров СССР")}},
      {"row 4 serves 1 to 500",
       b65 + List(kWeather, RangedLinked("img/r5.jpg", "ЕК")) +
           List(kReserves, RangedLinked("img/r4.jpg", "ЕК")),
       "05-00 ЕК", {lsFound, Root("/img/r4.jpg")},
       {Caption("Гл. управление государственных материальных резервов при Совете Министров СССР")}},
      {"plate number 0 passes over every ranged list",
       b58 + List(kTractors, Plain("ЕК")) + b65 + List(kAviation, RangedLinked("img/av.jpg", "ЕК")) +
           List(kGeology, Coloured("trakt", "ЕК")),
       "00-00 ЕК", {lsNoPhoto, ""}, {Caption("Геологии")}},
      {"a plate number that is no number, without a ranged heading on the page",
       b65 + List(kGeology, Linked("img/g.jpg", "ЕК")), "аб-вг ЕК", {lsFound, Root("/img/g.jpg")},
       {Caption("Геологии")}},
  });
}

// A pass runs at its block's place on the page, so the block that comes first and decides ends the
// scan.
TEST(Traktor1965Plan, PassesRunInTheOrderOfTheirBlocks) {
  RunCases({
      {"the 1958 block first decides", b58 + List(kTractors, Coloured("trakt", "ЕК")) + b65 +
                                           List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 ЕК", {lsNoPhoto, ""}, {}},
      {"the 1965 block first decides", b65 + List(kGeology, Linked("img/g.jpg", "ЕК")) + b58 +
                                           List(kTractors, Coloured("trakt", "ЕК")),
       "40-00 ЕК", {lsFound, Root("/img/g.jpg")}, {Caption("Геологии")}},
      {"undecided in the 1958 list, decided in the 1965 block",
       b58 + List(kTractors, Plain("ЕК")) + b65 + List(kGeology, Coloured("trakt", "ЕК")), "40-00 ЕК",
       {lsNoPhoto, ""}, {Caption("Геологии")}},
      {"without a 1965 block no ministry row runs",
       b58 + List(kGeology, Linked("img/g.jpg", "ЕК")), "40-00 ЕК", {lsNotOnSite, ""}, {}},
      {"a ministry heading only in a later block",
       b65 + "<p>нет списков</p>\n" + Block("77") + List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 ЕК", {lsFound, Root("/img/g.jpg")}, {Caption("Геологии")}},
      {"a second 1965 block runs the rows again",
       b65 + List(kGeology, Plain("АА")) + b65 + List(kGeology, Linked("img/g.jpg", "ЕК")),
       "40-00 ЕК", {lsFound, Root("/img/g.jpg")}, {Caption("Геологии")}},
      {"no hit anywhere", b58 + List(kTractors, Plain("АА")) + b65 + List(kGeology, Plain("АА")),
       "40-00 ЕК", {lsNotOnSite, ""}, {}},
      {"empty page", "", "40-00 ЕК", {lsNotOnSite, ""}, {}},
      {"the whole page is searched",
       std::string(100000, 'x') + b65 + List(kGeology, Linked("img/g.jpg", "ЕК")), "40-00 ЕК",
       {lsFound, Root("/img/g.jpg")}, {Caption("Геологии")}},
  });
}

// Row 12 writes its caption, then reading the number at ranged row 14 throws. The upper-cased
// digits "АБВГ" appear in the message.
TEST(Traktor1965Plan, APlateNumberThatIsNoNumberEndsTheScanAtTheFirstRangedHeading) {
  // A known earlier value, so the test can show the failed scan left FoundLink alone.
  FoundLink = std::string(kEarlierLink);
  std::string series = Cp("ЕК");
  RecordingSink sink(Cp("аб-вг ЕК"));
  const std::string page =
      Cp(b65 + List(kGas, Plain("ЕК")) + List(kShipbuilding, RangedLinked("img/s.jpg", "ЕК")));
  try {
    // Called directly with the sink, so the exception reaches the test and the captions written
    // before it can be checked afterwards.
    ScanTemplate(Traktor1965Plan, page, series, kSiteRoot, sink);
    FAIL() << "no EConvertError";
  } catch (const EConvertError& failure) {
    EXPECT_EQ(std::string(failure.what()), Cp("'АБВГ' is not a valid integer value"));
  }
  // The caption met before the failure stays; nothing was captured.
  EXPECT_EQ(sink.captions, std::vector<std::string>{Cp(Caption("Газовой промышленности"))});
  EXPECT_EQ(FoundLink, kEarlierLink);
  EXPECT_EQ(series, Cp("ЕК"));
}

}  // namespace
