// Test-only switch of the scan engine: true runs its portable byte filters even where the
// processor offers the vector ones, so that both kinds are checked on one machine.
#pragma once

void ScanUsePlainFilters(bool plain);
