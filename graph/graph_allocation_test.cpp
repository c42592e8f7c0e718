#include <gtest/gtest.h>

#include <climits>
#include <new>

#include "graph/graph.h"
#include "testing/allocation_failure.h"

namespace ds {
namespace {

using testing::FailingAllocation;
using testing::ForEachFailingAllocation;
using testing::LiveAllocations;
using testing::ReservingLargeAllocations;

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

// The largest vertex count: a row table of 2^31 entries (16 GiB) and rows of
// 8 GiB each. The table is served as reserved address space, of which the
// constructor writes one entry before the first row fails; the failure must
// reach the caller, and the rows and table loops must stop at INT_MAX rather
// than run on past it.
TEST(GraphAllocationTest, LargestVertexCountFailingAtItsFirstRowLeaksNothing) {
  const long before = LiveAllocations();
  const ReservingLargeAllocations reserving(std::size_t{1} << 30);
  const FailingAllocation firstRow(2);  // the row table is allocation 1
  EXPECT_THROW(Graph graph(INT_MAX), std::bad_alloc);
  EXPECT_TRUE(firstRow.Fired());
  EXPECT_EQ(LiveAllocations(), before);
}

}  // namespace
}  // namespace ds
