#ifndef DS_COMMON_ARRAY_LENGTH_H_
#define DS_COMMON_ARRAY_LENGTH_H_

#include <cstddef>
#include <cstdint>
#include <limits>

namespace ds {

// The element count to hand to new[] for an array of `count` elements of T.
//
// It is `count` itself when count elements fit in std::size_t bytes. A
// negative count, or one whose byte size does not fit, becomes the largest
// count there is: no allocation of that size can succeed, so the
// new-expression fails with std::bad_alloc (std::bad_array_new_length) and a
// wrapped-around, too small size is never allocated.
//
//   int* row = new int[ArrayLength<int>(vertexCount + 1LL)];
template <typename T>
constexpr std::size_t ArrayLength(long long count) noexcept {
  constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();
  if (count < 0) {
    return kLargest;
  }
  const auto elements = static_cast<unsigned long long>(count);
  if (elements > kLargest / sizeof(T)) {
    return kLargest;
  }
  return static_cast<std::size_t>(elements);
}

}  // namespace ds

#endif  // DS_COMMON_ARRAY_LENGTH_H_
