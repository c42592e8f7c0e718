#include "common/array_length.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <new>

#include "testing/largest_request.h"

namespace ds {
namespace {

TEST(ArrayLengthTest, OverflowingOrNegativeCountsBecomeTheLargestLength) {
  constexpr std::size_t kLargest = SIZE_MAX;
  EXPECT_EQ(ArrayLength<int>(0), 0U);
  EXPECT_EQ(ArrayLength<int>(INT_MAX), static_cast<std::size_t>(INT_MAX));
  EXPECT_EQ(ArrayLength<int>(-1), kLargest);
  EXPECT_EQ(ArrayLength<double>(LLONG_MIN), kLargest);
  // The byte size of SIZE_MAX / 8 doubles still fits; one more does not.
  constexpr auto kFits = static_cast<long long>(SIZE_MAX / sizeof(double));
  EXPECT_EQ(ArrayLength<double>(kFits), static_cast<std::size_t>(kFits));
  EXPECT_EQ(ArrayLength<double>(kFits + 1), kLargest);
  EXPECT_EQ(ArrayLength<char>(LLONG_MAX), static_cast<std::size_t>(LLONG_MAX));
}

// The largest length makes the new-expression fail rather than allocate.
TEST(ArrayLengthTest, NewOfTheLargestLengthThrows) {
  DS_SKIP_IF_LARGEST_REQUEST_ENDS_PROCESS();
  // volatile: counts known only at run time, as they are in the product.
  const volatile long long tooMany = LLONG_MAX;
  const volatile long long negative = -1;
  EXPECT_THROW(delete[] new int[ArrayLength<int>(tooMany)], std::bad_alloc);
  EXPECT_THROW(delete[] new double*[ArrayLength<double*>(negative)], std::bad_alloc);
}

}  // namespace
}  // namespace ds
