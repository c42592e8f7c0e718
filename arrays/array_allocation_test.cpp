#include <gtest/gtest.h>

#include "arrays/array_routines.h"
#include "testing/allocation_failure.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;

// The row table, then three rows: whichever allocation fails, the rows made
// before it are released and the failure reaches the caller.
TEST(ArrayAllocationTest, FailedRowAllocationLeaksNothing) {
  const long before = LiveAllocations();
  const int allocations = ForEachFailingAllocation([] { Free2D(Allocate2D(3, 4), 3); },
                                                   [&] { EXPECT_EQ(LiveAllocations(), before); });
  EXPECT_EQ(allocations, 4);
}

}  // namespace
}  // namespace ds
