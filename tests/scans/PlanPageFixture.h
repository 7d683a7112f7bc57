// Small Windows-1251 region pages written as readable UTF-8 text, and a scan run that
// records what the scan did to the window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Cp1251Text.h"
#include "scans/LookupState.h"
#include "scans/ScanTemplate.h"

namespace plan_pages {

inline constexpr std::string_view kSiteRoot = "http://site.test";
// A link an earlier scan of the run left in FoundLink.
inline constexpr std::string_view kEarlierLink = "http://site.test/img/earlier.jpg";
inline constexpr std::string_view kRegionPage = "http://site.test/content/view/7/45/";

using testtext::Cp;

// The heading of the plate-standard block of a year given by its last two digits.
inline std::string Block(std::string_view digits) {
  return "<h2>Номерные знаки образца 19" + std::string(digits) + " года</h2>\n";
}

// Closes a list: the SectionEndMarker "b s" stands in it.
inline constexpr std::string_view kListEnd = "<b style=\"end\"></b>\n";

// List entries around the letters (UTF-8).
inline std::string Linked(std::string_view link, std::string_view letters) {
  return "<a href=\"" + std::string(link) + "\" target=\"_blank\">" + std::string(letters) +
         "</a> ";
}
inline std::string Coloured(std::string_view colour, std::string_view letters) {
  return "<span class=\"" + std::string(colour) + "\">" + std::string(letters) + "</span> ";
}
// An entry that no rule of any plan decides.
inline std::string Plain(std::string_view letters) {
  return "<i>" + std::string(letters) + "</i> ";
}

// A heading padded with blanks to the list start at +10, then the list and its end.
inline std::string List(std::string_view heading, std::string_view entries) {
  std::string text(heading);
  const std::size_t length = Cp(heading).size();
  if (length < 10) text.append(10 - length, ' ');
  return text + std::string(entries) + std::string(kListEnd);
}

class RecordingSink final : public ScanSink {
 public:
  explicit RecordingSink(std::string plate) : plate_(std::move(plate)) {}
  std::string PlateText() override {
    ++plateReads;
    return plate_;
  }
  void ShowCaption(std::string_view caption) override { captions.emplace_back(caption); }
  void PaintPhotoFrameBlue() override { photoFrameBlue = true; }

  int plateReads = 0;
  std::vector<std::string> captions;  // Windows-1251, in the order written
  bool photoFrameBlue = false;

 private:
  std::string plate_;
};

struct ScanRun {
  ScanOutcome outcome;
  std::string foundLink;   // FoundLink after the scan, completed
  std::string reportText;  // what ScanReport writes into Edit2
  std::string seriesAfter;
  std::vector<std::string> captions;
  bool photoFrameBlue = false;
};

// Runs one plan over a page (UTF-8), with FoundLink holding an earlier scan's link.
inline ScanRun RunPlan(const ScanPlan& plan, std::string_view pageUtf8, std::string_view series,
                       std::string_view plate = "") {
  FoundLink = std::string(kEarlierLink);
  LookupState = lsFound;
  std::string seriesText = Cp(series);
  RecordingSink sink(Cp(plate));
  ScanRun run;
  run.outcome = ScanTemplate(plan, Cp(pageUtf8), seriesText, kSiteRoot, sink);
  run.foundLink = FoundLink;
  run.reportText = ScanReportText(run.outcome, FoundLink, kRegionPage);
  run.seriesAfter = seriesText;
  run.captions = sink.captions;
  run.photoFrameBlue = sink.photoFrameBlue;
  EXPECT_EQ(LookupState, run.outcome.state);
  return run;
}

// What a case expects: the state, and the link of this scan's capture (empty: no capture,
// FoundLink keeps the earlier link).
struct Expected {
  std::uint8_t state = lsNotOnSite;
  std::string link;
};

inline void ExpectOutcome(const ScanRun& run, const Expected& expected) {
  EXPECT_EQ(int(run.outcome.state), int(expected.state));
  if (expected.link.empty()) {
    EXPECT_FALSE(run.outcome.linkCaptured);
    EXPECT_EQ(run.foundLink, kEarlierLink);
  } else {
    EXPECT_TRUE(run.outcome.linkCaptured);
    EXPECT_EQ(run.foundLink, expected.link);
  }
  switch (expected.state) {
    case lsFound:
      EXPECT_EQ(run.reportText, expected.link.empty() ? std::string(kRegionPage) : expected.link);
      break;
    case lsNoPhoto:
      EXPECT_EQ(run.reportText, Cp("Фотографии этой серии еще нет на сайте!"));
      break;
    default:
      EXPECT_EQ(run.reportText, Cp("Этой серии еще нет на сайте!"));
  }
}

}  // namespace plan_pages
