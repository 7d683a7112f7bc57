// The trailer, white tractor and yellow 1946 scans on small region pages: every section of
// each plan meets one table of cases, then the cases that only some plans have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlanPageFixture.h"
#include "scans/plans/BlackTrailerPlan.h"
#include "scans/plans/WhiteTrailerPlan.h"
#include "scans/plans/WhiteTraktorPlans.h"
#include "scans/plans/Yellow1946Plans.h"

namespace {

using namespace plan_pages;

// One section of one plan, and the page words it is found by.
struct Vocabulary {
  // Name of this section's row; the test name generator joins it to the case label with an
  // underscore, so it must stay unique among the rows.
  const char* label;
  // Plan under test; several rows share one plan (WhiteTrailerPlan twice, YellowCarPlan six
  // times), so each of its sections meets the whole case table.
  const ScanPlan* plan;
  const char* year;         // the plan's block, last two digits
  const char* laterYear;    // a block of another standard
  const char* heading;      // a heading that carries the section's probes
  const char* colour;       // the class whose tail gives lsNoPhoto in this plan
  const char* otherColour;  // a colour tail that decides nothing here
};

// Twelve rows, each crossed with every entry of CommonCases in AllCombinations, so a new case runs
// against every section listed here.
const Vocabulary kVocabularies[] = {
    {"BlackTrailer", &BlackTrailerPlan, "58", "77", "Прицепы:", "black", "white"},
    {"WhiteTrailer_Trailers", &WhiteTrailerPlan, "77", "65", "Прицепы:", "white", "black"},
    {"WhiteTrailer_Exit", &WhiteTrailerPlan, "77", "65", "Выездные серии для прицепов:", "white",
     "yellow"},
    {"WhiteTraktor", &WhiteTraktorPlan, "77", "65", "Трактора:", "white", "trakt"},
    {"WhiteTraktorTrailer", &WhiteTraktorTrailerPlan, "77", "65", "Тракторные прицепы:", "white",
     "trakt"},
    {"YellowCar_Cars", &YellowCarPlan, "46", "58", "Автомобили:", "yellow", "black"},
    {"YellowCar_StateCars", &YellowCarPlan, "46", "58", "Государственные легковые автомобили:",
     "yellow", "white"},
    {"YellowCar_Hire", &YellowCarPlan, "46", "58", "Прокатные машины, такси:", "yellow", "black"},
    {"YellowCar_Taxis", &YellowCarPlan, "46", "58", "Легковые такси:", "yellow", "black"},
    {"YellowCar_StateLorries", &YellowCarPlan, "46", "58", "Государственные грузовые автомобили:",
     "yellow", "black"},
    {"YellowCar_Private", &YellowCarPlan, "46", "58", "Автомобили индивидуальных владельцев:",
     "yellow", "black"},
    {"YellowMoto", &YellowMotoPlan, "46", "58", "Мотоциклы:", "yellow", "black"},
};

// Puts the block 100000 bytes into the page, so WholePageIsSearched fails for a scan that stops
// reading before that offset.
std::string Filler(std::size_t bytes) { return std::string(bytes, 'x'); }

// A page built from a Vocabulary, so one case runs unchanged against every section's heading, year
// and colours.
struct Case {
  const char* label;
  std::function<std::string(const Vocabulary&)> page;
  Expected expected;
  // The letters sought, in UTF-8; after the run it is converted with Cp and compared to
  // seriesAfter, so the scan must leave it as it was.
  const char* series = "ЕК";
};

// Expected link for a site-relative href: "img/ek.jpg" and "/img/ek.jpg" both give kSiteRoot +
// "/img/ek.jpg".
std::string Root(std::string_view path) { return std::string(kSiteRoot) + std::string(path); }

// Built once on first call, so AllCombinations, the name generator and each test read the same
// vector by index.
const std::vector<Case>& CommonCases() {
  static const std::vector<Case> cases = {
      {"LinkImg",
       [](const Vocabulary& v) {
         // The "АА" entry before the hit decides nothing, and the relative href gains the root and
         // a leading slash.
         return Block(v.year) + List(v.heading, Plain("АА") + Linked("img/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/img/ek.jpg")}},
      {"LinkImg2",
       [](const Vocabulary& v) {
         return Block(v.year) + List(v.heading, Linked("/img2/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/img2/ek.jpg")}},
      {"LinkMiddleA",
       [](const Vocabulary& v) {
         return Block(v.year) + List(v.heading, Linked("/MiddleA/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/MiddleA/ek.jpg")}},
      {"LinkAbsolute",
       [](const Vocabulary& v) {
         // An absolute href is expected back exactly as written, with no root joined to it.
         return Block(v.year) + List(v.heading, Linked("http://photos.test/ek.jpg", "ЕК"));
       },
       {lsFound, "http://photos.test/ek.jpg"}},
      {"LinkContentStaysRelative",
       [](const Vocabulary& v) {
         // A "/content/" href is expected as written, not joined to the root as "/img2/" and
         // "/MiddleA/" are.
         return Block(v.year) + List(v.heading, Linked("/content/view/9", "ЕК"));
       },
       {lsFound, "/content/view/9"}},
      {"CommaBefore",
       [](const Vocabulary& v) {
         // The comma entry stands before the link on the page and gives lsNoPhoto, even though a
         // link for the same letters follows.
         return Block(v.year) + List(v.heading, "<i>АА</i>, ЕК " + Linked("img/ek.jpg", "ЕК"));
       },
       {lsNoPhoto, ""}},
      {"CommaAfterComesBeforeTheLink",
       [](const Vocabulary& v) {
         // A comma just after the letters inside the link text outweighs the link itself.
         return Block(v.year) + List(v.heading, Linked("img/ek.jpg", "ЕК,"));
       },
       {lsNoPhoto, ""}},
      {"ColourTail",
       [](const Vocabulary& v) {
         // The span with this plan's colour comes first and gives lsNoPhoto before the link is
         // considered.
         return Block(v.year) + List(v.heading, Coloured(v.colour, "ЕК") + Linked("img/ek.jpg", "ЕК"));
       },
       {lsNoPhoto, ""}},
      {"OtherColourTailDecidesNothing",
       [](const Vocabulary& v) { return Block(v.year) + List(v.heading, Coloured(v.otherColour, "ЕК")); },
       {lsFound, ""}},
      {"CommaRightBeforeOrBlankBeforeCommaDecideNothing",
       [](const Vocabulary& v) { return Block(v.year) + List(v.heading, "<i>,ЕК ,</i> "); },
       {lsFound, ""}},
      {"NoHit",
       [](const Vocabulary& v) {
         // "ЕМ" shares only one letter and "КЕ" has both letters in the wrong order; neither is a
         // hit, so the result is lsNotOnSite.
         return Block(v.year) + List(v.heading, Linked("img/em.jpg", "ЕМ") + Linked("img/ke.jpg", "КЕ"));
       },
       {lsNotOnSite, ""}},
      {"UndecidedHitThenLink",
       [](const Vocabulary& v) {
         // A plain hit decides nothing, so the scan goes on and the later link sets the result.
         return Block(v.year) + List(v.heading, Plain("ЕК") + Linked("img/ek2.jpg", "ЕК"));
       },
       {lsFound, Root("/img/ek2.jpg")}},
      {"UndecidedHitThenComma",
       [](const Vocabulary& v) {
         // After an undecided hit, the comma entry still gives lsNoPhoto.
         return Block(v.year) + List(v.heading, Plain("ЕК") + "<i>АА</i>, ЕК ");
       },
       {lsNoPhoto, ""}},
      {"UndecidedHitOnly",
       [](const Vocabulary& v) { return Block(v.year) + List(v.heading, Plain("ЕК")); },
       {lsFound, ""}},
      {"OnlyTwoLettersCompared",
       [](const Vocabulary& v) { return Block(v.year) + List(v.heading, "<i>ЕКХ,</i> "); },
       {lsFound, ""}},
      {"HeadingOnlyInALaterBlock",
       [](const Vocabulary& v) {
         // The plan's block has no list, yet the heading found after a block of another year is
         // still searched.
         return Block(v.year) + "<p>нет списка</p>\n" + Block(v.laterYear) +
                List(v.heading, Linked("img/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/img/ek.jpg")}},
      {"EmptyList",
       [](const Vocabulary& v) {
         // The list closes before the link, and the link after its end is not read, so the result
         // is lsNotOnSite.
         return Block(v.year) + List(v.heading, "") + Linked("img/ek.jpg", "ЕК");
       },
       {lsNotOnSite, ""}},
      {"SecondListUnderTheSameHeadingIsNotSearched",
       [](const Vocabulary& v) {
         // Only the first list under the heading is searched; the link in the second is never
         // reached.
         return Block(v.year) + List(v.heading, Plain("АА")) +
                List(v.heading, Linked("img/ek.jpg", "ЕК"));
       },
       {lsNotOnSite, ""}},
      {"SecondBlockOfTheYearStartsAnotherSearch",
       [](const Vocabulary& v) {
         // A repeated block of the plan's year starts the search again, so the second list's link
         // is found.
         return Block(v.year) + List(v.heading, Plain("АА")) + Block(v.year) +
                List(v.heading, Linked("img/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/img/ek.jpg")}},
      {"LettersEndingThePage",
       [](const Vocabulary& v) {
         // The page ends inside an entry with no closing tag; the letters still count as an
         // undecided hit.
         return Block(v.year) + v.heading + "          <i>АА</i> <i>ЕК";
       },
       {lsFound, ""}},
      {"LettersCutByThePageEnd",
       [](const Vocabulary& v) { return Block(v.year) + v.heading + "          <i>Е"; },
       {lsNotOnSite, ""}},
      {"LettersDifferInCase",
       [](const Vocabulary& v) {
         // Letters are compared byte for byte, so "Ек" and "ек" do not match "ЕК".
         return Block(v.year) + List(v.heading, Linked("img/ek.jpg", "Ек") + Linked("img/ek.jpg", "ек"));
       },
       {lsNotOnSite, ""}},
      {"ShortSeriesText",
       [](const Vocabulary& v) {
         // With a one-letter series, even the link whose text is exactly "Е" is no hit.
         return Block(v.year) + List(v.heading, Linked("img/ek.jpg", "ЕК") + ", Е " + Linked("img/e.jpg", "Е"));
       },
       {lsNotOnSite, ""},
       "Е"},
      {"EmptySeriesText",
       [](const Vocabulary& v) { return Block(v.year) + List(v.heading, Linked("img/ek.jpg", "ЕК")); },
       {lsNotOnSite, ""},
       ""},
      {"EmptyPage", [](const Vocabulary&) { return std::string(); }, {lsNotOnSite, ""}},
      {"NoBlockOfThePlansYear",
       [](const Vocabulary& v) {
         // Only a block of another year, so the plan's heading is never searched.
         return Block(v.laterYear) + List(v.heading, Linked("img/ek.jpg", "ЕК"));
       },
       {lsNotOnSite, ""}},
      {"WholePageIsSearched",
       [](const Vocabulary& v) {
         // The filler puts the block far from the start, so this fails if the scan stops early.
         return Filler(100000) + Block(v.year) + List(v.heading, Linked("img/ek.jpg", "ЕК"));
       },
       {lsFound, Root("/img/ek.jpg")}},
  };
  return cases;
}

// Each parameter is a row pointer and an index into CommonCases, since a Case holding a
// std::function is not stored in the parameter itself.
class CommonPlanCases
    : public testing::TestWithParam<std::tuple<const Vocabulary*, std::size_t>> {};

TEST_P(CommonPlanCases, Decide) {
  const auto& [vocabulary, index] = GetParam();
  const Case& c = CommonCases()[index];
  // The page is built here from this row, so each (row, case) pair scans its own page.
  const ScanRun run = RunPlan(*vocabulary->plan, c.page(*vocabulary), c.series);
  ExpectOutcome(run, c.expected);
  // None of these plans writes captions. Only the 1965 tractor scan does.
  EXPECT_TRUE(run.captions.empty());
  EXPECT_FALSE(run.photoFrameBlue);
  EXPECT_EQ(run.seriesAfter, Cp(c.series));
}

// Rows form the outer loop and cases the inner one; pointers into the static kVocabularies array
// stay valid for the whole run.
std::vector<std::tuple<const Vocabulary*, std::size_t>> AllCombinations() {
  std::vector<std::tuple<const Vocabulary*, std::size_t>> all;
  for (const Vocabulary& v : kVocabularies)
    for (std::size_t i = 0; i < CommonCases().size(); ++i) all.emplace_back(&v, i);
  return all;
}

// Names such as "YellowCar_Hire_LinkImg"; every label uses only letters, digits and underscores,
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Sections, CommonPlanCases, testing::ValuesIn(AllCombinations()),
    [](const testing::TestParamInfo<CommonPlanCases::ParamType>& info) {
      return std::string(std::get<0>(info.param)->label) + "_" +
             CommonCases()[std::get<1>(info.param)].label;
    });

// Cases of one plan: a page and what the scan decides.
struct PlanCase {
  const char* label;
  std::string page;
  Expected expected;
};

// Every case searches for "ЕК"; SCOPED_TRACE adds the case label to any failure inside the loop.
void RunPlanCases(const ScanPlan& plan, const std::vector<PlanCase>& cases) {
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.label);
    ExpectOutcome(RunPlan(plan, c.page, "ЕК"), c.expected);
  }
}

const std::string kTrailers = "Прицепы:";
const std::string kExitTrailers = "Выездные серии для прицепов:";

// WhiteTrailerPlan judges the trailer list before the exit list, whatever their order on the page.
TEST(WhiteTrailerPlan, SectionsAreDecidedInPlanOrderNotPageOrder) {
  const std::string b = Block("77");
  RunPlanCases(
      WhiteTrailerPlan,
      {
          {"trailer list decides although the exit list stands first",
           b + List(kExitTrailers, Linked("img/exit.jpg", "ЕК")) +
               List(kTrailers, Coloured("white", "ЕК")),
           {lsNoPhoto, ""}},
          {"a decision in the trailer list ends the scan before the exit list",
           b + List(kTrailers, "<i>АА</i>, ЕК ") + List(kExitTrailers, Linked("img/exit.jpg", "ЕК")),
           {lsNoPhoto, ""}},
          {"undecided in the trailer list, comma in the exit list",
           b + List(kTrailers, Plain("ЕК")) + List(kExitTrailers, "<i>АА</i>, ЕК "),
           {lsNoPhoto, ""}},
          {"undecided in the trailer list, link in the exit list",
           b + List(kTrailers, Plain("ЕК")) + List(kExitTrailers, Linked("img/exit.jpg", "ЕК")),
           {lsFound, Root("/img/exit.jpg")}},
          {"the exit list starts at +10, inside its heading's probed bytes",
           b + List("Выездные сЕКии для прицепов:", Plain("АА")),
           {lsFound, ""}},
          {"the trailer heading of the 1958 block is not reached before the 1977 block",
           Block("58") + List(kTrailers, Linked("img/58.jpg", "ЕК")) + b +
               List(kTrailers, Coloured("white", "ЕК")),
           {lsNoPhoto, ""}},
      });
}

// At offset 8 the three headings hold ':', 'ы' and ',' in turn, so each plan finds only its own
// list, and neither plan takes the first list.
TEST(WhiteTraktorPlans, TheByteAtPlusEightTellsTheTwoHeadingsApart) {
  const std::string page = Block("77") + List("Тракторы, прочие:", Linked("img/other.jpg", "ЕК")) +
                           List("Тракторные прицепы:", Linked("img/trailer.jpg", "ЕК")) +
                           List("Трактора:", Linked("img/tractor.jpg", "ЕК"));
  ExpectOutcome(RunPlan(WhiteTraktorPlan, page, "ЕК"), {lsFound, Root("/img/tractor.jpg")});
  ExpectOutcome(RunPlan(WhiteTraktorTrailerPlan, page, "ЕК"), {lsFound, Root("/img/trailer.jpg")});
}

TEST(YellowCarPlan, SectionsAreDecidedInPlanOrderNotPageOrder) {
  const std::string b = Block("46");
  const std::string stateCars = "Государственные легковые автомобили:";
  const std::string stateLorries = "Государственные грузовые автомобили:";
  RunPlanCases(
      YellowCarPlan,
      {
          {"section 2 judged before section 5 standing earlier",
           b + List(stateLorries, Linked("img/lorry.jpg", "ЕК")) +
               List(stateCars, Coloured("yellow", "ЕК")),
           {lsNoPhoto, ""}},
          {"section 5 judged when section 2 decides nothing",
           b + List(stateLorries, Linked("img/lorry.jpg", "ЕК")) + List(stateCars, Plain("ЕК")),
           {lsFound, Root("/img/lorry.jpg")}},
          {"undecided in section 1, tail in section 6",
           b + List("Автомобили:", Plain("ЕК")) +
               List("Автомобили индивидуальных владельцев:", Coloured("yellow", "ЕК")),
           {lsNoPhoto, ""}},
          {"a second list under the heading of section 1 is not searched",
           b + List("Автомобили:", Plain("АА")) + List("Автомобили:", Coloured("yellow", "ЕК")),
           {lsNotOnSite, ""}},
      });
}

// The 1946 block has no motorcycle heading, so the first motorcycle list after it, under the 1958
// block, is searched. Its second list is not searched.
TEST(YellowMotoPlan, WithoutAMotorcycleHeadingIn1946TheNextBlocksListIsSearched) {
  const std::string page = Block("46") + List("Автомобили:", Plain("АА")) + Block("58") +
                           List("Мотоциклы:", Coloured("black", "ЕК")) +
                           List("Мотоциклы:", Linked("img/ek.jpg", "ЕК"));
  // The 1958 list is judged with this plan's rules: the black tail decides nothing here.
  ExpectOutcome(RunPlan(YellowMotoPlan, page, "ЕК"), {lsFound, ""});
}

// A plain hit decides nothing here, so FoundLink keeps its earlier value, and the report text is
// the region page.
TEST(BlackTrailerPlan, ReportsTheRegionPageForAHitWithoutACaptureOfItsOwn) {
  const ScanRun run =
      RunPlan(BlackTrailerPlan, Block("58") + List("Прицепы:", Plain("ЕК")), "ЕК");
  EXPECT_EQ(run.outcome.state, lsFound);
  EXPECT_EQ(run.foundLink, kEarlierLink);
  EXPECT_EQ(run.reportText, kRegionPage);
}

}  // namespace
