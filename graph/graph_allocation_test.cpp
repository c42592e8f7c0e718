#include <gtest/gtest.h>

#include "graph/graph.h"
#include "testing/allocation_failure.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;

// The row table, then four rows: whichever of the five allocations fails, the
// failure reaches the caller and whatever was allocated before it is released.
TEST(GraphAllocationTest, FailedAllocationInConstructorLeaksNothing) {
  const long before = LiveAllocations();
  const int allocations = ForEachFailingAllocation([] { Graph graph(4); },
                                                   [&] { EXPECT_EQ(LiveAllocations(), before); });
  EXPECT_EQ(allocations, 5);
  EXPECT_EQ(LiveAllocations(), before);
}

TEST(GraphAllocationTest, FailureOnHeapConstructionReleasesTheObject) {
  const long before = LiveAllocations();
  const int allocations = ForEachFailingAllocation([] { delete new Graph(2); },
                                                   [&] { EXPECT_EQ(LiveAllocations(), before); });
  EXPECT_EQ(allocations, 4);  // the object, the row table, two rows
}

}  // namespace
}  // namespace ds
