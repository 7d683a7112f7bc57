// The byte tests plans are written in: probes of a heading at offsets from its position, and
// the byte patterns of context rules, each written with its Windows-1251 letters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Cp1251.h"

namespace scanplan_detail {

// The Windows-1251 byte of a one-character UTF-8 literal.
template <std::size_t N>
consteval std::uint8_t OneLetter(const char (&utf8)[N]) {
  const std::string_view text(utf8, N - 1);
  std::size_t i = 0;
  const char32_t cp = cp1251::NextLiteralCodePoint(text, i);
  if (i != text.size()) throw "a probe holds exactly one character";
  const int byte = cp1251::FromUnicode(cp);
  if (byte < 0) throw "character outside Windows-1251";
  return static_cast<std::uint8_t>(byte);
}

}  // namespace scanplan_detail

// A short list of fixed capacity that can be written as constexpr data: {a, b, c}.
template <class T, std::size_t Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) {
      if (size_ == Capacity) throw "list over capacity";
      items_[size_++] = item;
    }
  }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

// One probed byte: the page byte at (position + offset) must equal `byte`.
struct Probe {
  std::int32_t offset = 0;
  std::uint8_t byte = 0;

  constexpr Probe() = default;
  constexpr Probe(std::int32_t at, std::uint8_t value) : offset(at), byte(value) {}
  template <std::size_t N>
  consteval Probe(std::int32_t at, const char (&letter)[N])
      : offset(at), byte(scanplan_detail::OneLetter(letter)) {}
};

// A heading or marker: every probe must match; the bytes between probes are not tested.
using ProbeList = FixedList<Probe, 8>;

// The bytes of a rule, written as a literal: "nk\">" is 6E 6B 22 3E.
class BytePattern {
 public:
  constexpr BytePattern() = default;
  template <std::size_t N>
  consteval BytePattern(const char (&utf8)[N]) {
    const std::string_view text(utf8, N - 1);
    for (std::size_t i = 0; i < text.size();) {
      const int byte = cp1251::FromUnicode(cp1251::NextLiteralCodePoint(text, i));
      if (byte < 0) throw "character outside Windows-1251";
      if (size_ == bytes_.size()) throw "pattern too long";
      bytes_[size_++] = static_cast<std::uint8_t>(byte);
    }
  }
  constexpr std::size_t size() const { return size_; }
  constexpr std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }

 private:
  std::array<std::uint8_t, 8> bytes_{};
  std::size_t size_ = 0;
};
