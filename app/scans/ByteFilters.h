// The scan engine's byte filters: the first candidate position of a range, found with AVX2
// where the processor has it (checked at run time) and with portable loops elsewhere.
// Included by the engine, and by the benchmark that writes scans out by hand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELLMARK_SCAN_AVX2 1
#endif

#include "scans/ProbeFilters.h"

namespace {

// ---- Byte filters: the first candidate position of [from, to), or `to` ----
// They only pick candidates; the caller tests every probe at a candidate. Each looks for its
// rarest byte first and tests the rest only where that byte stands.

bool plainFilters = false;  // set by tests to run the portable filters on any machine

// The pair filter looks for a ProbeFilter's two probes at a candidate c: its rare byte at
// c + rareAt, then its other byte at c + otherAt. The caller keeps to + span within the bytes.
std::size_t ScalarPair(const std::uint8_t* p, std::size_t from, std::size_t to,
                       const ProbeFilter& q) {
  const std::size_t rareAt = static_cast<std::size_t>(q.rareAt);
  const std::size_t otherAt = static_cast<std::size_t>(q.otherAt);
  for (std::size_t c = from; c < to; ++c)
    if (p[c + rareAt] == q.rare.byte && p[c + otherAt] == q.other.byte) return c;
  return to;
}

// The letter pair (a0 a1) or the marker pair (m0 m1) at c, c + 1; `letters` off: the marker
// pair only; `oneLetter`: a1 is not tested.
struct StopPairs {
  std::uint8_t a0, a1, m0, m1;
  bool letters, oneLetter;
};

std::size_t ScalarStops(const std::uint8_t* p, std::size_t size, std::size_t from, std::size_t to,
                        const StopPairs& s) {
  for (std::size_t c = from; c < to; ++c) {
    const bool next = c + 1 < size;
    if (s.letters && p[c] == s.a0 && (s.oneLetter || (next && p[c + 1] == s.a1))) return c;
    if (p[c] == s.m0 && next && p[c + 1] == s.m1) return c;
  }
  return to;
}

// Calls visit(q) at every position q in [from, bound) that holds a byte of the set, in
// order; visit returns the bound from then on.
template <class Visit>
void ScalarEachOf(const std::uint8_t* p, std::size_t from, std::size_t bound, const ByteSet& set,
                  Visit& visit) {
  for (std::size_t c = from; c < bound; ++c)
    if (set.member[p[c]]) bound = visit(c);
}

#ifdef VELLMARK_SCAN_AVX2
const bool kHasAvx2 = [] {
  __builtin_cpu_init();  // may run before the constructors that set it up
  return __builtin_cpu_supports("avx2") != 0;
}();

#define VELLMARK_AVX2 __attribute__((target("avx2")))
#define VELLMARK_AVX2_INLINE __attribute__((target("avx2"), always_inline)) inline
#define VELLMARK_AVX2_LAMBDA __attribute__((target("avx2"), always_inline))

VELLMARK_AVX2_INLINE __m256i Load(const std::uint8_t* at) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

VELLMARK_AVX2_INLINE __m256i Eq(const std::uint8_t* at, __m256i value) {
  return _mm256_cmpeq_epi8(Load(at), value);
}

VELLMARK_AVX2_INLINE __m256i Or4(__m256i a, __m256i b, __m256i c, __m256i d) {
  return _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
}

inline std::size_t Misalignment(const std::uint8_t* at) {
  return reinterpret_cast<std::uintptr_t>(at) & 31;
}

VELLMARK_AVX2_INLINE bool None(__m256i x) { return _mm256_testz_si256(x, x); }

VELLMARK_AVX2_INLINE std::uint32_t Mask(__m256i x) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(x));
}

// The first n of 32 positions, as a bit mask.
inline std::uint32_t Below(std::size_t n) { return n >= 32 ? ~0u : (1u << n) - 1; }

