#include <gtest/gtest.h>

#include "containers/array/array_stack.h"
#include "testing/allocation_failure.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;

// Each constructor makes one allocation, the array; when it fails, the
// failure reaches the caller and nothing is left allocated.
TEST(ArrayStackAllocationTest, FailedArrayAllocationReachesTheCallerAndLeaksNothing) {
  const long before = LiveAllocations();
  const auto nothingLeft = [&] { EXPECT_EQ(LiveAllocations(), before); };
  EXPECT_EQ(ForEachFailingAllocation([] { ArrayStack stack; }, nothingLeft), 1);
  EXPECT_EQ(ForEachFailingAllocation([] { ArrayStack stack(7); }, nothingLeft), 1);
  EXPECT_EQ(ForEachFailingAllocation([] { delete new ArrayStack(3); }, nothingLeft), 2);
  EXPECT_EQ(LiveAllocations(), before);
}

}  // namespace
}  // namespace ds
