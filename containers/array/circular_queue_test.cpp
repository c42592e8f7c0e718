/*
 * Runs one set of tests over both queue forms, the record through an adapter that gives it the
 * class's member calls, and then tests the class alone for what only it offers, a capacity chosen
 * at construction. Many checks compare the whole printed report, so that the indices and the stale
 * slots are pinned together with the returned values. Each test builds its own queue, so no state
 * passes from one to the next.
 */
#include "containers/array/circular_queue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "testing/record_form.h"
#include "testing/report_text.h"

namespace ds {
namespace {

using testing::ReportOf;

// The record behind the class's member calls, so that one test body runs on
// both forms.
using RecordQueue = testing::RecordForm<StaticQueue>;

// Both forms, with five slots: the record, and the class built by default.
template <typename Queue>
class QueueFormsTest : public ::testing::Test {};

using Forms = ::testing::Types<RecordQueue, ArrayQueue>;
TYPED_TEST_SUITE(QueueFormsTest, Forms);

TYPED_TEST(QueueFormsTest, StartsEmptyWithEverySlotAtZero) {
  TypeParam queue;
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_FALSE(queue.IsFull());
  EXPECT_EQ(ReportOf(queue),
            "Queue report\n"
            "--------------------------\n"
            "Head: 0\n"
            "Tail: 0\n"
            "0   0\n"
            "1   0\n"
            "2   0\n"
            "3   0\n"
            "4   0\n"
            "--------------------------\n"
            "\n");
}

TYPED_TEST(QueueFormsTest, WrapsAroundAndGivesValuesBackInOrder) {
  TypeParam queue;
  // Four values fill the five slots: Tail comes to rest on slot 4, and the slot after it is 0,
  // where Head still is.
  for (const int value : {10, 20, 30, 40}) {
    EXPECT_FALSE(queue.IsFull());
    queue.Enqueue(value);
  }
  EXPECT_TRUE(queue.IsFull());
  EXPECT_EQ(queue.Dequeue(), 10);
  EXPECT_EQ(queue.Dequeue(), 20);
  // 50 goes into slot 4 and Tail wraps to 0; 60 then overwrites the stale 10 in slot 0 and Tail
  // becomes 1. The slot after it is 2, which is Head, so the queue is full again while slot 1
  // keeps the stale 20.
  queue.Enqueue(50);
  queue.Enqueue(60);
  EXPECT_TRUE(queue.IsFull());
  EXPECT_EQ(ReportOf(queue),
            "Queue report\n"
            "--------------------------\n"
            "Head: 2\n"
            "Tail: 1\n"
            "0   60\n"
            "1   20\n"
            "2   30\n"
            "3   40\n"
            "4   50\n"
            "--------------------------\n"
            "\n");
  for (const int value : {30, 40, 50, 60}) {
    EXPECT_EQ(queue.Front(), value);
    // The second call would give another value if the first had moved Head.
    EXPECT_EQ(queue.Front(), value);
    EXPECT_EQ(queue.Dequeue(), value);
  }
  EXPECT_TRUE(queue.IsEmpty());
}

TYPED_TEST(QueueFormsTest, ClearResetsTheIndicesAndKeepsTheSlots) {
  TypeParam queue;
  for (const int value : {1, 2, 3}) {
    queue.Enqueue(value);
  }
  // Head is now 1 and Tail 3, so Clear has two indices to bring back to 0.
  queue.Dequeue();
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_EQ(ReportOf(queue),
            "Queue report\n"
            "--------------------------\n"
            "Head: 0\n"
            "Tail: 0\n"
            "0   1\n"
            "1   2\n"
            "2   3\n"
            "3   0\n"
            "4   0\n"
            "--------------------------\n"
            "\n");
}

// Outside the contract: Enqueue on a full queue, Dequeue and Front on an
// empty one whose slots hold stale values.
TYPED_TEST(QueueFormsTest, RefusedCallsChangeNothing) {
  TypeParam queue;
  for (const int value : {10, 20, 30, 40}) {
    queue.Enqueue(value);
  }
  const std::string full = ReportOf(queue);
  queue.Enqueue(99);
  EXPECT_EQ(ReportOf(queue), full);

  // Head goes to 2, 50 fills slot 4 and Tail wraps to 0; the three removals below then bring Head
  // to 0 as well. Slot 0 still holds 10, so reading the slot at Head without testing for empty
  // would give 10 instead of 0.
  queue.Dequeue();
  queue.Dequeue();
  queue.Enqueue(50);
  for (int i = 0; i < 3; ++i) {
    queue.Dequeue();
  }
  ASSERT_TRUE(queue.IsEmpty());
  const std::string empty = ReportOf(queue);
  EXPECT_EQ(queue.Front(), 0);
  EXPECT_EQ(queue.Dequeue(), 0);
  EXPECT_EQ(ReportOf(queue), empty);
  EXPECT_TRUE(queue.IsEmpty());
}

TEST(ArrayQueueTest, CapacityAsAskedIfPositiveElseFiveAndHoldsOneValueLess) {
  struct Case {
    int asked;
    int size;
  };
  for (const Case c :
       {Case{0, 5}, Case{-3, 5}, Case{INT_MIN, 5}, Case{1, 1}, Case{2, 2}, Case{7, 7}}) {
    SCOPED_TRACE(c.asked);
    ArrayQueue queue(c.asked);
    EXPECT_EQ(queue.Size, c.size);
    EXPECT_EQ(queue.DefaultSize, 5);
    EXPECT_TRUE(queue.IsEmpty());
    int held = 0;
    // The bound on `held` ends the loop even if IsFull never turns true; `held` would then equal
    // the size and fail the check below. With one slot the loop does not run at all.
    while (!queue.IsFull() && held < c.size) {
      queue.Enqueue(100 + held);
      ++held;
    }
    EXPECT_EQ(held, c.size - 1);
    for (int i = 0; i < held; ++i) {
      EXPECT_EQ(queue.Dequeue(), 100 + i);
    }
    EXPECT_TRUE(queue.IsEmpty());
  }
  EXPECT_EQ(ArrayQueue().Size, 5);
}

TEST(ArrayQueueTest, ReportPrintsOneLinePerSlotOfTheCapacity) {
  ArrayQueue three(3);
  three.Enqueue(1);
  three.Enqueue(2);
  EXPECT_EQ(three.Dequeue(), 1);
  // 3 goes into slot 2, the last one, and Tail wraps to 0. Head is 1, so the queue is full with
  // the stale 1 in the free slot.
  three.Enqueue(3);
  EXPECT_TRUE(three.IsFull());
  EXPECT_EQ(ReportOf(three),
            "Queue report\n"
            "--------------------------\n"
            "Head: 1\n"
            "Tail: 0\n"
            "0   1\n"
            "1   2\n"
            "2   3\n"
            "--------------------------\n"
            "\n");

  // A single slot is empty and full at once, and refuses every value.
  ArrayQueue one(1);
  EXPECT_TRUE(one.IsEmpty());
  EXPECT_TRUE(one.IsFull());
  one.Enqueue(7);
  // The 0 shows that the 7 was refused, not stored.
  EXPECT_EQ(one.Dequeue(), 0);
  EXPECT_EQ(ReportOf(one),
            "Queue report\n"
            "--------------------------\n"
            "Head: 0\n"
            "Tail: 0\n"
            "0   0\n"
            "--------------------------\n"
            "\n");
}

}  // namespace
}  // namespace ds