// The filters read whole vectors up to the end of the bytes (`size`) and mask off the
// positions past the range; only the last few bytes of the page go through the portable loops.

VELLMARK_AVX2 std::size_t Avx2Pair(const std::uint8_t* p, std::size_t size, std::size_t from,
                                   std::size_t to, const ProbeFilter& q) {
  const __m256i rare = _mm256_set1_epi8(static_cast<char>(q.rare.byte));
  const __m256i other = _mm256_set1_epi8(static_cast<char>(q.other.byte));
  const std::uint8_t* r = p + q.rareAt;
  const std::uint8_t* o = p + q.otherAt;
  const std::size_t span = static_cast<std::size_t>(q.span);
  // The candidates among 32 positions from c, within the range.
  const auto window = [&](std::size_t c) VELLMARK_AVX2_LAMBDA {
    return Mask(_mm256_and_si256(Eq(r + c, rare), Eq(o + c, other))) & Below(to - c);
  };
  std::size_t c = from;
  if (c < to && c + span + 32 <= size) {  // then the loop reads aligned
    if (const std::uint32_t m = window(c)) return c + static_cast<std::size_t>(__builtin_ctz(m));
    c += 32 - Misalignment(r + c);
  }
  for (; c + 128 <= to; c += 128) {
    const __m256i x0 = Eq(r + c, rare), x1 = Eq(r + c + 32, rare);
    const __m256i x2 = Eq(r + c + 64, rare), x3 = Eq(r + c + 96, rare);
    if (None(Or4(x0, x1, x2, x3))) continue;
    const __m256i x[4] = {x0, x1, x2, x3};
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t at = c + 32 * i;
      if (const std::uint32_t m = Mask(_mm256_and_si256(x[i], Eq(o + at, other))))
        return at + static_cast<std::size_t>(__builtin_ctz(m));
    }
  }
  for (; c < to && c + span + 32 <= size; c += 32)
    if (const std::uint32_t m = window(c)) return c + static_cast<std::size_t>(__builtin_ctz(m));
  return c < to ? ScalarPair(p, c, to, q) : to;
}

// The stops among 32 positions, as a bit mask.
VELLMARK_AVX2_INLINE std::uint32_t Stops(const std::uint8_t* at, __m256i a0, __m256i a1,
                                         __m256i m0, __m256i m1, __m256i secondOff) {
  const __m256i x0 = Load(at), x1 = Load(at + 1);
  const __m256i letter = _mm256_and_si256(_mm256_cmpeq_epi8(x0, a0),
                                          _mm256_or_si256(_mm256_cmpeq_epi8(x1, a1), secondOff));
  const __m256i marker = _mm256_and_si256(_mm256_cmpeq_epi8(x0, m0), _mm256_cmpeq_epi8(x1, m1));
  return Mask(_mm256_or_si256(letter, marker));
}

