// Every scan plan, for the tools that run them all (fuzzing, benchmarks, plan tests).
#pragma once

#include <array>

#include "scans/plans/Black1936Plans.h"
#include "scans/plans/Black1958MotoPlans.h"
#include "scans/plans/Traktor1965TrailerPlan.h"
#include "scans/plans/WhiteCarPlan.h"
#include "scans/plans/WhiteLorryPlan.h"
#include "scans/plans/WhiteMotoPlan.h"
#include "scans/plans/WhitePrivatePlan.h"

inline constexpr std::array<const ScanPlan*, 9> AllScanPlans{
    &WhiteCarPlan,      &WhiteLorryPlan,    &WhitePrivatePlan,
    &WhiteMotoPlan,     &Black1958MotoPlan, &Black1936CarPlan,
    &Black1936MotoPlan, &Traktor1965TrailerPlan, &MopedPlan,
};
