// What the scan engine filters for, worked out from the plans at compile time: for a heading
// its rarest probe and a second one, and for a one-walk pass the set of bytes that shows where
// any of its headings may stand. How rare a byte is comes from a small table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "Cp1251.h"
#include "scans/Probes.h"

// How common a byte is on a region page, 0 rare to 255 everywhere: markup, digits and the
// capitals of series letters fill the lists, Russian text the headings and notes.
inline constexpr std::array<std::uint8_t, 256> kCommonness = [] {
  std::array<std::uint8_t, 256> c{};
  c.fill(20);
  for (int b = 0x20; b < 0x7F; ++b) c[b] = 240;
  c[':'] = 60;
  c['\n'] = c['\r'] = c['\t'] = 200;
  for (int b = 0xC0; b <= 0xDF; ++b) c[b] = 110;
  // The capitals of series letters, then small letters from the most to the least common.
  constexpr std::string_view kSeriesCapitals = W1251_SV("АВЕКМНОРСТУХ");
  constexpr std::string_view kSmallByUse = W1251_SV("оеаинтсрвлкмдпуяыьгзбчйхжшюцщэфъё");
  for (char ch : kSeriesCapitals) c[static_cast<std::uint8_t>(ch)] = 230;
  int rank = 220;
  for (char ch : kSmallByUse) {
    rank -= 3;
    c[static_cast<std::uint8_t>(ch)] = static_cast<std::uint8_t>(rank);
  }
  return c;
}();

// The two probes a search of a probe list filters on: its rarest, and the rarest at another
// offset (the rarest again when all stand at one offset); lo and hi, the smallest and the
// largest offset of the list. A candidate c = k + first has `rare.byte` at c + rareAt and
// `other.byte` at c + otherAt, and the two lie within [c, c + span]. A list without probes
// has hi past any page, so that its every test takes the probe-by-probe path, which matches.
struct ProbeFilter {
  Probe rare, other;
  std::int32_t lo = 0, hi = 0;
  std::int32_t first = 0, rareAt = 0, otherAt = 0, span = 0;
};

constexpr ProbeFilter FilterOf(const ProbeList& probes) {
  if (probes.empty()) {
    ProbeFilter none;
    none.hi = std::numeric_limits<std::int32_t>::max();
    return none;
  }
  Probe rare = probes[0];
  for (const Probe& probe : probes)
    if (kCommonness[probe.byte] < kCommonness[rare.byte]) rare = probe;
  Probe other = rare;
  for (const Probe& probe : probes)
    if (probe.offset != rare.offset &&
        (other.offset == rare.offset || kCommonness[probe.byte] < kCommonness[other.byte]))
      other = probe;
  ProbeFilter filter{rare, other, probes[0].offset, probes[0].offset};
  for (const Probe& probe : probes) {
    filter.lo = std::min(filter.lo, probe.offset);
    filter.hi = std::max(filter.hi, probe.offset);
  }
  filter.first = std::min(rare.offset, other.offset);
  filter.rareAt = rare.offset - filter.first;
  filter.otherAt = other.offset - filter.first;
  filter.span = std::max(filter.rareAt, filter.otherAt);
  return filter;
}

// A set of bytes; `member` marks them, `bytes` holds the first four (a larger set is left to
// the portable filter).
struct ByteSet {
  std::array<std::uint8_t, 4> bytes{};
  std::size_t count = 0;
  std::array<bool, 256> member{};

  // A second probe of a byte: where bytes[slot] stands at c, a match needs `byte` at c + rel
  // for one of its slot's companions. The vector filter tests them before the caller.
  struct Companion {
    std::uint8_t slot = 0;
    std::int32_t rel = 0;
    std::uint8_t byte = 0;
    std::array<std::uint8_t, 32> repeated{};  // `byte` at every position of a vector
  };
  // By slot: slot s holds companions[companionStart[s], companionStart[s + 1]).
  std::array<Companion, 12> companions{};
  std::size_t companionCount = 0;  // above the capacity: not tested
  std::array<std::uint8_t, 5> companionStart{};
  std::int32_t minRel = 0, maxRel = 0;

  // The slot of a byte among the first four; Slots() when it is not one of them.
  constexpr std::size_t Slots() const { return std::min(count, bytes.size()); }
  constexpr std::size_t SlotOf(std::uint8_t b) const {
    std::size_t slot = 0;
    while (slot < Slots() && bytes[slot] != b) ++slot;
    return slot;
  }

