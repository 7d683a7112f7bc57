// The seventeen page scans, one per kind button. Each copies the stored page of RegionNumber,
// runs its plan, writes Edit2 and its indicator panel and processes pending messages once.
#pragma once

void ScanWhiteCarPage();
void ScanWhiteLorryPage();
void ScanWhitePrivatePage();
void ScanWhiteMotoPage();
void ScanBlack1958CarPage();
void ScanBlack1958MotoPage();
void ScanYellowCarPage();
void ScanYellowMotoPage();
void ScanBlackTrailerPage();
void ScanWhiteTrailerPage();
void ScanTraktor1965Page();
void ScanBlack1936CarPage();
void ScanBlack1936MotoPage();
void ScanWhiteTraktorPage();
void ScanWhiteTraktorTrailerPage();
void ScanTraktor1965TrailerPage();
void ScanMopedPage();
