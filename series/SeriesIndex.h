// A compile-time index of a table by key: an open-addressed hash of the distinct keys, each
// slot naming the key's rows, which are stored together and in table order.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "SeriesTable.h"

namespace series {

// A key's bytes and length in one word; no key packs to 0.
template <typename Byte>
constexpr uint32_t Pack(const Byte* bytes, std::size_t length) {
  uint32_t packed = uint32_t(length) << 24;
  for (std::size_t i = 0; i < length; ++i) packed |= uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return packed;
}

constexpr uint32_t Pack(const Key& key) { return Pack(key.bytes.data(), key.length); }

struct IndexSlot {
  uint32_t key = 0;  // 0: empty
  uint16_t first = 0;
  uint16_t count = 0;
};

template <typename RowT, std::size_t Rows, std::size_t Slots>
struct KeyIndex {
  static_assert(std::has_single_bit(Slots));
  static constexpr unsigned kShift = 32 - std::countr_zero(Slots);
  static constexpr uint32_t kMultiplier = 0x9E3779B1u;  // Fibonacci hashing

  std::array<IndexSlot, Slots> slots{};
  std::array<RowT, Rows> rows{};  // grouped by key, table order within a key

  constexpr std::size_t Home(uint32_t key) const { return (key * kMultiplier) >> kShift; }

  // The rows of a packed key in table order; none when no row has the key.
  constexpr std::span<const RowT> RowsOf(uint32_t key) const {
    for (std::size_t i = Home(key);; i = (i + 1) & (Slots - 1)) {
      const IndexSlot& slot = slots[i];
      if (slot.key == key) return {rows.data() + slot.first, slot.count};
      if (slot.key == 0) return {};
    }
  }
};

// Slots for the distinct keys of a table: a power of two at least twice their number.
template <typename RowT, std::size_t N>
consteval std::size_t SlotCount(const std::array<RowT, N>& rows) {
  std::array<uint32_t, N> keys{};
  for (std::size_t i = 0; i < N; ++i) keys[i] = Pack(rows[i].key);
  std::sort(keys.begin(), keys.end());
  const auto distinct = std::size_t(std::unique(keys.begin(), keys.end()) - keys.begin());
  return std::bit_ceil(2 * distinct);
}

template <std::size_t Slots, typename RowT, std::size_t N>
consteval KeyIndex<RowT, N, Slots> BuildIndex(const std::array<RowT, N>& rows) {
  if (N > 0xFFFF) throw "too many rows for the index";
  KeyIndex<RowT, N, Slots> index;

  // Each distinct key takes the first free slot from its home on.
  std::array<std::size_t, N> slotOfRow{};
  for (std::size_t r = 0; r < N; ++r) {
    const uint32_t key = Pack(rows[r].key);
    std::size_t i = index.Home(key);
    while (index.slots[i].key != 0 && index.slots[i].key != key) i = (i + 1) & (Slots - 1);
    index.slots[i].key = key;
    ++index.slots[i].count;
    slotOfRow[r] = i;
  }

  uint16_t next = 0;
  for (IndexSlot& slot : index.slots) {
    slot.first = next;
    next = uint16_t(next + slot.count);
  }
  std::array<uint16_t, Slots> filled{};
  for (std::size_t r = 0; r < N; ++r) {
    const std::size_t s = slotOfRow[r];
    index.rows[index.slots[s].first + filled[s]++] = rows[r];
  }
  return index;
}

}  // namespace series

// The index of a constexpr row array: SERIES_INDEX(kYellowRows).
#define SERIES_INDEX(rows) (::series::BuildIndex<::series::SlotCount(rows)>(rows))
