// A list kept in place up to N items, on the heap beyond.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

template <class T, std::size_t N>
class SmallList {
 public:
  void push_back(const T& item) {
    if (size_ < N) {
      few_[size_] = item;
    } else {
      // The first push beyond N copies all N inline items to the heap before appending, so the
      // items stay in one array; with N = 16 the seventeenth push moves items 0 to 15 into many_,
      // then adds itself.
      if (size_ == N) many_.assign(few_.begin(), few_.end());
      many_.push_back(item);
    }
    ++size_;
  }
  void clear() {
    many_.clear();
    size_ = 0;
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Storage follows size: up to N items are read from few_, beyond that from many_, which then
  // holds every item.
  T* begin() { return size_ <= N ? few_.data() : many_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return size_ <= N ? few_.data() : many_.data(); }
  const T* end() const { return begin() + size_; }
  T& operator[](std::size_t i) { return begin()[i]; }
  const T& operator[](std::size_t i) const { return begin()[i]; }

 private:
  std::array<T, N> few_;  // left unset where unused
  std::vector<T> many_;
  std::size_t size_ = 0;
};
