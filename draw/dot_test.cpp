#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/linked/linked_list.h"
#include "draw/dot_cases.h"
#include "draw/linked_dot.h"
#include "draw/queue_dot.h"
#include "draw/sequence.h"
#include "draw/stack_dot.h"
#include "draw/tree_dot.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"

namespace ds::draw {
namespace {

std::string Expected(const std::string& name) {
  std::ifstream file(std::string(DS_DRAW_TESTDATA) + "/" + name + ".dot", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words first, as a DOT comment, then the DOT text: one file says what
// the picture shows both ways.
std::string AsFile(const Picture& picture) { return "// " + picture.Alt + "\n" + picture.Dot; }

// Each case's expected text is draw/testdata/NAME.dot. Run with
// DS_UPDATE_TESTDATA=1 to write them anew from the drawings, then read the
// difference before committing it.
TEST(DotTest, EveryStateDrawsExactlyItsExpectedText) {
  const bool update = std::getenv("DS_UPDATE_TESTDATA") != nullptr;
  for (const DotCase& c : DotCases()) {
    const std::string actual = AsFile(c.Draw());
    if (update) {
      std::ofstream(std::string(DS_DRAW_TESTDATA) + "/" + c.Name + ".dot", std::ios::binary)
          << actual;
    }
    EXPECT_EQ(actual, Expected(c.Name)) << c.Name;
  }
}

// The same state, wherever the allocator puts the nodes, gives the same
// text: names come from the order the links reach the nodes.
TEST(DotTest, NodeNamesDoNotDependOnAddresses) {
  const auto draw = [] {
    std::vector<std::unique_ptr<int>> spacer;
    LinkedList list;
    for (int value : {3, 1, 2}) {
      spacer.push_back(std::make_unique<int>(value));
      list.Insert(value);
    }
    return Draw(list).Dot;
  };
  const std::string first = draw();
  std::vector<std::unique_ptr<long[]>> shuffle;
  for (int i = 0; i < 20; ++i) {
    shuffle.push_back(std::make_unique<long[]>(3));
  }
  EXPECT_EQ(draw(), first);
}

TEST(DotTest, AWalkCutShortByATallTreeSaysSo) {
  SearchTree tree;
  for (int i = 0; i <= NodeStack::kCapacity; ++i) {
    tree.Insert(tree.Root, std::string(static_cast<std::size_t>(NodeStack::kCapacity - i), 'k'));
  }
  TreeIterator iterator(&tree);
  iterator.Reset();
  ASSERT_TRUE(iterator.Overflowed);
  const Picture picture = Draw(iterator);
  EXPECT_NE(picture.Alt.find("the walk was cut short: the stack overflowed"), std::string::npos)
      << picture.Alt;
  EXPECT_NE(picture.Dot.find("stack: overflowed, walk cut short"), std::string::npos);
}

// A list too long to draw shows its first 200 nodes; links and pointers to
// the rest end on one box that counts them.
TEST(DotTest, ALongListIsDrawnByItsFirstNodes) {
  LinkedList list;
  for (int value = 0; value < 250; ++value) {
    list.Insert(value);
  }
  list.Current = list.Head;
  while (list.Current->Next != nullptr) {
    list.Current = list.Current->Next;
  }
  const Picture picture = Draw(list);
  EXPECT_NE(picture.Dot.find("  n200 [shape=plaintext"), std::string::npos);
  EXPECT_EQ(picture.Dot.find("n201"), std::string::npos);
  EXPECT_NE(picture.Dot.find("  more [shape=plaintext label=\"… 50 more\""), std::string::npos);
  EXPECT_NE(picture.Dot.find("  n200:next:c -> more;"), std::string::npos);
  EXPECT_NE(picture.Dot.find("  pCurrent -> more ["), std::string::npos);
  EXPECT_TRUE(picture.Alt.starts_with("250 nodes: 249, 248, ")) << picture.Alt.substr(0, 40);
  EXPECT_TRUE(picture.Alt.ends_with(", 50 and 50 more; Current on 0")) << picture.Alt;
}

// A ring of thousands of slots shows its ends, the slots about Head and Tail
// and the values between them; each run of slots left out is one cell.
TEST(DotTest, ALargeRingIsDrawnAboutItsIndices) {
  ArrayQueue queue(5000);
  for (int value = 0; value < 4000; ++value) {
    queue.Enqueue(value);
  }
  for (int value = 0; value < 3000; ++value) {
    queue.Dequeue();
  }
  const Picture picture = Draw(queue);
  for (const char* part :
       {"  s0 [", "  s3000 [", "  s4001 [", "  s4999 [", ">… 2997<", ">… 820<", ">… 996<"}) {
    EXPECT_NE(picture.Dot.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(picture.Dot.find("  s2000 ["), std::string::npos);
  // 200 slots drawn, each a node of its own with its place: far from the
  // megabyte that 5000 would take.
  EXPECT_LT(picture.Dot.size(), 50000U);
  EXPECT_NE(picture.Alt.find(" 3199 and 800 more; Head at slot 3000, Tail at slot 4000"),
            std::string::npos)
      << picture.Alt.substr(picture.Alt.size() - 80);
}

TEST(DotTest, ATallStackIsDrawnByItsBottomAndItsTop) {
  ArrayStack stack(1000);
  for (int i = 0; i < 900; ++i) {
    stack.Push(static_cast<char>('a' + i % 26));
  }
  const Picture picture = Draw(stack);
  for (const char* part : {"  s19 [", ">… 703<", "  s723 [", "  s902 [", "pTop -> s900:v:n"}) {
    EXPECT_NE(picture.Dot.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(picture.Dot.find("  s20 ["), std::string::npos);
  EXPECT_NE(picture.Alt.find(" 't' … 700 more 's' "), std::string::npos) << picture.Alt;
}

// The marks a picture says it draws, which its legend tells, are the marks
// its DOT draws: each look is found in the text exactly when its bit is set.
// (Held apart is a place, not a look: the pages' tests hold it.)
void ExpectMarksAsDrawn(const Picture& picture, const std::string& name) {
  struct Look {
    Mark Which;
    std::function<bool(const DotStatement&)> Draws;
  };
  const auto has = [](const DotStatement& statement, const char* text) {
    return statement.Attributes.find(text) != std::string::npos;
  };
  const Look looks[] = {
      {kMarkNew, [&](const DotStatement& s) { return has(s, "#2e7d32"); }},
      {kMarkChanged, [&](const DotStatement& s) { return has(s, "#d9480f"); }},
      {kMarkGhost, [&](const DotStatement& s) { return has(s, "#aaaaaa"); }},
      {kMarkDangling, [&](const DotStatement& s) { return has(s, "#b00020") && has(s, "dashed"); }},
      {kMarkStale, [&](const DotStatement& s) { return has(s, "<font color=\"#999999\">"); }},
  };
  for (const Look& look : looks) {
    const bool drawn =
        std::any_of(picture.Model.Statements.begin(), picture.Model.Statements.end(), look.Draws);
    EXPECT_EQ((picture.Model.Marks & look.Which) != 0, drawn) << name << ", mark " << look.Which;
  }
}

TEST(DotTest, EveryPictureSaysWhichMarksItDraws) {
  for (const DotCase& c : DotCases()) {
    ExpectMarksAsDrawn(c.Draw(), c.Name);
  }
  // A run marks what is new, what changed and what is gone.
  LinkedList list;
  Sequence run;
  list.Insert(1);
  ExpectMarksAsDrawn(run.Next(Draw(list)), "the first picture");
  list.Insert(2);
  const Picture inserted = run.Next(Draw(list));
  EXPECT_EQ(inserted.Model.Marks, kMarkNew | kMarkChanged);
  ExpectMarksAsDrawn(inserted, "after an insert");
  list.Delete(2);
  const Picture deleted = run.Next(Draw(list));
  EXPECT_EQ(deleted.Model.Marks, kMarkGhost | kMarkChanged);
  ExpectMarksAsDrawn(deleted, "after a delete");
}

}  // namespace
}  // namespace ds::draw
