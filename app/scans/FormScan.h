// Runs a scan plan for Form1: the stored page of RegionNumber, the window as the sink,
// and ScanReport into Edit2 and the indicator panel of the plan's kind.
#pragma once

#include <cstdint>
#include <string>

#include "scans/ScanTemplate.h"

class TPanel;

// Copies the page into a WorkPage of its own, runs the plan on it with SeriesText, then
// LinkCompletion and ScanReport; a failure of the scan passes to the caller.
void RunFormScan(const ScanPlan& plan);

// Edit2 and the panel by the outcome, then pending messages are processed once.
void ScanReport(const ScanOutcome& outcome, TPanel& indicator);

// The address of the catalogue page of a region number; empty for a number without a page.
std::string RegionCataloguePage(std::int32_t regionNumber);