  // Adds `b`, to be tested together with `second` at rel from it.
  constexpr void Add(std::uint8_t b, std::int32_t rel, std::uint8_t second) {
    if (!member[b]) {
      member[b] = true;
      if (count < bytes.size()) bytes[count] = b;
      ++count;
    }
    const std::size_t slot = SlotOf(b);
    if (companionCount < companions.size() && slot < Slots()) {
      Companion companion{static_cast<std::uint8_t>(slot), rel, second, {}};
      companion.repeated.fill(second);
      // Kept in slot order.
      std::size_t at = companionCount;
      while (at > 0 && companions[at - 1].slot > slot) {
        companions[at] = companions[at - 1];
        --at;
      }
      companions[at] = companion;
      for (std::size_t s = slot + 1; s < companionStart.size(); ++s) ++companionStart[s];
    } else {
      companionCount = companions.size();  // no room: left to the caller
    }
    ++companionCount;
    minRel = std::min(minRel, rel);
    maxRel = std::max(maxRel, rel);
  }
  constexpr bool Companions() const { return companionCount <= companions.size(); }
};

// One heading a walk stops at, found by its rarest probe: `byte` at k + `offset`, and a
// second probe tested before the whole heading.
struct WalkAnchor {
  std::int32_t offset = 0;
  std::uint8_t byte = 0;
  std::int32_t otherOffset = 0;
  std::uint8_t other = 0;
  std::uint32_t section = 0;  // the section whose heading it is; kWalkEnd: the walk's end

  static constexpr std::uint32_t kWalkEnd = 0xFFFFFFFF;
};

// What a walk looks for: the anchors of its headings and of the heading that ends it, grouped
// by the slot of
// their byte in `bytes` (slot s holds anchors[slotStart[s], slotStart[s + 1]); the anchors
// of bytes beyond the first four follow from slotStart[bytes.Slots()]).
struct WalkFilter {
  static constexpr std::size_t kHeadings = 32;
  std::array<WalkAnchor, kHeadings> anchors{};
  std::size_t anchorCount = 0;
  std::array<std::uint8_t, 5> slotStart{};
  ByteSet bytes;
  std::int32_t minOffset = 0, maxOffset = 0;
  bool everywhere = false;  // a heading without probes stands at every position
};

// The walk filter of a pass's sections (anything with a `heading` probe list) and the
// heading that ends the walk.
template <class Sections>
constexpr WalkFilter WalkFilterOf(const Sections& sections, const ProbeList& end) {
  WalkFilter walk;
  std::array<WalkAnchor, WalkFilter::kHeadings> found{};
  std::size_t foundCount = 0;
  const auto add = [&](const ProbeList& probes, std::uint32_t section) {
    if (probes.empty()) {
      walk.everywhere = true;
      return;
    }
    if (foundCount == found.size()) throw "a walk tests at most 31 headings";
    const ProbeFilter f = FilterOf(probes);
    found[foundCount++] = {f.rare.offset, f.rare.byte, f.other.offset, f.other.byte, section};
    walk.bytes.Add(f.rare.byte, f.other.offset - f.rare.offset, f.other.byte);
  };
  add(end, WalkAnchor::kWalkEnd);
  std::uint32_t index = 0;
  for (const auto& section : sections) add(section.heading, index++);
  // Grouped by slot, in plan order within a slot; the rest last.
  const std::size_t slotCount = walk.bytes.Slots();
  for (std::size_t slot = 0; slot <= slotCount; ++slot) {
    walk.slotStart[slot] = static_cast<std::uint8_t>(walk.anchorCount);
    for (std::size_t i = 0; i < foundCount; ++i)
      if (walk.bytes.SlotOf(found[i].byte) == slot) walk.anchors[walk.anchorCount++] = found[i];
  }
  if (walk.anchorCount > 0) {
    walk.minOffset = walk.maxOffset = walk.anchors[0].offset;
    for (std::size_t i = 0; i < walk.anchorCount; ++i) {
      walk.minOffset = std::min(walk.minOffset, walk.anchors[i].offset);
      walk.maxOffset = std::max(walk.maxOffset, walk.anchors[i].offset);
    }
  }
  return walk;
}
