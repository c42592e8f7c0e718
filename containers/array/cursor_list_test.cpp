/*
 * Checks the array-based list by what its calls return, by its full report and by walking its two
 * chains. ListOf and WorkedExample build the starting lists, Walk reads the elements through the
 * iteration calls, and ExpectChainsCoverEverySlot follows the raw indices to test the structure
 * itself. One long pseudo-random run compares the list with a vector, and the last tests make
 * calls outside the contract and expect the report to be unchanged.
 */
#include "containers/array/cursor_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "testing/capture.h"

namespace ds {
namespace {

using testing::StderrOf;
using testing::StdoutOf;

std::string ReportOf(const CursorList& list) {
  return StdoutOf([&] { Report(&list); });
}

CursorList ListOf(std::initializer_list<int> inserts) {
  CursorList list{};
  Init(&list);
  for (const int value : inserts) {
    Insert(&list, value);
  }
  // Returning by value is enough: the links are indices into the record's own array, so a copy is
  // a complete list of its own.
  return list;
}

// Init; insert 1 to 5; insert 6 (refused); delete 3; delete 5; Reset.
CursorList WorkedExample() {
  CursorList list{};
  const std::string errors = StderrOf([&] {
    Init(&list);
    for (const int value : {1, 2, 3, 4, 5, 6}) {
      Insert(&list, value);
    }
    // Slots 0 to 4 hold 1 to 5 here. Deleting 3 frees slot 2 and deleting 5 frees slot 4, so the
    // free chain runs 4, 2 and Head is 3. Reset then sets Current to 3 too.
    Delete(&list, 3);
    Delete(&list, 5);
    Reset(&list);
  });
  EXPECT_EQ(errors, "List is full\n");
  return list;
}

// The values an iteration reads, front first. Moves Current to the end.
std::vector<int> Walk(CursorList* list) {
  std::vector<int> values;
  for (Reset(list); !IsEnd(list); Advance(list)) {
    values.push_back(Read(list));
  }
  return values;
}

// Each slot is on exactly one chain, and on the list chain every Prev names
// the slot before it.
void ExpectChainsCoverEverySlot(const CursorList& list) {
  std::array<int, kCursorListCapacity> timesSeen{};
  int steps = 0;
  for (const int first : {list.Head, list.Free}) {
    int previous = -1;
    for (int s = first; s != -1; s = list.Data[s].Next) {
      // This has to be an ASSERT, since `s` is used as an array index right after it.
      ASSERT_TRUE(0 <= s && s < kCursorListCapacity) << "slot " << s;
      // The steps of both chains are counted together, so a loop in either one stops the walk at
      // the sixth step at the latest.
      ASSERT_LE(++steps, kCursorListCapacity) << "a chain runs in a loop";
      // Prev is not kept up on the free chain and may hold a stale index there, so it is checked
      // on the list chain only.
      if (first == list.Head) {
        EXPECT_EQ(list.Data[s].Prev, previous) << "slot " << s;
      }
      ++timesSeen[static_cast<std::size_t>(s)];
      previous = s;
    }
  }
  // A 0 here would mean a slot lost from both chains, a 2 a slot shared by them.
  EXPECT_EQ(timesSeen, (std::array<int, kCursorListCapacity>{1, 1, 1, 1, 1}));
}

// Prev prints as 0, not -1, because the record is value-initialised and Init writes only Next in
// the slots.
constexpr const char* kFreshReport =
    "\n"
    "List report\n"
    "--------------------------\n"
    "Head: -1\n"
    "Current: -1\n"
    "Free: 0\n"
    "--------------------------\n"
    "Index\tValue\tPrev\tNext\n"
    "0\t0\t0\t1\n"
    "1\t0\t0\t2\n"
    "2\t0\t0\t3\n"
    "3\t0\t0\t4\n"
    "4\t0\t0\t-1\n"
    "--------------------------\n"
    "Garbage collector: 0, 1, 2, 3, 4, \n"
    "--------------------------\n"
    "\n";

// Rows 2 and 4 are free slots: their Value and Prev are left over from the time they held 3 and 5,
// and only their Next, -1 and 2, has a meaning.
constexpr const char* kWorkedExampleReport =
    "\n"
    "List report\n"
    "--------------------------\n"
    "Head: 3\n"
    "Current: 3\n"
    "Free: 4\n"
    "--------------------------\n"
    "Index\tValue\tPrev\tNext\n"
    "0\t1\t1\t-1\n"
    "1\t2\t3\t0\n"
    "2\t3\t3\t-1\n"
    "3\t4\t-1\t1\n"
    "4\t5\t-1\t2\n"
    "--------------------------\n"
    "Garbage collector: 4, 2, \n"
    "--------------------------\n"
    "\n";

TEST(CursorListTest, FreshListIsEmptyAndEverySlotIsFree) {
  CursorList list = ListOf({});
  EXPECT_TRUE(IsEmpty(&list));
  EXPECT_EQ(Count(&list), 0);
  EXPECT_FALSE(Search(&list, 0));  // the free slots hold 0, yet no element does
  Reset(&list);
  EXPECT_TRUE(IsEnd(&list));
  EXPECT_EQ(ReportOf(list), kFreshReport);
  ExpectChainsCoverEverySlot(list);
}

TEST(CursorListTest, FiveInsertsFillTheSlotsInOrderAndASixthIsRefused) {
  CursorList list = ListOf({1, 2, 3, 4, 5});
  // Walk leaves Current at the end of the list, which is why the report below shows -1 for it
  // while Head is 4.
  EXPECT_EQ(Walk(&list), (std::vector<int>{5, 4, 3, 2, 1}));
  const std::string full = ReportOf(list);
  EXPECT_EQ(full,
            "\n"
            "List report\n"
            "--------------------------\n"
            "Head: 4\n"
            "Current: -1\n"
            "Free: -1\n"
            "--------------------------\n"
            "Index\tValue\tPrev\tNext\n"
            "0\t1\t1\t-1\n"
            "1\t2\t2\t0\n"
            "2\t3\t3\t1\n"
            "3\t4\t4\t2\n"
            "4\t5\t-1\t3\n"
            "--------------------------\n"
            "Garbage collector: \n"
            "--------------------------\n"
            "\n");

  std::string out;
  // The captures are nested so that one Insert is checked on both streams: the message must go to
  // standard error and nothing to standard output.
  const std::string err = StderrOf([&] { out = StdoutOf([&] { Insert(&list, 6); }); });
  EXPECT_EQ(err, "List is full\n");
  EXPECT_EQ(out, "");
  EXPECT_EQ(ReportOf(list), full);
  EXPECT_EQ(Count(&list), 5);
}

TEST(CursorListTest, WorkedExample) {
  CursorList list = WorkedExample();
  EXPECT_EQ(Count(&list), 3);
  EXPECT_EQ(ReportOf(list), kWorkedExampleReport);
  EXPECT_EQ(Walk(&list), (std::vector<int>{4, 2, 1}));
  ExpectChainsCoverEverySlot(list);
}

TEST(CursorListTest, DeleteUnlinksTheFirstMatchFromTheFrontOnly) {
  struct Case {
    const char* name;
    std::initializer_list<int> inserts;
    int deleted;
    std::vector<int> remaining;
  };
  // Inserts go to the front, so `remaining` reads in the reverse order of `inserts`. In the first
  // case the list is 7, 8, 7; removing the front 7 leaves 8, 7, whereas removing the other would
  // leave 7, 8.
  const Case cases[] = {
      {"two holders: the later insert goes", {7, 8, 7}, 7, {8, 7}},
      {"front", {1, 2, 3}, 3, {2, 1}},
      {"middle", {1, 2, 3}, 2, {3, 1}},
      {"last", {1, 2, 3}, 1, {3, 2}},
      {"only element", {4}, 4, {}},
      {"absent value", {1, 2}, 9, {2, 1}},
      {"empty list", {}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CursorList list = ListOf(c.inserts);
    std::string out;
    const std::string err = StderrOf([&] { out = StdoutOf([&] { Delete(&list, c.deleted); }); });
    EXPECT_EQ(out + err, "");
    EXPECT_EQ(Walk(&list), c.remaining);
    EXPECT_EQ(IsEmpty(&list), c.remaining.empty());
    ExpectChainsCoverEverySlot(list);
  }
}

TEST(CursorListTest, TheSlotFreedLastIsTakenFirst) {
  CursorList list = ListOf({1, 2, 3, 4});  // slots 0 to 3; slot 4 free
  Delete(&list, 2);                        // slot 1
  Delete(&list, 4);                        // slot 3: free chain 3, 1, 4
  for (const int slot : {3, 1, 4}) {
    // The value is made from the expected slot number, so the two checks below fail if the slots
    // are handed out in another order.
    Insert(&list, 10 * slot);
    EXPECT_EQ(list.Head, slot);
    EXPECT_EQ(list.Data[slot].Value, 10 * slot);
  }
  EXPECT_EQ(list.Free, -1);
}

TEST(CursorListTest, ClearFreesEverySlotInIndexOrderAndKeepsValuesAndPrevs) {
  CursorList list = WorkedExample();
  // The Value and Prev columns match those of kWorkedExampleReport; only Next is rewritten, to 1,
  // 2, 3, 4 and -1.
  Clear(&list);
  EXPECT_TRUE(IsEmpty(&list));
  EXPECT_EQ(ReportOf(list),
            "\n"
            "List report\n"
            "--------------------------\n"
            "Head: -1\n"
            "Current: -1\n"
            "Free: 0\n"
            "--------------------------\n"
            "Index\tValue\tPrev\tNext\n"
            "0\t1\t1\t1\n"
            "1\t2\t3\t2\n"
            "2\t3\t3\t3\n"
            "3\t4\t-1\t4\n"
            "4\t5\t-1\t-1\n"
            "--------------------------\n"
            "Garbage collector: 0, 1, 2, 3, 4, \n"
            "--------------------------\n"
            "\n");
}

// A long run of inserts (full ones included), deletes (absent ones included)
// and clears, against a plain vector holding the same list front first.
TEST(CursorListTest, MatchesAVectorAndKeepsBothChainsOverEverySlot) {
  CursorList list = ListOf({});
  std::vector<int> expected;
  // The fixed seed makes a run repeatable, so that a failing step can be reached again with the
  // same standard library.
  std::minstd_rand random(2024);
  std::uniform_int_distribution<int> operation(0, 20);
  std::uniform_int_distribution<int> value(0, 6);
  // Of the 21 kinds, 0 clears, 1 to 10 insert and 11 to 20 delete. Seven possible values for five
  // slots make duplicates and absent values both common.
  for (int step = 0; step < 500; ++step) {
    const int kind = operation(random);
    const int v = value(random);
    if (kind == 0) {
      Clear(&list);
      expected.clear();
    } else if (kind <= 10) {
      const bool full = static_cast<int>(expected.size()) == kCursorListCapacity;
      EXPECT_EQ(StderrOf([&] { Insert(&list, v); }), full ? "List is full\n" : "");
      if (!full) {
        expected.insert(expected.begin(), v);
      }
    } else {
      Delete(&list, v);
      // std::find stops at the first match from the front, the same element that Delete has to
      // remove.
      const auto found = std::find(expected.begin(), expected.end(), v);
      if (found != expected.end()) {
        expected.erase(found);
      }
    }
    EXPECT_EQ(Search(&list, v), std::find(expected.begin(), expected.end(), v) != expected.end());
    EXPECT_EQ(Count(&list), static_cast<int>(expected.size()));
    // Walk resets the cursor before it reads, so the position left by the step before does not
    // matter.
    ASSERT_EQ(Walk(&list), expected) << "after step " << step;
    ExpectChainsCoverEverySlot(list);
  }
}

TEST(CursorListTest, AllocatedSlotGoesBackToTheFrontOfTheFreeChain) {
  CursorList list = WorkedExample();
  // Slot 4 is on neither chain from here until ReleaseSlot, the state in which a slot may be given
  // back. Its Next is then set to 2 again, so the report comes out as it was.
  const int slot = AllocateSlot(&list);
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(list.Free, 2);
  ReleaseSlot(&list, slot);
  EXPECT_EQ(ReportOf(list), kWorkedExampleReport);
}

// Outside the contract: reading and advancing with the cursor at the end or
// on no slot of the array.
TEST(CursorListTest, ReadAndAdvanceOffTheListReadNoSlot) {
  for (const int cursor : {-1, kCursorListCapacity, 100, -2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(cursor);
    CursorList list = WorkedExample();
    list.Current = cursor;
    EXPECT_EQ(Read(&list), 0);
    Advance(&list);
    EXPECT_EQ(list.Current, -1);
    EXPECT_TRUE(IsEnd(&list));
    // Reset brings Current back to 3, the one field the test changed, so the full report can show
    // that no slot was written.
    Reset(&list);
    EXPECT_EQ(ReportOf(list), kWorkedExampleReport);
  }
}

// Outside the contract: giving back no slot of the array, or a slot that is
// already on the list (0, 3) or on the free chain (4, 2).
TEST(CursorListTest, ReleaseSlotOfABadIndexOrAChainedSlotChangesNothing) {
  for (const int slot : {-1, kCursorListCapacity, -2, INT_MAX, INT_MIN, 0, 3, 4, 2}) {
    SCOPED_TRACE(slot);
    CursorList list = WorkedExample();
    ReleaseSlot(&list, slot);
    // A failed ASSERT inside the helper leaves only the helper. Without this wrapper the test
    // would go on to ReportOf, whose walk of the free chain would not end if that chain had become
    // a loop.
    ASSERT_NO_FATAL_FAILURE(ExpectChainsCoverEverySlot(list));
    EXPECT_EQ(ReportOf(list), kWorkedExampleReport);
  }
}

}  // namespace
}  // namespace ds
