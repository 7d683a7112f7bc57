/* The Series library: which region issued a Soviet plate series.
 *
 * Series texts are zero-terminated Windows-1251 byte strings. The two-letter
 * lookups return the start value when no row gives a region. The lookups with
 * names rows record the names of the regions that shared a series;
 * GetDoubleRegionNames hands out a malloc'ed copy (release it with free) or a
 * null pointer when no names are recorded. */
#ifndef VELLMARK_SERIES_H
#define VELLMARK_SERIES_H

#include <stdint.h>

#if defined(VELLMARK_SERIES_BUILD)
#define SERIES_EXPORT __attribute__((visibility("default")))
#else
#define SERIES_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

SERIES_EXPORT char* GetDoubleRegionNames(void);

SERIES_EXPORT int32_t YellowRecognize(const char* series, int32_t start);
SERIES_EXPORT int32_t Black1936Recognize(const char* series, int32_t start);
SERIES_EXPORT int32_t BlackTrailerRecognize(const char* series, int32_t start);
SERIES_EXPORT int32_t WhiteTrailerRecognize(const char* series, int32_t start);
SERIES_EXPORT int32_t Traktor1965Recognize(const char* series, int32_t start);
SERIES_EXPORT int32_t Traktor1965TrailerRecognize(const char* series, int32_t start);
SERIES_EXPORT int32_t WhiteTraktorRecognize(const char* series, int32_t start);
SERIES_EXPORT int32_t WhiteTraktorTrailerRecognize(const char* series, int32_t start);

/* Looks the series up by its last three characters, then by their first two;
 * the second argument is not read. */
SERIES_EXPORT int32_t MainRecognize(const char* series, int32_t unused, uint8_t plateKind);

#ifdef __cplusplus
}
#endif

#endif
