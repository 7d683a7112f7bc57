// The scans of the white 1977, black 1958 motorcycle and moped, black 1936 and yellow 1965
// tractor-trailer kinds.
#include "scans/FormScan.h"
#include "scans/Scans.h"
#include "scans/plans/Black1936Plans.h"
#include "scans/plans/Black1958MotoPlans.h"
#include "scans/plans/Traktor1965TrailerPlan.h"
#include "scans/plans/WhiteCarPlan.h"
#include "scans/plans/WhiteLorryPlan.h"
#include "scans/plans/WhiteMotoPlan.h"
#include "scans/plans/WhitePrivatePlan.h"

void ScanWhiteCarPage() { RunFormScan(WhiteCarPlan); }
void ScanWhiteLorryPage() { RunFormScan(WhiteLorryPlan); }
void ScanWhitePrivatePage() { RunFormScan(WhitePrivatePlan); }
void ScanWhiteMotoPage() { RunFormScan(WhiteMotoPlan); }
void ScanBlack1958MotoPage() { RunFormScan(Black1958MotoPlan); }
void ScanMopedPage() { RunFormScan(MopedPlan); }
void ScanBlack1936CarPage() { RunFormScan(Black1936CarPlan); }
void ScanBlack1936MotoPage() { RunFormScan(Black1936MotoPlan); }
void ScanTraktor1965TrailerPage() { RunFormScan(Traktor1965TrailerPlan); }
