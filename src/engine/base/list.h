#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace moxa {

/// A vector counted in ints, where a bad index throws: that ends one callback instead of the game.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  int count() const { return static_cast<int>(Base::size()); }
  decltype(auto) operator[](int index) { return Base::operator[](checked(index)); }
  decltype(auto) operator[](int index) const { return Base::operator[](checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[count() - 1]; }
  decltype(auto) back() const { return (*this)[count() - 1]; }

  bool contains(const T& item) const { return indexOf(item) >= 0; }
  /// -1 when the item is not in the list.
  int indexOf(const T& item) const {
    const auto found = std::find(Base::begin(), Base::end(), item);
    return found == Base::end() ? -1 : static_cast<int>(found - Base::begin());
  }

 private:
  size_t checked(int index) const {
    if (index < 0 || index >= count()) {
      throw std::out_of_range("index " + std::to_string(index) + " in a list of " + std::to_string(count()));
    }
    return static_cast<size_t>(index);
  }
};

/// `count` whole numbers in a row, from `first` up.
inline List<int> numbers(int count, int first = 0) {
  List<int> row;
  for (int i = 0; i < count; ++i) row.push_back(first + i);
  return row;
}

}  // namespace moxa
