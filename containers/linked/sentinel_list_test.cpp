/*
 * Checks the sentinel's ring through the printed report, compared whole, and through the public
 * links Nil and Current. Addresses differ from run to run, so each expected text is put together
 * from those the list holds at that moment. The cases go from the sentinel alone to one node,
 * three nodes and a cursor that passes the end.
 */
#include "containers/linked/sentinel_list.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/report_text.h"

// The operations the sentinel list shares with the linked list are driven
// through the same table in linked_list_test.cpp; here are the sentinel's own.

namespace ds {
namespace {

using testing::AddressText;
using testing::ReportOf;

TEST(SentinelListTest, NewAndClearedListsAreTheSentinelAlone) {
  SentinelList fresh;
  SentinelList cleared;
  cleared.Insert(1);
  cleared.Insert(2);
  // Current moves off Nil here, so the check after Clear shows that Clear brings it back.
  cleared.Reset();
  cleared.Clear();
  for (const SentinelList* list : {&fresh, &cleared}) {
    const std::string nil = AddressText(list->Nil);
    // clang-format off
    EXPECT_EQ(ReportOf(*list),
              "List report\n"
              "--------------------------\n"
              "Sentinel Nil: " + nil + "\n"
              "         Nil->Prev: " + nil + "\n"
              "         Nil->Next: " + nil + "\n"
              "Current: " + nil + "\n"
              "--------------------------\n");
    // clang-format on
    EXPECT_TRUE(list->IsEnd());
  }
}

TEST(SentinelListTest, FirstNodeIsBothEndsAndDeletingItClosesTheRingAgain) {
  SentinelList list;
  list.Insert(7);
  const std::string nil = AddressText(list.Nil);
  // The address is kept as text, which stays usable after Delete has freed the node.
  const std::string node = AddressText(list.Nil->Next);
  // clang-format off
  EXPECT_EQ(ReportOf(list),
            "List report\n"
            "--------------------------\n"
            "Sentinel Nil: " + nil + "\n"
            "         Nil->Prev: " + node + "\n"
            "         Nil->Next: " + node + "\n"
            "Current: " + nil + "\n"
            "7\t" + nil + "\t" + nil + "\n"
            "--------------------------\n");
  // clang-format on
  list.Delete(7);
  EXPECT_EQ(list.Nil->Prev, list.Nil);
  EXPECT_EQ(list.Nil->Next, list.Nil);
}

TEST(SentinelListTest, ReportsEveryNodesLinksFromNilsNext) {
  SentinelList list;
  // Insert works at the front, so 1, 2, 3 stand in the ring as 3, 2, 1.
  for (const int value : {1, 2, 3}) {
    list.Insert(value);
  }
  list.Reset();
  const Node* three = list.Nil->Next;
  const Node* two = three->Next;
  const Node* one = two->Next;
  const std::string nil = AddressText(list.Nil);
  // clang-format off
  EXPECT_EQ(ReportOf(list),
            "List report\n"
            "--------------------------\n"
            "Sentinel Nil: " + nil + "\n"
            "         Nil->Prev: " + AddressText(one) + "\n"
            "         Nil->Next: " + AddressText(three) + "\n"
            "Current: " + AddressText(three) + "\n"
            "3\t" + nil + "\t" + AddressText(two) + "\n"
            "2\t" + AddressText(three) + "\t" + AddressText(one) + "\n"
            "1\t" + AddressText(two) + "\t" + nil + "\n"
            "--------------------------\n");
  // clang-format on
}

TEST(SentinelListTest, AdvanceGoesOnRoundTheRing) {
  SentinelList list;
  // With no nodes Nil->Next is Nil itself, so the cursor stays where it is.
  list.Advance();
  EXPECT_EQ(list.Current, list.Nil);
  list.Insert(1);
  list.Insert(2);
  list.Reset();
  // From 2 the first Advance reaches 1 and the second reaches Nil.
  list.Advance();
  list.Advance();
  EXPECT_TRUE(list.IsEnd());
  // Callers never read at the end; it gives 0, not the sentinel's unset Value.
  EXPECT_EQ(list.Read(), 0);
  // One more step leaves Nil for the first node, 2, the last value inserted.
  list.Advance();
  EXPECT_EQ(list.Read(), 2);
}

}  // namespace
}  // namespace ds
