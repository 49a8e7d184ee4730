#pragma once
// A cursor that walks a fixed list of items round and round, forwards or backwards.
#include <stdexcept>
#include <vector>

template <class T>
class CircularArray {
 public:
  explicit CircularArray(std::vector<T> items)
      : array(std::move(items)), count(static_cast<int>(array.size())) {}

  // The next item; the first call gives item 0, and after the last item comes item 0 again.
  const T& Next() {
    RequireItems();
    index = (index + 1) % count;
    return array[static_cast<std::size_t>(index)];
  }
  // The previous item; called first, it gives the last item.
  const T& Previous() {
    RequireItems();
    index = index - 1;
    if (index < 0) index = count - 1;
    return array[static_cast<std::size_t>(index)];
  }

 private:
  void RequireItems() const {
    if (count == 0) throw std::out_of_range("CircularArray: there are no items to step through");
  }

  std::vector<T> array;
  int index = -1;
  int count = 0;
};
