// The scan engine: one procedure that runs any ScanPlan over a work page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "scans/LookupState.h"
#include "scans/ScanPlan.h"

// What a scan needs of the main window. The Form1 binding implements it; tests record it.
class ScanSink {
 public:
  virtual std::string PlateText() = 0;                      // Edit1, Windows-1251
  virtual void ShowCaption(std::string_view caption) = 0;  // Edit5 := caption
  virtual void PaintPhotoFrameBlue() = 0;                  // Panel1 := clBlue

 protected:
  ~ScanSink() = default;
};

struct ScanOutcome {
  std::uint8_t state = lsNotOnSite;
  bool linkCaptured = false;  // this scan's own LinkCapture refilled FoundLink
};

// One scan: LookupState := lsNotOnSite, the plan's block, section and series searches over
// workPage, LinkCapture at a deciding link rule, then LinkCompletion of FoundLink. Writes
// LookupState and FoundLink; reaches the window only through the sink; may re-case seriesText
// (the private-car letters). A ranged row whose PlateNumber is no number throws EConvertError.
ScanOutcome ScanTemplate(const ScanPlan& plan, std::string_view workPage, std::string& seriesText,
                         std::string_view siteRoot, ScanSink& sink);

// The link text of the entry whose series hit stands at `hit`: from 9 bytes after the
// nearest '<' at or before the hit up to the next '"' or the page end; empty without a '<'.
std::string LinkCapture(std::string_view page, PagePos hit);

// Puts siteRoot in front of a relative link of the site (img/, /img..., /MiddleA).
void LinkCompletion(std::string& link, std::string_view siteRoot);

// The two messages of ScanReport, Windows-1251.
std::string_view NotOnSiteMessage();
std::string_view NoPhotoMessage();

// The text ScanReport writes into Edit2. A scan that ends with lsFound without a capture of
// its own shows regionPageAddress (the page where the series was met), never an older link.
std::string ScanReportText(const ScanOutcome& outcome, std::string_view foundLink,
                           std::string_view regionPageAddress);
// Whether ScanReport paints the indicator green (else red).
constexpr bool ScanReportGreen(const ScanOutcome& outcome) { return outcome.state == lsFound; }
