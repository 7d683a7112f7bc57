// The ten exports of the Series library that the program binds when it is
// loaded: without the library or one of them the program does not start.
#include "Series.h"

namespace {

[[gnu::used]] void* const kSeriesImports[] = {
    reinterpret_cast<void*>(&GetDoubleRegionNames),
    reinterpret_cast<void*>(&YellowRecognize),
    reinterpret_cast<void*>(&Black1936Recognize),
    reinterpret_cast<void*>(&BlackTrailerRecognize),
    reinterpret_cast<void*>(&WhiteTrailerRecognize),
    reinterpret_cast<void*>(&Traktor1965Recognize),
    reinterpret_cast<void*>(&Traktor1965TrailerRecognize),
    reinterpret_cast<void*>(&WhiteTraktorRecognize),
    reinterpret_cast<void*>(&WhiteTraktorTrailerRecognize),
    reinterpret_cast<void*>(&MainRecognize),
};

}  // namespace