VELLMARK_AVX2 std::size_t Avx2Stops(const std::uint8_t* p, std::size_t size, std::size_t from,
                                    std::size_t to, const StopPairs& s) {
  // Without letters the marker stands for both.
  const __m256i a0 = _mm256_set1_epi8(static_cast<char>(s.letters ? s.a0 : s.m0));
  const __m256i a1 = _mm256_set1_epi8(static_cast<char>(s.letters ? s.a1 : s.m1));
  const __m256i m0 = _mm256_set1_epi8(static_cast<char>(s.m0));
  const __m256i m1 = _mm256_set1_epi8(static_cast<char>(s.m1));
  const __m256i secondOff = _mm256_set1_epi8(s.letters && s.oneLetter ? -1 : 0);
  // A vector at c reads up to c + 32.
  const std::size_t vectorEnd = size > 32 ? size - 32 : 0;
  const auto window = [&](std::size_t c) VELLMARK_AVX2_LAMBDA {
    return Stops(p + c, a0, a1, m0, m1, secondOff) & Below(to - c);
  };
  std::size_t c = from;
  if (c < to && c < vectorEnd) {  // then the loop reads aligned
    if (const std::uint32_t m = window(c)) return c + static_cast<std::size_t>(__builtin_ctz(m));
    c += 32 - Misalignment(p + c);
  }
  for (; c + 128 <= to && c + 96 < vectorEnd; c += 128) {
    const __m256i y0 = Load(p + c), y1 = Load(p + c + 32);
    const __m256i y2 = Load(p + c + 64), y3 = Load(p + c + 96);
    const __m256i first =
        Or4(_mm256_or_si256(_mm256_cmpeq_epi8(y0, a0), _mm256_cmpeq_epi8(y0, m0)),
            _mm256_or_si256(_mm256_cmpeq_epi8(y1, a0), _mm256_cmpeq_epi8(y1, m0)),
            _mm256_or_si256(_mm256_cmpeq_epi8(y2, a0), _mm256_cmpeq_epi8(y2, m0)),
            _mm256_or_si256(_mm256_cmpeq_epi8(y3, a0), _mm256_cmpeq_epi8(y3, m0)));
    if (None(first)) continue;
    for (std::size_t i = 0; i < 4; ++i)
      if (const std::uint32_t m = Stops(p + c + 32 * i, a0, a1, m0, m1, secondOff))
        return c + 32 * i + static_cast<std::size_t>(__builtin_ctz(m));
  }
  for (; c < to && c < vectorEnd; c += 32)
    if (const std::uint32_t m = window(c)) return c + static_cast<std::size_t>(__builtin_ctz(m));
  return c < to ? ScalarStops(p, size, c, to, s) : to;
}

// Any of the set's first N bytes at each of 32 positions.
template <std::size_t N>
VELLMARK_AVX2_INLINE __m256i AnyOf(__m256i x, __m256i v0, __m256i v1, __m256i v2, __m256i v3) {
  __m256i any = _mm256_cmpeq_epi8(x, v0);
  if constexpr (N > 1) any = _mm256_or_si256(any, _mm256_cmpeq_epi8(x, v1));
  if constexpr (N > 2) any = _mm256_or_si256(any, _mm256_cmpeq_epi8(x, v2));
  if constexpr (N > 3) any = _mm256_or_si256(any, _mm256_cmpeq_epi8(x, v3));
  return any;
}

// The positions among 32 at `at` (x: where one of the set's first N bytes stands) where a
// companion of that byte matches too; all of x near the ends of the bytes.
template <std::size_t N>
VELLMARK_AVX2_INLINE std::uint32_t WithCompanion(const std::uint8_t* p, std::size_t size,
                                                 std::size_t at, __m256i x, const __m256i* v,
                                                 const ByteSet& set) {
  if (!set.Companions() || static_cast<std::int64_t>(at) + set.minRel < 0 ||
      at + 32 + static_cast<std::size_t>(set.maxRel) > size)
    return Mask(x);
  const __m256i here = Load(p + at);
  __m256i keep = _mm256_setzero_si256();
  for (std::size_t j = 0; j < N; ++j) {
    const __m256i hit = _mm256_cmpeq_epi8(here, v[j]);
    if (None(hit)) continue;
    for (std::size_t i = set.companionStart[j]; i < set.companionStart[j + 1]; ++i) {
      const ByteSet::Companion& c = set.companions[i];
      const __m256i second = Eq(p + at + c.rel, Load(c.repeated.data()));
      keep = _mm256_or_si256(keep, _mm256_and_si256(hit, second));
    }
  }
  return Mask(keep);
}

