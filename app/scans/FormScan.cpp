/*
 * Connects the scan engine to Form1. FormSink passes the plate text, the caption and the
 * photo-frame colour between the engine and the window's widgets. RunFormScan runs a plan on its
 * own copy of the region page. ScanReport writes the report into Edit2 and colours the indicator
 * panel of the plan's kind.
 */
#include "scans/FormScan.h"

#include <optional>
#include <string_view>

#include "CataloguePages.h"
#include "KindPress.h"
#include "KindTable.h"
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/Colors.h"
#include "platform/Text1251.h"

namespace {

// The window as a scan reaches it.
class FormSink final : public ScanSink {
 public:
  std::string PlateText() override { return ToCp1251(Form1->Edit1->text()); }
  void ShowCaption(std::string_view caption) override {
    Form1->Edit5->setText(FromCp1251(caption));
  }
  void PaintPhotoFrameBlue() override { Form1->Panel1->SetColor(clBlue); }
};

}  // namespace

std::string RegionCataloguePage(std::int32_t regionNumber) {
  const std::optional<std::size_t> slot = RegionPageSlot(regionNumber);
  // A region number without a slot gives an empty address.
  return slot ? RegionPageAddress(RegionPageTable[*slot].pageId) : std::string();
}

void ScanReport(const ScanOutcome& outcome, TPanel& indicator) {
  const std::string text = ScanReportText(outcome, FoundLink, RegionCataloguePage(RegionNumber));
  Form1->Edit2->setText(FromCp1251(text));
  // The panel turns green when ScanReportGreen holds, red otherwise.
  indicator.SetColor(ScanReportGreen(outcome) ? clGreen : clRed);
  // Processing messages lets the new text and colour be drawn before the caller carries on.
  ProcessMessages();
}

void RunFormScan(const ScanPlan& plan) {
  std::string WorkPage;
  CopyRegionPage(WorkPage);
  FormSink sink;
  const ScanOutcome outcome = ScanTemplate(plan, WorkPage, SeriesText, SiteRoot, sink);
  // KindRowOf(...).indicator is a pointer to a member of the form, applied to Form1 to reach that
  // kind's panel.
  ScanReport(outcome, *(Form1->*KindRowOf(plan.plateKind).indicator));
}
