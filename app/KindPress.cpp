#include "KindPress.h"

std::string SeriesText;
int32_t RegionNumber = 0;
uint8_t PlateKind = 0;
