// The engine's own steps: link capture, link completion, the report text, and agreement
// with the position-by-position reference on many random pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ScanFilterSwitch.h"
#include "ScanTestSupport.h"
#include "ShapePlans.h"
#include "ShortListPages.h"
#include "scans/plans/AllPlans.h"

using namespace scantest;

// The agreement tests run on the engine's vector byte filters and on its portable ones (the
// only ones where the processor lacks the vector instructions).
class FilterPathTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ScanUsePlainFilters(GetParam()); }
  void TearDown() override { ScanUsePlainFilters(false); }
};

INSTANTIATE_TEST_SUITE_P(Filters, FilterPathTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Portable" : "Vector");
                         });

namespace {

PagePos PositionOf(const std::string& page, const std::string& what) {
  const auto at = page.find(what);
  EXPECT_NE(at, std::string::npos);
  return static_cast<PagePos>(at);
}

TEST(LinkCaptureTest, TakesTheTextNineBytesAfterTheNearestOpeningBracket) {
  const std::string page = Cp("<p><b>x</b><a href=\"img/77/АБВ.jpg\" class=\"link\">АБВ</a>");
  EXPECT_EQ(LinkCapture(page, PositionOf(page, Cp(">АБВ<")) + 1), Cp("img/77/АБВ.jpg"));
}

TEST(LinkCaptureTest, SkipsTheEightBytesAfterTheBracketWhateverTheyHold) {
  const std::string page = "<12345678link\">AB";
  EXPECT_EQ(LinkCapture(page, 15), "link");
}

TEST(LinkCaptureTest, QuoteRightAtTheStartGivesAnEmptyLink) {
  const std::string page = "<a href=\"\" class=\"link\">AB";
  EXPECT_EQ(LinkCapture(page, 24), "");
}

TEST(LinkCaptureTest, WithoutAClosingQuoteTakesTheRestOfThePage) {
  const std::string page = "<a href=\"img/x.jpg AB";
  EXPECT_EQ(LinkCapture(page, 19), "img/x.jpg AB");
}

TEST(LinkCaptureTest, WithoutAnOpeningBracketTheLinkIsEmpty) {
  EXPECT_EQ(LinkCapture("a href=\"img/x\" nk\">AB", 19), "");
  EXPECT_EQ(LinkCapture("", 0), "");
}

TEST(LinkCaptureTest, TheHitItselfMayBeTheBracket) {
  EXPECT_EQ(LinkCapture("<23456789abc\"", 0), "abc");
}

TEST(LinkCaptureTest, BracketAtTheEndLeavesNothingToCopy) {
  EXPECT_EQ(LinkCapture("xx<abc", 5), "");
}

struct CompletionCase {
  const char* link;
  const char* completed;
};

class LinkCompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(LinkCompletionTest, Completes) {
  std::string link = GetParam().link;
  LinkCompletion(link, kSiteRoot);
  EXPECT_EQ(link, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkCompletionTest,
    testing::Values(
        CompletionCase{"img/77/a.jpg", "http://vellmark.test/img/77/a.jpg"},
        CompletionCase{"/img2/77/a.jpg", "http://vellmark.test/img2/77/a.jpg"},
        CompletionCase{"/img3/a.jpg", "http://vellmark.test/img3/a.jpg"},
        CompletionCase{"/img/a.jpg", "http://vellmark.test/img/a.jpg"},
        CompletionCase{"/MiddleA/a.jpg", "http://vellmark.test/MiddleA/a.jpg"},
        CompletionCase{"http://other.test/a.jpg", "http://other.test/a.jpg"},
        CompletionCase{"hello", "hello"}, CompletionCase{"", ""},
        CompletionCase{"/content/view/5/45/", "/content/view/5/45/"},
        CompletionCase{"img2/a.jpg", "img2/a.jpg"}, CompletionCase{"IMG/a.jpg", "IMG/a.jpg"},
        CompletionCase{"/middleA/a.jpg", "/middleA/a.jpg"}));

TEST(LinkCompletionTest, EachTestReadsTheTextThePreviousStepLeft) {
  // With a root that does not begin with "h" a later test holds as well.
  std::string link = "img/a.jpg";
  LinkCompletion(link, "/img");
  EXPECT_EQ(link, "/img/img/img/a.jpg");
}

TEST(LinkCompletionTest, ACapturedLinkIsCompletedAsLinkCompletionDoes) {
  const std::string page = Block("1958") + Heading("Моооооолы:") +
                           Linked("АБВ", "img/a.jpg") + Linked("ГДЕ", "/MiddleA/b.jpg") +
                           Linked("ЖЗИ", "http://x.test/c.jpg");
  for (const std::string_view root : {std::string_view("http://r.test"), std::string_view("/img"),
                                      std::string_view("/MiddleA"), std::string_view("")}) {
    for (const char* series : {"АБВ", "ГДЕ", "ЖЗИ"}) {
      SCOPED_TRACE(std::string(root) + " " + Utf8(Cp(series)));
      RecordingSink sink;
      std::string text = Cp(series);
      FoundLink = "stale";
      const ScanOutcome outcome = ScanTemplate(Black1958MotoPlan, page, text, root, sink);
      ASSERT_TRUE(outcome.linkCaptured);
      std::string expected = LinkCapture(page, static_cast<PagePos>(page.find(Cp(series))));
      LinkCompletion(expected, root);
      EXPECT_EQ(FoundLink, expected);
    }
  }
}

TEST(ScanReportTextTest, ByOutcome) {
  EXPECT_EQ(ScanReportText({lsNotOnSite, false}, "L", "P"), Cp("Этой серии еще нет на сайте!"));
  EXPECT_EQ(ScanReportText({lsNoPhoto, false}, "L", "P"),
            Cp("Фотографии этой серии еще нет на сайте!"));
  EXPECT_EQ(ScanReportText({lsFound, true}, "L", "P"), "L");
  EXPECT_EQ(ScanReportText({lsFound, true}, "", "P"), "");
  // Found without a capture of its own: the region's page, never an older link.
  EXPECT_EQ(ScanReportText({lsFound, false}, "L", "P"), "P");
  EXPECT_EQ(NotOnSiteMessage().size(), 28u);
  EXPECT_EQ(NoPhotoMessage().size(), 39u);
}

TEST(ScanTemplateTest, ResetsLookupStateAndKeepsFoundLinkWithoutACapture) {
  RecordingSink sink;
  std::string series = Cp("АБВ");
  LookupState = lsNoPhoto;
  FoundLink = "img/old.jpg";
  const ScanOutcome outcome = ScanTemplate(MopedPlan, "", series, kSiteRoot, sink);
  EXPECT_EQ(outcome.state, lsNotOnSite);
  EXPECT_EQ(LookupState, lsNotOnSite);
  EXPECT_FALSE(outcome.linkCaptured);
  // LinkCompletion runs after every scan, whatever the outcome.
  EXPECT_EQ(FoundLink, "http://vellmark.test/img/old.jpg");
}

// The engine skips ahead with memchr; it must agree with the plain walk on every page.
TEST_P(FilterPathTest, AgreesWithThePlainWalkOnRandomPages) {
  std::vector<const ScanPlan*> plans(AllScanPlans.begin(), AllScanPlans.end());
  plans.insert(plans.end(), shape_plans::All.begin(), shape_plans::All.end());
  const auto tokens = PageTokens(plans);
  const std::vector<std::string> series = {Cp("АБВ"), Cp("АБ"), Cp("аБВ"), Cp("ВГ"), "", "b s"};
  const std::vector<std::string> plates = {Cp("30 00 АБ"), Cp("30 01 АБ"), Cp("00 01 ВГ"),
                                           Cp("ав 12 АБ"), "", Cp("10 00 аб")};
  std::mt19937 rng(1977);
  int found = 0, decided = 0;
  for (int round = 0; round < 6000; ++round) {
    const std::string page = RandomPage(rng, tokens, 20 + round % 200);
    const ScanPlan& plan = *plans[round % plans.size()];
    const std::string& s = series[(round / plans.size()) % series.size()];
    const std::string& plate = plates[round % plates.size()];
    std::string disagreement;
    const ScanRun run = RunScan(plan, page, s, plate, &disagreement);
    ASSERT_EQ(disagreement, "") << plan.name << " round " << round << "\n" << Utf8(page);
    found += run.outcome.state == lsFound;
    decided += run.outcome.state != lsNotOnSite;
  }
  // The pages must exercise the searches, not only miss.
  EXPECT_GT(found, 100);
  EXPECT_GT(decided, 300);
}

}  // namespace

namespace {

// Kind code of every scan, as the kind table gives it (the table's row names the indicator).
struct KindRow {
  std::string_view scan;
  std::uint8_t kind;
};

constexpr KindRow kKindTable[] = {
    {"ScanWhiteCarPage", 1},           {"ScanWhiteLorryPage", 2},
    {"ScanWhitePrivatePage", 3},       {"ScanWhiteMotoPage", 5},
    {"ScanBlack1958CarPage", 6},       {"ScanBlack1958MotoPage", 7},
    {"ScanYellowCarPage", 8},          {"ScanYellowMotoPage", 9},
    {"ScanBlackTrailerPage", 10},      {"ScanWhiteTrailerPage", 11},
    {"ScanTraktor1965Page", 12},       {"ScanBlack1936CarPage", 13},
    {"ScanBlack1936MotoPage", 14},     {"ScanWhiteTraktorPage", 15},
    {"ScanWhiteTraktorTrailerPage", 16}, {"ScanTraktor1965TrailerPage", 17},
    {"ScanMopedPage", 18},
};

TEST(ScanPlanTableTest, EveryPlanNamesItsKind) {
  for (const ScanPlan* plan : AllScanPlans) {
    const KindRow* row = nullptr;
    for (const KindRow& r : kKindTable)
      if (r.scan == plan->name) row = &r;
    ASSERT_NE(row, nullptr) << plan->name;
    EXPECT_EQ(plan->plateKind, row->kind) << plan->name;
    EXPECT_FALSE(plan->blocks.empty()) << plan->name;
  }
}

TEST(ScanPlanTableTest, TrailerMinistryRowsAreTheTwentyOfTheTable) {
  ASSERT_EQ(TrailerMinistryTable.size(), 20u);
  for (std::size_t row = 0; row < TrailerMinistryTable.size(); ++row) {
    const MinistryHeading& r = TrailerMinistryTable[row];
    EXPECT_EQ(r.heading[0].offset, 0) << row;
    for (std::size_t p = 1; p < r.heading.size(); ++p)
      EXPECT_LT(r.heading[p - 1].offset, r.heading[p].offset) << row;
    EXPECT_EQ(r.heading[3].byte == ':', row < 19) << row;
    EXPECT_EQ(r.range.has_value(), row == 0) << row;
    EXPECT_EQ(r.caption.substr(0, 27), Cp("Общие тракторные прицепы - ")) << row;
  }
  EXPECT_EQ(TrailerMinistryTable[0].range->lo, 1);
  EXPECT_EQ(TrailerMinistryTable[0].range->hi, 3000);
}

// Rows that share their first byte are told apart by their other three.
TEST(ScanPlanTableTest, EachTrailerHeadingPassesOnlyItsOwnRow) {
  const char* headings[] = {
      "Химического и нефтяного машиностроения:", "Геологии:", "Лёгкой промышленности:",
      "Мясной и молочной промышленности:", "Лесной и деревообрабатывающей промышленности:",
      "Нефтедобывающей промышленности:", "Внутренних дел:",
      "Промышленности строительных материалов:", "Промышленного строительства:",
      "Мелиорации и водного хозяйства:", "Связи:", "Сельского строительства:",
      "Строительства предприятий тяжёлой индустрии:", "Строительства:",
      "Угольной промышленности:", "Химической промышленности:", "Центросоюз:",
      "Черной металлургии:", "Энергетики и электрификации:",
      ("Другие общесоюзные и союзно-республиканские мин-ва и ведомства, а также "
       "республиканские мин-ва и ведомства РСФСР")};
  for (std::size_t text = 0; text < 20; ++text) {
    const std::string bytes = Cp(headings[text]);
    for (std::size_t row = 0; row < 20; ++row) {
      bool passes = true;
      for (const Probe& probe : TrailerMinistryTable[row].heading)
        passes = passes && static_cast<std::size_t>(probe.offset) < bytes.size() &&
                 static_cast<std::uint8_t>(bytes[probe.offset]) == probe.byte;
      EXPECT_EQ(passes, row == text) << "heading " << text + 1 << " row " << row + 1;
    }
  }
}

// The scans search the whole page: a list beyond the first 100000 bytes is found.
TEST_P(FilterPathTest, SearchesBeyondTheFirstHundredThousandBytes) {
  std::string page = Top() + std::string(120000, ' ') + Block("1958") + Heading("Мотоциклы:") +
                     Linked("АБВ", "img/far.jpg") + End();
  std::string disagreement;
  const ScanRun run = RunScan(Black1958MotoPlan, page, Cp("АБВ"), "", &disagreement);
  EXPECT_EQ(disagreement, "");
  EXPECT_EQ(run.outcome.state, lsFound);
  EXPECT_EQ(run.foundLink, "http://vellmark.test/img/far.jpg");
}

// A captured link is completed as LinkCompletion would complete it, for any site root.
TEST(ScanTemplateTest, CompletesACapturedLinkAsLinkCompletionDoes) {
  const char* const roots[] = {"http://vellmark.test", "", "/", "/img", "/MiddleA", "h", "img"};
  const char* const links[] = {"img/a.jpg", "/img2/a.jpg", "/MiddleA/a.jpg", "http://o/a.jpg",
                               "", "img2/a.jpg", "/content/"};
  for (const char* root : roots)
    for (const char* captured : links) {
      const std::string page = Top() + Block("1958") + Heading("Мотоциклы:") +
                               Linked("АБВ", captured) + End();
      RecordingSink sink;
      std::string series = Cp("АБВ");
      FoundLink = "stale";
      const ScanOutcome outcome = ScanTemplate(Black1958MotoPlan, page, series, root, sink);
      ASSERT_TRUE(outcome.linkCaptured) << captured;
      std::string expected = captured;
      LinkCompletion(expected, root);
      EXPECT_EQ(FoundLink, expected) << "root " << root << " link " << captured;
      EXPECT_EQ(FoundLink, reference::Complete(captured, root));
    }
}

TEST(ScanTemplateTest, AFailedScanLeavesLookupStateAsFarAsItCame) {
  // An undecided hit in the 1958 list, then row 1 of the 1965 block cannot read the plate.
  const std::string page = Top() + Block("1958") + Heading("Тракторные прицепы") + Plain("АБ") +
                           End() + Block("1965") +
                           Cp("<h3>Химического и нефтяного машиностроения:</h3>");
  RecordingSink sink;
  sink.plate = Cp("ав 00 АБ");
  std::string series = Cp("АБ");
  LookupState = lsNoPhoto;
  EXPECT_THROW(ScanTemplate(Traktor1965TrailerPlan, page, series, kSiteRoot, sink), EConvertError);
  EXPECT_EQ(LookupState, lsFound);
  EXPECT_TRUE(sink.events.empty());
}

}  // namespace

namespace {

std::vector<const ScanPlan*> EveryPlan() {
  std::vector<const ScanPlan*> plans(AllScanPlans.begin(), AllScanPlans.end());
  plans.insert(plans.end(), shape_plans::All.begin(), shape_plans::All.end());
  return plans;
}

// Runs every plan with a few series and plates over `page`; all must agree with the walk.
void ExpectEveryPlanAgrees(const std::string& page, const std::string& label) {
  const std::vector<std::string> series = {Cp("АБВ"), Cp("АБ"), Cp("аБВ")};
  const std::vector<std::string> plates = {Cp("30 00 АБ"), Cp("00 01 АБ"), Cp("ав 12 АБ")};
  for (const ScanPlan* plan : EveryPlan())
    for (std::size_t v = 0; v < series.size(); ++v) {
      std::string disagreement;
      RunScan(*plan, page, series[v], plates[v], &disagreement);
      EXPECT_EQ(disagreement, "") << label << ": " << plan->name << " series " << v;
    }
}

const char* const kYears[] = {"1936", "1946", "1958", "1965", "1977"};

// A list under every heading the plans probe, closed by its marker; `entry` fills each list.
std::string EveryHeadingWithList(const std::string& entry, bool closed) {
  static const std::vector<std::string> headings = [] {
    std::vector<std::string> all;
    for (const ScanPlan* plan : EveryPlan()) {
      const std::vector<std::string> tokens = PageTokens({plan});
      for (std::size_t t = PageTokens({}).size(); t < tokens.size(); ++t)
        if (std::find(all.begin(), all.end(), tokens[t]) == all.end()) all.push_back(tokens[t]);
    }
    return all;
  }();
  std::string lists;
  for (const std::string& heading : headings)
    lists += "<p>" + heading + "</p> " + entry + (closed ? End() : std::string(" "));
  return lists;
}

// Thousands of block headings of every year, bare or each with sections and lists; what a
// search from an earlier block found must hold for the later ones.
TEST_P(FilterPathTest, HeadingPagesAgreeWithThePlainWalk) {
  const std::string undecided = Plain("АБВ") + Plain("АБ");
  const std::string linked = Linked("АБВ", "img/a.jpg") + Linked("АБ", "img/b.jpg");
  struct Case {
    const char* label;
    std::string tail;   // after the headings
    std::string body;   // under every heading
  };
  const std::vector<Case> cases = {
      {"bare headings", "", ""},
      {"bare headings, lists at the end", EveryHeadingWithList(undecided + linked, true), ""},
      {"bare headings, unclosed lists at the end", EveryHeadingWithList(undecided, false), ""},
      {"undecided lists under every heading", "", EveryHeadingWithList(undecided, true)},
      {"unclosed lists under every heading", "", EveryHeadingWithList(undecided, false)},
  };
  for (const Case& c : cases) {
    std::string page = Top();
    for (int round = 0; round < (c.body.empty() ? 20 : 2); ++round)
      for (const char* year : kYears) page += Block(year) + c.body;
    page += c.tail;
    ExpectEveryPlanAgrees(page, c.label);
  }
}

// A normal page repeated: every block stands many times, the first copy decides or not.
TEST_P(FilterPathTest, ARepeatedPageAgreesWithThePlainWalk) {
  std::string once = Top();
  for (const char* year : kYears)
    once += Block(year) + EveryHeadingWithList(Plain("ВГ") + CommaAfter("ЖЖЖ"), true);
  std::string page;
  for (int copy = 0; copy < 6; ++copy) page += once;
  ExpectEveryPlanAgrees(page, "undecided page");
  ExpectEveryPlanAgrees(page + Block("1958") + EveryHeadingWithList(Plain("АБВ"), true) +
                            Block("1977") + EveryHeadingWithList(Linked("АБВ", "img/z.jpg"), true),
                        "found at the end");
}

// Random pages whose blocks repeat: the later blocks meet what the earlier ones searched.
TEST_P(FilterPathTest, AgreesWithThePlainWalkOnRandomRepeatedBlocks) {
  const auto plans = EveryPlan();
  const auto tokens = PageTokens(plans);
  const std::vector<std::string> series = {Cp("АБВ"), Cp("АБ"), Cp("аБВ"), Cp("ВГ")};
  const std::vector<std::string> plates = {Cp("30 00 АБ"), Cp("30 01 АБ"), Cp("00 01 ВГ"),
                                           Cp("ав 12 АБ")};
  std::mt19937 rng(1958);
  // The portable filters take a third of the rounds: the sanitizer run stays short.
  const int rounds = GetParam() ? 200 : 600;
  int found = 0;
  for (int round = 0; round < rounds; ++round) {
    const std::string page = RepeatedBlocksPage(rng, tokens, 3 + round % 5, 4 + round % 9);
    const ScanPlan& plan = *plans[round % plans.size()];
    std::string disagreement;
    const ScanRun run = RunScan(plan, page, series[round % series.size()],
                                plates[(round / 3) % plates.size()], &disagreement);
    ASSERT_EQ(disagreement, "") << plan.name << " round " << round << "\n" << Utf8(page);
    found += run.outcome.state != lsNotOnSite;
  }
  EXPECT_GT(found, rounds / 6);
}

// One block of many short lists, with an entry in each or none, the last list holding the
// series or not; and the same with a block heading of the year inside every list, so that
// each later walk starts inside an earlier one's list and meets its runs further on.
TEST_P(FilterPathTest, ShortListPagesAgreeWithThePlainWalk) {
  const std::string miss = Linked("ЖЖЖ", "img/s.jpg");
  const std::string found = Plain("АБВ") + Linked("вАБ", "img/s.jpg") + Linked("АБВ", "img/s.jpg");
  const std::vector<std::string> series = {Cp("АБВ"), Cp("вАБ"), Cp("ЯЯЯ")};
  const std::vector<std::string> plates = {Cp("30 00 АБ"), Cp("00 01 АБ"), Cp("30 00 ЯЯ")};
  for (const ScanPlan* plan : EveryPlan())
    for (const BlockPass& pass : plan->blocks) {
      const std::string block = short_lists::BlockOf(pass.year);
      const struct {
        const char* label;
        std::string entry;
      } lists[] = {{"bare", ""},
                   {"one entry", miss},
                   {"undecided hits", Plain("АБВ") + Plain("АБ")},
                   {"block inside", Plain("АБВ") + Plain("АБ") + block + miss}};
      for (const auto& list : lists)
        for (const bool atEnd : {false, true}) {
          const std::string page =
              short_lists::Page(pass, 6000, list.entry, atEnd ? found : list.entry);
          for (std::size_t v = 0; v < series.size(); ++v) {
            std::string disagreement;
            RunScan(*plan, page, series[v], plates[v], &disagreement);
            ASSERT_EQ(disagreement, "") << plan->name << " " << list.label << " series " << v
                                        << (atEnd ? ", found at the end" : "");
          }
        }
    }
}

// A walk that starts inside a list and meets the way an earlier walk went on stops there and
// shows the caption that walk wrote last, not the one of the list right after.
TEST(ScanTemplateTest, AWalkMeetingAnEarlierWayShowsItsLastCaption) {
  const std::string page = Top() + Block("1958") + Heading("Мотоциклы:") + Plain("АБВ") +
                           Block("1958") + End() + Heading("Мопеды:") + Plain("АБВ") + End() +
                           Heading("Тракторные прицепы:") + Plain("АБВ") + End();
  std::string disagreement;
  const ScanRun run = RunScan(shape_plans::WalkPlan, page, Cp("АБВ"), "", &disagreement);
  EXPECT_EQ(disagreement, "");
  EXPECT_EQ(run.outcome.state, lsFound);
  EXPECT_EQ(run.sink.LastCaption(), "Tr");
}

// A list whose start lies past the page end is searched as empty, and remembered so: a later
// block's search of the same list from the page end reads nothing beyond it. The page is
// held in a buffer of its exact size, so that a read past its end is caught.
TEST_P(FilterPathTest, AListStartingPastThePageEndIsEmpty) {
  const std::string text = Top() + Block("1965") + Block("1965") + Cp("<h3>Связи:</h3> ") +
                           Block("1965") + Cp("епы:") + Cp("Связи:");
  const std::vector<char> exact(text.begin(), text.end());
  const std::string_view page(exact.data(), exact.size());
  RecordingSink sink;
  sink.plate = Cp("30 00 АБ");
  std::string series = Cp("АБ");
  const ScanOutcome outcome = ScanTemplate(Traktor1965TrailerPlan, page, series, kSiteRoot, sink);
  EXPECT_EQ(outcome.state, lsNotOnSite);
  std::string disagreement;
  RunScan(Traktor1965TrailerPlan, text, Cp("АБ"), Cp("30 00 АБ"), &disagreement);
  EXPECT_EQ(disagreement, "");
}

// The filters read 32 and 128 bytes at a time from aligned places: a block, a heading, a list
// entry and its end marker at every distance from the page start and end agree with the walk.
TEST_P(FilterPathTest, AgreesAtEveryAlignment) {
  const std::string list = Block("1958") + Heading("Мотоциклы:") + Plain("ЖЖЖ") +
                           Linked("АБВ", "img/a.jpg") + End() + Block("1977");
  for (std::size_t shift = 0; shift < 160; ++shift)
    for (const std::string& page :
         {std::string(shift, 'x') + list, list + std::string(shift, 'x'),
          std::string(shift, 'x') + Block("1958") + EveryHeadingWithList(Plain("АБВ"), shift % 2) +
              Block("1977")}) {
      for (const ScanPlan* plan : EveryPlan()) {
        std::string disagreement;
        RunScan(*plan, page, Cp(shift % 3 ? "АБВ" : "АБ"), Cp("30 00 АБ"), &disagreement);
        ASSERT_EQ(disagreement, "") << plan->name << " shift " << shift;
      }
    }
}

}  // namespace
