#include <gtest/gtest.h>

#include "containers/array/circular_queue.h"
#include "testing/allocation_failure.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;

// Each constructor makes one allocation, the array; when it fails, the
// failure reaches the caller and nothing is left allocated.
TEST(CircularQueueAllocationTest, FailedArrayAllocationReachesTheCallerAndLeaksNothing) {
  const long before = LiveAllocations();
  const auto nothingLeft = [&] { EXPECT_EQ(LiveAllocations(), before); };
  EXPECT_EQ(ForEachFailingAllocation([] { ArrayQueue queue; }, nothingLeft), 1);
  EXPECT_EQ(ForEachFailingAllocation([] { ArrayQueue queue(7); }, nothingLeft), 1);
  EXPECT_EQ(ForEachFailingAllocation([] { delete new ArrayQueue(3); }, nothingLeft), 2);
  EXPECT_EQ(LiveAllocations(), before);
}

}  // namespace
}  // namespace ds