// The first N bytes of the set (N its size, at most four).
template <std::size_t N, class Visit>
VELLMARK_AVX2 void Avx2EachOf(const std::uint8_t* p, std::size_t size, std::size_t from,
                              std::size_t bound, const ByteSet& set, Visit& visit) {
  const auto byte = [&](std::size_t i) {
    return static_cast<char>(set.bytes[i < set.count ? i : 0]);
  };
  const __m256i v0 = _mm256_set1_epi8(byte(0)), v1 = _mm256_set1_epi8(byte(1));
  const __m256i v2 = _mm256_set1_epi8(byte(2)), v3 = _mm256_set1_epi8(byte(3));
  const __m256i v[4] = {v0, v1, v2, v3};
  // Visits the candidates of m (positions from c); false once the bound is passed.
  const auto visitAll = [&](std::size_t c, std::uint64_t m) {
    for (; m; m &= m - 1) {
      const std::size_t q = c + static_cast<std::size_t>(__builtin_ctzll(m));
      if (q >= bound) return false;
      bound = visit(q);
    }
    return true;
  };
  // The candidates among 32 positions from c.
  const auto window = [&](std::size_t c) VELLMARK_AVX2_LAMBDA {
    const __m256i x = AnyOf<N>(Load(p + c), v0, v1, v2, v3);
    return None(x) ? 0u : WithCompanion<N>(p, size, c, x, v, set);
  };
  std::size_t c = from;
  if (c < bound && c + 32 <= size) {  // then the loop reads aligned
    const std::size_t next = c + 32 - Misalignment(p + c);
    if (!visitAll(c, window(c) & Below(next - c))) return;
    c = next;
  }
  for (; c + 64 <= bound; c += 64) {
    const __m256i x0 = AnyOf<N>(Load(p + c), v0, v1, v2, v3);
    const __m256i x1 = AnyOf<N>(Load(p + c + 32), v0, v1, v2, v3);
    if (None(_mm256_or_si256(x0, x1))) continue;
    const std::uint32_t m0 = None(x0) ? 0 : WithCompanion<N>(p, size, c, x0, v, set);
    const std::uint32_t m1 = None(x1) ? 0 : WithCompanion<N>(p, size, c + 32, x1, v, set);
    if (!visitAll(c, m0 | (static_cast<std::uint64_t>(m1) << 32))) return;
  }
  for (; c < bound && c + 32 <= size; c += 32)
    if (!visitAll(c, window(c))) return;
  if (c < bound) ScalarEachOf(p, c, bound, set, visit);
}
#endif

bool UseAvx2() {
#ifdef VELLMARK_SCAN_AVX2
  return kHasAvx2 && !plainFilters;
#else
  return false;
#endif
}

// The bytes end at `size`; the caller keeps to + span within them.
std::size_t FindPair(const std::uint8_t* p, std::size_t size, std::size_t from, std::size_t to,
                     const ProbeFilter& q) {
#ifdef VELLMARK_SCAN_AVX2
  if (UseAvx2()) return Avx2Pair(p, size, from, to, q);
#else
  (void)size;
#endif
  return ScalarPair(p, from, to, q);
}

std::size_t FindStops(const std::uint8_t* p, std::size_t size, std::size_t from, std::size_t to,
                      const StopPairs& s) {
#ifdef VELLMARK_SCAN_AVX2
  if (UseAvx2()) return Avx2Stops(p, size, from, to, s);
#endif
  return ScalarStops(p, size, from, to, s);
}

template <class Visit>
void EachOf(const std::uint8_t* p, std::size_t size, std::size_t from, std::size_t bound,
            const ByteSet& set, Visit& visit) {
#ifdef VELLMARK_SCAN_AVX2
  if (UseAvx2()) switch (set.count) {
      case 1: return Avx2EachOf<1>(p, size, from, bound, set, visit);
      case 2: return Avx2EachOf<2>(p, size, from, bound, set, visit);
      case 3: return Avx2EachOf<3>(p, size, from, bound, set, visit);
      case 4: return Avx2EachOf<4>(p, size, from, bound, set, visit);
      default: break;
    }
#else
  (void)size;
#endif
  ScalarEachOf(p, from, bound, set, visit);
}

}  // namespace
