#include "containers/linked/linked_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "testing/record_form.h"
#include "testing/report_text.h"

namespace ds {
namespace {

using testing::AddressText;
using testing::ReportOf;

// The record form behind the member calls of the class form, so that one
// set of cases drives both; its fields stay reachable as queue.Head.
using RecordQueue = testing::RecordForm<LinkedQueueRec>;

struct QueueNames {
  template <typename Queue>
  static std::string GetName(int) {
    return std::is_same_v<Queue, RecordQueue> ? "Record" : "Class";
  }
};

template <typename Queue>
class LinkedQueueTest : public ::testing::Test {};
using QueueForms = ::testing::Types<RecordQueue, LinkedQueue>;
TYPED_TEST_SUITE(LinkedQueueTest, QueueForms, QueueNames);

// The report of a queue with no node: Head null, Tail as given.
// clang-format off
std::string EmptyReport(const std::string& tail) {
  return "Queue report\n"
         "--------------------------\n"
         "Head: " + AddressText(nullptr) + "\n"
         "Tail: " + tail + "\n"
         "--------------------------\n"
         "\n";
}
// clang-format on

TYPED_TEST(LinkedQueueTest, ValuesLeaveInTheOrderTheyCame) {
  TypeParam queue;
  for (const int value : {1, 2, 3}) {
    queue.Enqueue(value);
  }
  for (const int expected : {1, 2, 3}) {
    EXPECT_EQ(queue.Front(), expected);
    EXPECT_EQ(queue.Dequeue(), expected);
  }
  EXPECT_TRUE(queue.IsEmpty());
}

TYPED_TEST(LinkedQueueTest, ReportsEveryNodeFromHeadToTail) {
  TypeParam queue;
  for (const int value : {1, 2, 3}) {
    queue.Enqueue(value);
  }
  const QueueNode* first = queue.Head;
  const QueueNode* second = first->Next;
  const QueueNode* third = second->Next;
  // clang-format off
  EXPECT_EQ(ReportOf(queue),
            "Queue report\n"
            "--------------------------\n"
            "Head: " + AddressText(first) + "\n"
            "Tail: " + AddressText(third) + "\n" +
            AddressText(first) + "\t1\t" + AddressText(second) + "\n" +
            AddressText(second) + "\t2\t" + AddressText(third) + "\n" +
            AddressText(third) + "\t3\t" + AddressText(nullptr) + "\n"
            "--------------------------\n"
            "\n");
  // clang-format on
}

TYPED_TEST(LinkedQueueTest, NewAndClearedQueuesReportTwoNullLinks) {
  TypeParam fresh;
  TypeParam cleared;
  cleared.Enqueue(1);
  cleared.Enqueue(2);
  cleared.Clear();
  for (const TypeParam* queue : {&fresh, &cleared}) {
    EXPECT_EQ(ReportOf(*queue), EmptyReport(AddressText(nullptr)));
    EXPECT_TRUE(queue->IsEmpty());
  }
  cleared.Enqueue(3);
  EXPECT_EQ(cleared.Front(), 3);
}

TYPED_TEST(LinkedQueueTest, TailKeepsTheLastNodesAddressAndIsNotFollowed) {
  TypeParam queue;
  queue.Enqueue(7);
  const std::string node = AddressText(queue.Head);
  // clang-format off
  EXPECT_EQ(ReportOf(queue),
            "Queue report\n"
            "--------------------------\n"
            "Head: " + node + "\n"
            "Tail: " + node + "\n" +
            node + "\t7\t" + AddressText(nullptr) + "\n"
            "--------------------------\n"
            "\n");
  // clang-format on
  EXPECT_EQ(queue.Dequeue(), 7);
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_EQ(ReportOf(queue), EmptyReport(node));
  // Following the old Tail would write into a freed node, which the
  // sanitizers stop.
  queue.Enqueue(8);
  EXPECT_EQ(queue.Head, queue.Tail);
  EXPECT_EQ(queue.Head->Next, nullptr);
  EXPECT_EQ(queue.Front(), 8);
}

// Callers never take from an empty queue; doing so gives 0 and changes nothing.
TYPED_TEST(LinkedQueueTest, DequeueAndFrontOnAnEmptyQueueGiveZero) {
  TypeParam queue;
  queue.Enqueue(1);
  queue.Dequeue();
  const std::string before = ReportOf(queue);
  EXPECT_EQ(queue.Front(), 0);
  EXPECT_EQ(queue.Dequeue(), 0);
  EXPECT_EQ(ReportOf(queue), before);
}

}  // namespace
}  // namespace ds
