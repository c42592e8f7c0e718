#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "containers/array/array_stack.h"
#include "containers/array/circular_queue.h"
#include "containers/linked/linked_list.h"
#include "draw/dot_cases.h"
#include "draw/dot_writer.h"
#include "draw/inks.h"
#include "draw/linked_dot.h"
#include "draw/queue_dot.h"
#include "draw/sequence.h"
#include "draw/stack_dot.h"
#include "draw/tree_dot.h"
#include "draw/word_room.h"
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

// The geometry of a picture's stack arrows, from the places the drawing
// gives: each arrow is its run of straight lines through its corners
// (round3a, round3b, ...) into its node.
struct Line {
  Point From;
  Point To;
};

struct Ink {
  std::string Name;
  Box Extent;
};

// What the arrows must keep clear of: the tree's nodes, at least 0.75 by
// 0.5 inches as Graphviz draws a short key, the null marks and the stack's
// marks.
std::vector<Ink> InkOf(const DotModel& model) {
  std::vector<Ink> ink;
  for (const DotStatement& node : model.Statements) {
    if (node.Type != DotStatement::Kind::kNode || !node.Position.has_value()) {
      continue;
    }
    const Point at = *node.Position;
    const auto around = [&](double wide, double high) {
      ink.push_back(
          {node.Name, {at.X - wide / 2, at.Y - high / 2, at.X + wide / 2, at.Y + high / 2}});
    };
    if (node.Name.starts_with("null")) {
      around(0.06, 0.06);
    } else if (node.Name.starts_with("below")) {
      around(WordWidth("a node not drawn"), 0.2);
    } else if (node.Name.starts_with("dangling")) {
      around(WordWidth("dangling"), 0.2);
    } else if (node.Name.starts_with("n")) {
      around(0.75, 0.5);
    }
  }
  return ink;
}

// Each arrow's lines by the node it ends on, from its first corner.
std::map<std::string, std::vector<Line>> StackArrowsOf(const DotModel& model) {
  std::map<std::string, Point> at;
  for (const DotStatement& node : model.Statements) {
    if (node.Position.has_value()) {
      at[node.Name] = *node.Position;
    }
  }
  std::map<std::string, std::vector<Line>> arrows;
  std::map<std::string, std::string> ends;  // the arrow's corner names -> its node
  for (auto statement = model.Statements.rbegin(); statement != model.Statements.rend();
       ++statement) {
    if (statement->Type != DotStatement::Kind::kEdge || !statement->Name.starts_with("round")) {
      continue;
    }
    const std::string arrow = statement->Name.substr(0, statement->Name.size() - 1);
    const std::string head = statement->Head.substr(0, statement->Head.find(':'));
    if (!head.starts_with("round")) {
      ends[arrow] = head;
    }
    arrows[ends.at(arrow)].push_back({at.at(statement->Name), at.at(head)});
  }
  return arrows;
}

Point Centre(const Box& box) { return {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2}; }

bool Within(double value, double low, double high) {
  return std::min(low, high) < value && value < std::max(low, high);
}

// Whether two lines, each across or upright, meet.
bool Meet(const Line& a, const Line& b) {
  const auto upright = [](const Line& line) { return line.From.X == line.To.X; };
  if (upright(a) == upright(b)) {
    const bool sameLine = upright(a) ? a.From.X == b.From.X : a.From.Y == b.From.Y;
    return sameLine &&
           (upright(a) ? Within(a.From.Y, b.From.Y, b.To.Y) || Within(b.From.Y, a.From.Y, a.To.Y)
                       : Within(a.From.X, b.From.X, b.To.X) || Within(b.From.X, a.From.X, a.To.X));
  }
  const Line& across = upright(a) ? b : a;
  const Line& up = upright(a) ? a : b;
  return Within(up.From.X, across.From.X, across.To.X) && Within(across.From.Y, up.From.Y, up.To.Y);
}

bool Crosses(const Line& line, const Box& box) {
  const bool upright = line.From.X == line.To.X;
  return upright ? Within(line.From.X, box.Left, box.Right) &&
                       std::max(line.From.Y, line.To.Y) > box.Bottom &&
                       std::min(line.From.Y, line.To.Y) < box.Top
                 : Within(line.From.Y, box.Bottom, box.Top) &&
                       std::max(line.From.X, line.To.X) > box.Left &&
                       std::min(line.From.X, line.To.X) < box.Right;
}

