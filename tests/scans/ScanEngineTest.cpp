// The engine's own steps: link capture, link completion, the report text, and agreement
// with the position-by-position reference on many random pages.
#include <gtest/gtest.h>

#include <random>

#include "ScanTestSupport.h"
#include "ShapePlans.h"
#include "scans/plans/AllPlans.h"

using namespace scantest;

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
TEST(ScanTemplateTest, AgreesWithThePlainWalkOnRandomPages) {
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
