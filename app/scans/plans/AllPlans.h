// Every scan plan: the scans themselves and the tools that run them all (fuzzing, benchmarks, plan tests).
#pragma once

#include <array>

#include "scans/plans/Black1936Plans.h"
#include "scans/plans/Black1958CarPlan.h"
#include "scans/plans/Black1958MotoPlans.h"
#include "scans/plans/BlackTrailerPlan.h"
#include "scans/plans/Traktor1965Plan.h"
#include "scans/plans/Traktor1965TrailerPlan.h"
#include "scans/plans/WhiteCarPlan.h"
#include "scans/plans/WhiteLorryPlan.h"
#include "scans/plans/WhiteMotoPlan.h"
#include "scans/plans/WhitePrivatePlan.h"
#include "scans/plans/WhiteTrailerPlan.h"
#include "scans/plans/WhiteTraktorPlans.h"
#include "scans/plans/Yellow1946Plans.h"

// The count 17 is written into the type, so adding a plan means raising it too; slots past the
// initializers would be null pointers. The order differs from the declaration order in Scans.h and
// from plateKind.
inline constexpr std::array<const ScanPlan*, 17> AllScanPlans{
    &WhiteCarPlan,      &WhiteLorryPlan,    &WhitePrivatePlan,
    &WhiteMotoPlan,     &Black1958MotoPlan, &Black1936CarPlan,
    &Black1936MotoPlan, &Traktor1965TrailerPlan, &MopedPlan,
    &Black1958CarPlan,  &YellowCarPlan,     &YellowMotoPlan,
    &BlackTrailerPlan,  &WhiteTrailerPlan,  &Traktor1965Plan,
    &WhiteTraktorPlan,  &WhiteTraktorTrailerPlan,
};
