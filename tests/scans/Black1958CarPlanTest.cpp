// The black 1958 car scan: eight sections found in one walk over the 1958 block, which the
// 1977 BlockHeading ends; three letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlanPageFixture.h"
#include "scans/plans/Black1958CarPlan.h"

namespace {

using namespace plan_pages;

// A heading of each section, in plan order.
const char* const kHeadings[] = {
    "Автомобили:",
    "Государственные легковые автомобили:",
    "Прокатные машины, такси:",
    "Выездные серии для автомобилей:",
    "Легковые такси:",
    "Государственные грузовые автомобили:",
    "Районные грузовые такси все:",
    "Автомобили индивидуальных владельцев:",
};

std::string Root(std::string_view path) { return std::string(kSiteRoot) + std::string(path); }

// Each plan walk starts after a 1958 heading and stops at the next 1977 heading, but only when
// that heading lies outside a list being searched.
const std::string b58 = Block("58");
const std::string b77 = Block("77");

// In each section a linked hit captures its link and a black entry gives lsNoPhoto. The leading
// Plain("АБВ") entry checks that a non-matching entry is passed over without deciding anything.
TEST(Black1958CarPlan, EverySectionIsFoundAndJudgedByItsRules) {
  for (int s = 0; s < 8; ++s) {
    SCOPED_TRACE(kHeadings[s]);
    ExpectOutcome(RunPlan(Black1958CarPlan,
                          b58 + List(kHeadings[s], Plain("АБВ") + Linked("img/ekh.jpg", "ЕКХ")),
                          "ЕКХ"),
                  {lsFound, Root("/img/ekh.jpg")});
    ExpectOutcome(RunPlan(Black1958CarPlan, b58 + List(kHeadings[s], Coloured("black", "ЕКХ")),
                          "ЕКХ"),
                  {lsNoPhoto, ""});
    // The no-entry tail decides in sections 2 and 4 to 8 only.
    const bool noEntryRule = s != 0 && s != 2;
    ExpectOutcome(
        RunPlan(Black1958CarPlan,
                b58 + List(kHeadings[s], "<font color=\"#000000\">ЕКХ</font> "), "ЕКХ"),
        {noEntryRule ? lsNotOnSite : lsFound, ""});
  }
}

// The series defaults to "ЕКХ" and is set only for the case that tests a two-letter series text.
struct PlanCase {
  const char* label;
  std::string page;
  Expected expected;
  const char* series = "ЕКХ";
};

TEST(Black1958CarPlan, Decides) {
  const std::string cars = kHeadings[0];
  const std::string taxis = kHeadings[4];
  const std::string exit = kHeadings[3];
  const std::string privateCars = kHeadings[7];
  // Some traces. In "empty list" the entry after the end marker is never read. In "letters cut by
  // the page end" the third letter lies past the end, so nothing hits. In "short SeriesText" the
  // plan asks for three letters but "ЕК" has two, so the missing one fails every comparison, even
  // at "ЕКХ". The padded headings of the unclosed cases put the list start ten bytes after the
  // heading.
  const std::vector<PlanCase> cases = {
      {"link /img", b58 + List(cars, Linked("/img3/ekh.jpg", "ЕКХ")), {lsFound, Root("/img3/ekh.jpg")}},
      {"link /MiddleA", b58 + List(cars, Linked("/MiddleA/ekh.jpg", "ЕКХ")),
       {lsFound, Root("/MiddleA/ekh.jpg")}},
      {"link http", b58 + List(cars, Linked("http://photos.test/ekh.jpg", "ЕКХ")),
       {lsFound, "http://photos.test/ekh.jpg"}},
      {"link /content", b58 + List(cars, Linked("/content/view/3", "ЕКХ")), {lsFound, "/content/view/3"}},
      {"comma before", b58 + List(cars, "<i>АБВ</i>, ЕКХ "), {lsNoPhoto, ""}},
      {"comma after the third letter beats the link", b58 + List(cars, Linked("img/ekh.jpg", "ЕКХ,")),
       {lsNoPhoto, ""}},
      {"comma after the third letter beats the no-entry tail",
       b58 + List(taxis, "<font color=\"#000000\">ЕКХ,</font> "), {lsNoPhoto, ""}},
      {"comma after the fourth letter decides nothing", b58 + List(cars, "<i>ЕКХА,</i> "), {lsFound, ""}},
      {"white tail decides nothing", b58 + List(cars, Coloured("white", "ЕКХ")), {lsFound, ""}},
      {"no hit", b58 + List(cars, Linked("img/ekm.jpg", "ЕКМ")), {lsNotOnSite, ""}},
      {"undecided hit in one section, deciding hit in another",
       b58 + List(cars, Plain("ЕКХ")) + List(taxis, "<i>АБВ</i>, ЕКХ "), {lsNoPhoto, ""}},
      {"sections are judged in page order",
       b58 + List(privateCars, Linked("img/private.jpg", "ЕКХ")) + List(cars, Coloured("black", "ЕКХ")),
       {lsFound, Root("/img/private.jpg")}},
      {"two lists of one section are both searched",
       b58 + List(cars, Plain("АБВ")) + List(cars, Linked("img/second.jpg", "ЕКХ")),
       {lsFound, Root("/img/second.jpg")}},
      {"empty list", b58 + List(cars, "") + Linked("img/ekh.jpg", "ЕКХ"), {lsNotOnSite, ""}},
      {"the series only after the 1977 heading",
       b58 + List(cars, Plain("АБВ")) + b77 + List(taxis, Linked("img/77.jpg", "ЕКХ")),
       {lsNotOnSite, ""}},
      {"an unclosed list runs past the 1977 heading",
       b58 + cars + "          <i>АБВ</i> " + b77 + Coloured("black", "ЕКХ"), {lsNoPhoto, ""}},
      {"after an unclosed list the walk goes on past the 1977 heading",
       b58 + cars + "          <i>АБВ</i> " + b77 + "<p>" + std::string(kListEnd) +
           List(exit, Linked("img/exit.jpg", "ЕКХ")),
       {lsFound, Root("/img/exit.jpg")}},
      {"a later 1958 heading starts another walk",
       b58 + List(cars, Plain("АБВ")) + b77 + List(taxis, Plain("АБВ")) + b58 +
           List(taxis, Linked("img/again.jpg", "ЕКХ")),
       {lsFound, Root("/img/again.jpg")}},
      {"no 1958 block", b77 + List(cars, Linked("img/ekh.jpg", "ЕКХ")), {lsNotOnSite, ""}},
      {"empty page", "", {lsNotOnSite, ""}},
      {"letters ending the page", b58 + cars + "          <i>ЕКХ", {lsFound, ""}},
      {"letters cut by the page end", b58 + cars + "          <i>ЕК", {lsNotOnSite, ""}},
      {"letters that differ in case", b58 + List(cars, Linked("img/ekh.jpg", "ЕКх")), {lsNotOnSite, ""}},
      {"short SeriesText", b58 + List(cars, Linked("img/ekh.jpg", "ЕКХ") + "<i>ЕК</i>, ЕК "),
       {lsNotOnSite, ""}, "ЕК"},
      {"the whole page is searched",
       std::string(100000, 'x') + b58 + List(cars, Linked("img/ekh.jpg", "ЕКХ")),
       {lsFound, Root("/img/ekh.jpg")}},
  };
  // Beyond the outcome, every case checks that the series text comes back unchanged, that no
  // caption is written and that the frame is never painted: this plan does none of those.
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.label);
    const ScanRun run = RunPlan(Black1958CarPlan, c.page, c.series);
    ExpectOutcome(run, c.expected);
    EXPECT_EQ(run.seriesAfter, Cp(c.series));
    EXPECT_TRUE(run.captions.empty());
    EXPECT_FALSE(run.photoFrameBlue);
  }
}

}  // namespace