// Every step of a walk over a tree: each stack entry's arrow runs round
// the tree into its node from below, crossing no other node, no mark and
// no other of the stack's arrows; and a push or a pop moves no node.
TEST(DotTest, TheStackArrowsRunRoundTheTreeCrossingNothing) {
  struct Walk {
    const char* Name;
    std::vector<std::string> Keys;
    bool Ascending;
    bool Dangling;  // the stack's bottom entry replaced by a node not in the tree
  };
  std::vector<std::string> path;  // 70 levels, the 64 nearest the root drawn
  for (int length = 70; length > 0; --length) {
    path.emplace_back(static_cast<std::size_t>(length), 'k');
  }
  const std::vector<std::string> pathRight(path.rbegin(), path.rend());  // the same down the right
  const std::vector<Walk> walks = {
      {"a bushy tree", {"m", "c", "x", "a", "e", "d", "b", "p", "z"}, true, false},
      {"twelve levels down the left",
       {"z", "y", "x", "w", "v", "u", "t", "s", "r", "q", "p", "o", "zz", "ya"},
       true,
       false},
      {"more levels than are drawn", path, true, false},
      {"a dangling bottom entry", {"m", "c", "x", "a", "e", "d"}, true, true},
      // Walked down, each entry stands right of the one under it.
      {"a bushy tree walked down",
       {"m", "c", "x", "a", "e", "d", "b", "p", "z", "y"},
       false,
       false},
      {"twelve levels down the right",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "ab", "ba"},
       false,
       false},
      {"more levels than are drawn walked down", pathRight, false, false},
      {"a dangling bottom entry walked down", {"m", "c", "x", "a", "e", "y", "z"}, false, true},
  };
  for (const Walk& walk : walks) {
    SearchTree tree;
    for (const std::string& key : walk.Keys) {
      tree.Insert(tree.Root, key);
    }
    TreeNode stray{"q", nullptr, nullptr};
    TreeIterator iterator(&tree);
    walk.Ascending ? iterator.Reset() : iterator.ResetReverse();
    if (walk.Dangling) {
      iterator.Stack.Data[0] = &stray;
    }
    std::map<std::string, Point> first;
    for (int step = 0; !iterator.IsEnd() && step < 8; ++step) {
      const std::string where = std::string(walk.Name) + ", step " + std::to_string(step);
      const DotModel model = Draw(iterator).Model;
      const std::vector<Ink> ink = InkOf(model);
      const auto arrows = StackArrowsOf(model);
      for (const Ink& node : ink) {
        if (node.Name.starts_with("n")) {
          const Point at = first.try_emplace(node.Name, Centre(node.Extent)).first->second;
          EXPECT_EQ(at.X, Centre(node.Extent).X) << where << ": " << node.Name << " moved";
          EXPECT_EQ(at.Y, Centre(node.Extent).Y) << where << ": " << node.Name << " moved";
        }
      }
      for (int i = 0; i < iterator.Stack.Top; ++i) {
        for (const DotStatement& node : model.Statements) {
          if (node.Facts.Identity == IdentityOf(iterator.Stack.Data[i])) {
            EXPECT_TRUE(arrows.contains(node.Name)) << where << ": no arrow to " << node.Name;
          }
        }
      }
      for (const auto& [target, lines] : arrows) {
        // The last line climbs into its node; the lines were gathered last first.
        EXPECT_EQ(lines.front().From.X, lines.front().To.X) << where << ": " << target;
        EXPECT_LT(lines.front().From.Y, lines.front().To.Y) << where << ": " << target;
        for (const Line& line : lines) {
          for (const Ink& node : ink) {
            EXPECT_FALSE(node.Name != target && Crosses(line, node.Extent))
                << where << ": the arrow to " << target << " crosses " << node.Name;
          }
          for (const auto& [other, its] : arrows) {
            for (const Line& crossed : other == target ? std::vector<Line>{} : its) {
              EXPECT_FALSE(Meet(line, crossed))
                  << where << ": the arrows to " << target << " and " << other << " cross";
            }
          }
        }
      }
      walk.Ascending ? iterator.Advance() : iterator.AdvanceReverse();
    }
  }
}

// In a run, a stack entry that moves onto another node is a change, though
// the two nodes carry the same key (as a Delete's copied key leaves them),
// and one that stays is none.
TEST(DotTest, AStackEntryMovedBetweenNodesOfOneKeyIsAChange) {
  SearchTree tree;
  for (const char* key : {"m", "c", "x"}) {
    tree.Insert(tree.Root, key);
  }
  tree.Root->Right->Key = "c";
  TreeIterator iterator(&tree);
  iterator.Reset();
  Sequence run;
  run.Next(Draw(iterator));
  EXPECT_EQ(run.Next(Draw(iterator)).Changes, "");
  iterator.Stack.Data[1] = tree.Root->Right;
  const Picture moved = run.Next(Draw(iterator));
  EXPECT_EQ(moved.Changes, "stack.Data[1] now \"c\"");
  EXPECT_NE(moved.Model.Marks & kMarkChanged, 0U);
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
  const auto has = [](const DotStatement& statement, std::string_view text) {
    return statement.Attributes.find(text) != std::string::npos;
  };
  const Look looks[] = {
      {kMarkNew, [&](const DotStatement& s) { return has(s, kNewInk); }},
      {kMarkChanged, [&](const DotStatement& s) { return has(s, kChangedInk); }},
      {kMarkGhost, [&](const DotStatement& s) { return has(s, kGhostLine); }},
      {kMarkDangling, [&](const DotStatement& s) { return has(s, "#b00020") && has(s, "dashed"); }},
      {kMarkStale,
       [&](const DotStatement& s) {
         return has(s, std::string("<font color=\"") + kStaleInk + "\">");
       }},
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
