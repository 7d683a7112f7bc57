// The seventeen page scans: each runs its plan for Form1.
#include "scans/FormScan.h"
#include "scans/Scans.h"
#include "scans/plans/AllPlans.h"

// RunFormScan gets all of a scan's behaviour from the plan it is handed: its block passes, their
// sections and their context rules. These functions hold no search logic, so changing what a page
// scan looks for means editing its plan's constexpr data.
void ScanWhiteCarPage() { RunFormScan(WhiteCarPlan); }
void ScanWhiteLorryPage() { RunFormScan(WhiteLorryPlan); }
void ScanWhitePrivatePage() { RunFormScan(WhitePrivatePlan); }
void ScanWhiteMotoPage() { RunFormScan(WhiteMotoPlan); }
void ScanBlack1958CarPage() { RunFormScan(Black1958CarPlan); }
void ScanBlack1958MotoPage() { RunFormScan(Black1958MotoPlan); }
void ScanYellowCarPage() { RunFormScan(YellowCarPlan); }
void ScanYellowMotoPage() { RunFormScan(YellowMotoPlan); }
void ScanBlackTrailerPage() { RunFormScan(BlackTrailerPlan); }
void ScanWhiteTrailerPage() { RunFormScan(WhiteTrailerPlan); }
void ScanTraktor1965Page() { RunFormScan(Traktor1965Plan); }
void ScanBlack1936CarPage() { RunFormScan(Black1936CarPlan); }
void ScanBlack1936MotoPage() { RunFormScan(Black1936MotoPlan); }
void ScanWhiteTraktorPage() { RunFormScan(WhiteTraktorPlan); }
void ScanWhiteTraktorTrailerPage() { RunFormScan(WhiteTraktorTrailerPlan); }
void ScanTraktor1965TrailerPage() { RunFormScan(Traktor1965TrailerPlan); }
// The plan's name field holds the procedure name, as "ScanMopedPage".
void ScanMopedPage() { RunFormScan(MopedPlan); }
