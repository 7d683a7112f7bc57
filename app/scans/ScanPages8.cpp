// The scans of the black and white trailer, white tractor and tractor-trailer, yellow 1946
// car and motorcycle, black 1958 car and yellow 1965 tractor kinds.
#include "scans/FormScan.h"
#include "scans/Scans.h"
#include "scans/plans/Black1958CarPlan.h"
#include "scans/plans/BlackTrailerPlan.h"
#include "scans/plans/Traktor1965Plan.h"
#include "scans/plans/WhiteTrailerPlan.h"
#include "scans/plans/WhiteTraktorPlans.h"
#include "scans/plans/Yellow1946Plans.h"

void ScanBlackTrailerPage() { RunFormScan(BlackTrailerPlan); }
void ScanWhiteTrailerPage() { RunFormScan(WhiteTrailerPlan); }
void ScanWhiteTraktorPage() { RunFormScan(WhiteTraktorPlan); }
void ScanWhiteTraktorTrailerPage() { RunFormScan(WhiteTraktorTrailerPlan); }
void ScanYellowCarPage() { RunFormScan(YellowCarPlan); }
void ScanYellowMotoPage() { RunFormScan(YellowMotoPlan); }
void ScanBlack1958CarPage() { RunFormScan(Black1958CarPlan); }
void ScanTraktor1965Page() { RunFormScan(Traktor1965Plan); }
