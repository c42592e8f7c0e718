#include "containers/linked/linked_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "containers/linked/sentinel_list.h"
#include "testing/record_form.h"
#include "testing/report_text.h"

namespace ds {
namespace {

using testing::AddressText;
using testing::ReportOf;

// The record form behind the member calls of the class form, so that one
// table of cases drives both; its fields stay reachable as list.Head.
using RecordList = testing::RecordForm<LinkedListRec>;

struct ListNames {
  template <typename List>
  static std::string GetName(int) {
    if constexpr (std::is_same_v<List, RecordList>) {
      return "Record";
    } else if constexpr (std::is_same_v<List, LinkedList>) {
      return "Class";
    } else {
      return "Sentinel";
    }
  }
};

// The values from the cursor to the end, read through the cursor. A broken
// ring cannot make it loop for ever.
template <typename List>
std::vector<int> Walk(List& list) {
  std::vector<int> values;
  for (int steps = 0; !list.IsEnd() && steps < 100; ++steps, list.Advance()) {
    values.push_back(list.Read());
  }
  return values;
}

template <typename List>
std::vector<int> ValuesOf(List& list) {
  list.Reset();
  return Walk(list);
}

// The values from the last node back to the first, along Prev links.
std::vector<int> BackwardOf(const Node* head) {
  std::vector<int> values;
  const Node* last = head;
  while (last != nullptr && last->Next != nullptr) {
    last = last->Next;
  }
  for (const Node* node = last; node != nullptr; node = node->Prev) {
    values.push_back(node->Value);
  }
  return values;
}
std::vector<int> BackwardOf(const LinkedListRec& list) { return BackwardOf(list.Head); }
std::vector<int> BackwardOf(const LinkedList& list) { return BackwardOf(list.Head); }
std::vector<int> BackwardOf(const SentinelList& list) {
  std::vector<int> values;
  for (const Node* node = list.Nil->Prev; node != list.Nil; node = node->Prev) {
    values.push_back(node->Value);
  }
  return values;
}

// Both forms of the list, and the sentinel list, which offers the same
// operations, must agree on every case.
template <typename List>
class ListTest : public ::testing::Test {};
using Lists = ::testing::Types<RecordList, LinkedList, SentinelList>;
TYPED_TEST_SUITE(ListTest, Lists, ListNames);

struct ListCase {
  const char* name;
  std::vector<int> inserted;
  std::vector<int> deleted;
  std::vector<int> expected;  // from the front
};

const ListCase kListCases[] = {
    {"Empty", {}, {}, {}},
    {"NewestFirst", {1, 2, 3}, {}, {3, 2, 1}},
    {"DeleteFirst", {1, 2, 3}, {3}, {2, 1}},
    {"DeleteLast", {1, 2, 3}, {1}, {3, 2}},
    {"DeleteMiddle", {1, 2, 3}, {2}, {3, 1}},
    {"DeleteOnly", {7}, {7}, {}},
    {"DeleteAll", {1, 2, 3}, {2, 1, 3}, {}},
    {"DeleteAbsent", {1, 2}, {9}, {2, 1}},
    {"DeleteFromEmpty", {}, {4}, {}},
    {"DeleteFrontmostOfTwo", {5, 1, 5}, {5}, {1, 5}},
    {"DeleteBothOfTwo", {5, 1, 5}, {5, 5}, {1}},
};

TYPED_TEST(ListTest, InsertAndDeleteKeepValuesAndLinksInOrder) {
  for (const ListCase& c : kListCases) {
    SCOPED_TRACE(c.name);
    TypeParam list;
    for (const int value : c.inserted) {
      list.Insert(value);
    }
    for (const int value : c.deleted) {
      list.Delete(value);
    }
    EXPECT_EQ(ValuesOf(list), c.expected);
    EXPECT_EQ(BackwardOf(list), std::vector<int>(c.expected.rbegin(), c.expected.rend()));
    EXPECT_EQ(list.Count(), static_cast<int>(c.expected.size()));
    EXPECT_EQ(list.IsEmpty(), c.expected.empty());
    for (int value = 0; value <= 9; ++value) {
      EXPECT_EQ(list.Search(value), std::ranges::count(c.expected, value) > 0) << value;
    }
  }
}

TYPED_TEST(ListTest, InsertLeavesTheCursorOnItsNode) {
  TypeParam list;
  list.Insert(1);
  list.Insert(2);
  list.Reset();
  list.Insert(3);
  // The 3 went in front of the cursor, so it is not visited before the next Reset.
  EXPECT_EQ(Walk(list), (std::vector<int>{2, 1}));
  EXPECT_TRUE(list.IsEnd());
  EXPECT_EQ(ValuesOf(list), (std::vector<int>{3, 2, 1}));
}

TYPED_TEST(ListTest, DeletingTheNeighboursLeavesTheCursorOnItsNode) {
  TypeParam list;
  for (const int value : {1, 2, 3}) {
    list.Insert(value);
  }
  list.Reset();
  list.Advance();
  list.Delete(3);
  list.Delete(1);
  EXPECT_EQ(list.Read(), 2);
  list.Advance();
  EXPECT_TRUE(list.IsEnd());
}

TYPED_TEST(ListTest, CursorIsAtTheEndOnNewEmptyAndClearedLists) {
  TypeParam list;
  EXPECT_TRUE(list.IsEnd());
  list.Reset();
  EXPECT_TRUE(list.IsEnd());
  list.Insert(4);
  list.Reset();
  EXPECT_FALSE(list.IsEnd());
  list.Clear();
  EXPECT_TRUE(list.IsEnd());
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Count(), 0);
  list.Insert(5);
  EXPECT_EQ(ValuesOf(list), std::vector<int>{5});
}

// The two forms of the list ended by null links.
template <typename List>
class LinkedListTest : public ::testing::Test {};
using LinkedListForms = ::testing::Types<RecordList, LinkedList>;
TYPED_TEST_SUITE(LinkedListTest, LinkedListForms, ListNames);

TYPED_TEST(LinkedListTest, ReportsAnEmptyListAsTwoNullLinks) {
  const TypeParam list;
  const std::string null = AddressText(nullptr);
  // clang-format off
  EXPECT_EQ(ReportOf(list),
            "List report\n"
            "--------------------------\n"
            "Head: " + null + "\n"
            "Current: " + null + "\n"
            "--------------------------\n");
  // clang-format on
}

TYPED_TEST(LinkedListTest, ReportsEveryNodesLinksFromHead) {
  TypeParam list;
  for (const int value : {1, 2, 3}) {
    list.Insert(value);
  }
  list.Reset();
  list.Advance();
  const std::string null = AddressText(nullptr);
  const Node* three = list.Head;
  const Node* two = three->Next;
  const Node* one = two->Next;
  // clang-format off
  EXPECT_EQ(ReportOf(list),
            "List report\n"
            "--------------------------\n"
            "Head: " + AddressText(three) + "\n"
            "Current: " + AddressText(two) + "\n"
            "3\t" + null + "\t" + AddressText(two) + "\n"
            "2\t" + AddressText(three) + "\t" + AddressText(one) + "\n"
            "1\t" + AddressText(two) + "\t" + null + "\n"
            "--------------------------\n");
  // clang-format on
}

TYPED_TEST(LinkedListTest, DeleteLeavesCurrentOnTheRemovedNodesAddress) {
  TypeParam list;
  list.Insert(1);
  list.Insert(2);
  list.Reset();
  const std::string removed = AddressText(list.Current);
  list.Delete(2);
  const std::string null = AddressText(nullptr);
  // clang-format off
  EXPECT_EQ(ReportOf(list),
            "List report\n"
            "--------------------------\n"
            "Head: " + AddressText(list.Head) + "\n"
            "Current: " + removed + "\n"
            "1\t" + null + "\t" + null + "\n"
            "--------------------------\n");
  // clang-format on
  list.Reset();
  EXPECT_EQ(list.Read(), 1);
}

// Callers never read or advance at the end; doing so gives 0 and stays there.
TYPED_TEST(LinkedListTest, ReadAndAdvanceAtTheEndGiveZeroAndStayThere) {
  TypeParam list;
  EXPECT_EQ(list.Read(), 0);
  list.Advance();
  EXPECT_TRUE(list.IsEnd());
  list.Insert(7);
  list.Reset();
  list.Advance();
  EXPECT_EQ(list.Read(), 0);
  list.Advance();
  EXPECT_TRUE(list.IsEnd());
}

}  // namespace
}  // namespace ds
