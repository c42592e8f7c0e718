/*
 * Makes the node allocations of the linked containers fail and checks that the failure reaches the
 * caller, that no memory stays allocated and that the container reads as before. A shared helper
 * compares a text of the container's state taken before the call with one taken after the failure.
 * That text is the report where there is one, and for the stacks a listing of the nodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "containers/linked/linked_stack.h"
#include "containers/linked/sentinel_list.h"
#include "testing/allocation_failure.h"
#include "testing/capture.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;
using testing::StdoutOf;

// `add` allocates one node. When that allocation fails, the failure reaches
// the caller, nothing leaks and `state` reads as before.
void ExpectFailedAllocationChangesNothing(const std::function<void()>& add,
                                          const std::function<std::string()>& state) {
  const std::string before = state();
  long live = 0;
  const std::function<void()> afterFailure = [&] {
    EXPECT_EQ(LiveAllocations(), live);
    EXPECT_EQ(state(), before);
  };
  // The count is taken only now, after `afterFailure` is built, so that memory held by the
  // std::function or by `before` belongs to the baseline. The lambda sees the new value because it
  // captures `live` by reference.
  live = LiveAllocations();
  EXPECT_EQ(ForEachFailingAllocation(add, afterFailure), 1);
}

// The stack has no report: its nodes from Top, address and value.
std::string ChainOf(const StackNode* top) {
  std::ostringstream chain;
  for (const StackNode* node = top; node != nullptr; node = node->Next) {
    // The value is printed as a number, so that a control character cannot blur the listing. The
    // address tells a kept node from a new one with the same value.
    chain << static_cast<const void*>(node) << ' ' << int{node->Value} << '\n';
  }
  return chain.str();
}

TEST(LinkedAllocationTest, FailedInsertLeavesTheLinkedListAsItWas) {
  LinkedListRec record{};
  Init(&record);
  LinkedList object;
  for (const int value : {1, 2}) {
    Insert(&record, value);
    object.Insert(value);
  }
  // Current now names a node, so the report would also show a failed insert that moved or cleared
  // the cursor.
  Reset(&record);
  object.Reset();
  ExpectFailedAllocationChangesNothing([&] { Insert(&record, 3); },
                                       [&] { return StdoutOf([&] { Report(&record); }); });
  ExpectFailedAllocationChangesNothing([&] { object.Insert(3); },
                                       [&] { return StdoutOf([&] { object.Report(); }); });
  // The record's nodes are freed by hand, while the destructor of the class form does this for
  // `object`.
  Clear(&record);
}

TEST(LinkedAllocationTest, FailedInsertLeavesTheSentinelListAsItWas) {
  SentinelList list;
  ExpectFailedAllocationChangesNothing([&] { list.Insert(1); },
                                       [&] { return StdoutOf([&] { list.Report(); }); });
  // The second round repeats the failure after a Reset, with the cursor set anew.
  list.Reset();
  ExpectFailedAllocationChangesNothing([&] { list.Insert(2); },
                                       [&] { return StdoutOf([&] { list.Report(); }); });
}

TEST(LinkedAllocationTest, FailedSentinelAllocationLeaksNothing) {
  const long before = LiveAllocations();
  // When the sentinel's allocation fails inside the constructor, the new expression itself frees
  // the memory of the object, so the count returns to `before`.
  const int allocations = ForEachFailingAllocation([] { delete new SentinelList; },
                                                   [&] { EXPECT_EQ(LiveAllocations(), before); });
  EXPECT_EQ(allocations, 2);  // the object, then its sentinel
}

TEST(LinkedAllocationTest, FailedEnqueueLeavesTheQueueAsItWas) {
  LinkedQueueRec record{};
  Init(&record);
  LinkedQueue object;
  for (const int value : {1, 2}) {
    Enqueue(&record, value);
    object.Enqueue(value);
  }
  ExpectFailedAllocationChangesNothing([&] { Enqueue(&record, 3); },
                                       [&] { return StdoutOf([&] { Report(&record); }); });
  ExpectFailedAllocationChangesNothing([&] { object.Enqueue(3); },
                                       [&] { return StdoutOf([&] { object.Report(); }); });
  Clear(&record);
}

TEST(LinkedAllocationTest, FailedPushLeavesTheStackAsItWas) {
  LinkedStackRec record{};
  Init(&record);
  LinkedStack object;
  for (const char value : {'a', 'b'}) {
    Push(&record, value);
    object.Push(value);
  }
  ExpectFailedAllocationChangesNothing([&] { Push(&record, 'c'); },
                                       [&] { return ChainOf(record.Top); });
  ExpectFailedAllocationChangesNothing([&] { object.Push('c'); },
                                       [&] { return ChainOf(object.Top); });
  Clear(&record);
}

}  // namespace
}  // namespace ds
