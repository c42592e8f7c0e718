#include "draw/text_structures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/tree_dot.h"
#include "testing/capture.h"

namespace ds::draw {
namespace {

// Every line gets its own newline, the last one included, so the expected texts end in a newline
// too.
std::string Joined(const Drawing& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\n";
  }
  return text;
}

// The second insert lands before the first, so the ring reads 2, 1. The closing link names Nil
// again at the right instead of drawing its box twice.
TEST(TextStructuresTest, TheSentinelListIsARingThroughNil) {
  SentinelList list;
  list.Insert(1);
  list.Insert(2);
  list.Reset();
  EXPECT_EQ(Joined(DrawText(list, Charset::kUnicode)),
            "┌─────┐    ┌───┐    ┌───┐\n"
            "│ Nil │◀──▶│ 2 │◀──▶│ 1 │◀──▶ Nil\n"
            "└─────┘    └───┘    └───┘\n"
            "             ▲\n"
            "          Current\n");
}

// A list's links drawn as memory holds them, in the middle of Delete(5):
// before a line has run, after 1.Next skips node 5 (9.Prev still holds 5,
// which found holds apart), and after 9.Prev too. A two-way arrow only
// where the node after points back.
TEST(TextStructuresTest, AHalfUnlinkedListIsDrawnAsMemoryHoldsIt) {
  Node one{1, nullptr, nullptr};
  Node five{5, &one, nullptr};
  Node nine{9, &five, nullptr};
  one.Next = &five;
  five.Next = &nine;
  const LinkedListRec list{&one, nullptr};
  Overlay overlay;
  overlay.Pointers.push_back({"found", "Node*", stepping::AddressOf(&five), false});
  overlay.Alive.push_back(stepping::AddressOf(&five));
  const std::string pointers =
      "          ▲\n"
      "         Head\n"
      "Current ──▶ null\n";
  struct Case {
    const char* Moment;
    Node* OneNext;
    Node* NinePrev;
    std::string Drawn;
  };
  const std::vector<Case> cases{
      {"before", &five, &five,
       "        ┌───┐    ┌───┐    ┌───┐\n"
       "null ◀──│ 1 │◀──▶│ 5 │◀──▶│ 9 │──▶ null\n"
       "        └───┘    └───┘    └───┘\n" +
           pointers},
      {"after 1.Next", &nine, &five,
       "        ┌───┐   ┌───┐\n"
       "null ◀──│ 1 │──▶│ 9 │──▶ null\n"
       "        └───┘   └───┘\n" +
           pointers +
           "9.Prev ──▶ 5 (held apart)\n"
           "held apart: 5, Prev ──▶ 1, Next ──▶ 9\n"},
      {"after 9.Prev", &nine, &one,
       "        ┌───┐    ┌───┐\n"
       "null ◀──│ 1 │◀──▶│ 9 │──▶ null\n"
       "        └───┘    └───┘\n" +
           pointers + "held apart: 5, Prev ──▶ 1, Next ──▶ 9\n"},
  };
  for (const Case& c : cases) {
    one.Next = c.OneNext;
    nine.Prev = c.NinePrev;
    EXPECT_EQ(Joined(DrawText(list, Charset::kUnicode, false, overlay)), c.Drawn) << c.Moment;
  }
  // Outside a call nothing is held apart; a Prev that does not point back
  // is still told, and the node it reaches off the list is drawn as the
  // picture draws it, with its links.
  nine.Prev = &five;
  EXPECT_EQ(Joined(DrawText(list, Charset::kUnicode)),
            "        ┌───┐   ┌───┐\n"
            "null ◀──│ 1 │──▶│ 9 │──▶ null\n"
            "        └───┘   └───┘\n" +
                pointers + "9.Prev ──▶ 5 (off the list)\n" +
                "off the list: 5, Prev ──▶ 1, Next ──▶ 9\n");
}

TEST(TextStructuresTest, ATailLeftOnAFreedNodeIsDrawnDanglingNotFollowed) {
  LinkedQueueRec queue{};
  Init(&queue);
  Enqueue(&queue, 4);
  // Taking out the last node leaves Head null but Tail still holding the freed node's address.
  Dequeue(&queue);
  EXPECT_EQ(Joined(DrawText(queue, Charset::kUnicode)),
            "Head ──▶ null\n"
            "Tail ──▶ a freed node (dangling)\n");
  Clear(&queue);
}

TEST(TextStructuresTest, TheCursorListShowsItsSlotsAndBothChains) {
  CursorList list{};
  // Has to come before Init. 0 is also a real slot index, so an all-zero list would otherwise look
  // as if its links led to slot 0.
  EXPECT_EQ(Joined(DrawText(list, Charset::kAscii)),
            "(not yet initialised: every field is 0 until Init links the slots into the free "
            "chain)\n");
  Init(&list);
  Insert(&list, 6);
  Insert(&list, 7);
  Reset(&list);
  // 6 took slot 0 and 7 took slot 1, in front of it, so the list runs 1 -> 0 and the free chain
  // starts at 2. Both chains end at -1. A free slot's Next is written without parentheses because
  // the free chain still uses it.
  EXPECT_EQ(Joined(DrawText(list, Charset::kAscii)),
            "         0    1     2     3     4\n"
            "      +----+----+-----+-----+-----+\n"
            "Value |  6 |  7 | (0) | (0) | (0) |\n"
            "Prev  |  1 | -1 | (0) | (0) | (0) |\n"
            "Next  | -1 |  0 |   3 |   4 |  -1 |\n"
            "      +----+----+-----+-----+-----+\n"
            "              ^     ^\n"
            "        Head, Current\n"
            "                   Free\n"
            "list: 1 -> 0\n"
            "free: 2 -> 3 -> 4\n"
            "(v): a stale Value or Prev of a slot off the list: a free slot keeps only Next\n");
}

// The values the arrays still hold outside the structure: in parentheses in
// plain text, faint at a terminal with colour, never like the live ones.
TEST(TextStructuresTest, StaleSlotsAreSetApartFromLiveOnes) {
  // Head and Tail both end at 2, which means empty: slots 0 and 1 keep the old 1 and 2, and slot 2
  // was never filled.
  ArrayQueue emptied(3);
  emptied.Enqueue(1);
  emptied.Enqueue(2);
  emptied.Dequeue();
  emptied.Dequeue();
  StaticQueue wrapped{};
  Init(&wrapped);
  for (const int value : {1, 2, 3, 4}) {
    Enqueue(&wrapped, value);
  }
  Dequeue(&wrapped);
  Dequeue(&wrapped);
  // The 5 goes into slot 4, the last one, and Tail wraps round to 0.
  Enqueue(&wrapped, 5);
  StaticStack stack{};
  Init(&stack);
  Push(&stack, 'a');
  Push(&stack, 'b');
  Pop(&stack);
  // The same emptied queue is drawn in both inks. The faint cells are two columns narrower, as
  // they have no parentheses and the escape sequences take up no cells.
  const struct {
    Drawing drawn;
    std::string expected;
  } cases[] = {
      {DrawText(emptied, Charset::kAscii),
       "    0     1     2\n"
       "+-----+-----+-----+\n"
       "| (1) | (2) | (0) |\n"
       "+-----+-----+-----+\n"
       "                ^\n"
       "            Head, Tail\n"
       "(v): a stale value, left in a slot outside Head to Tail: not in the queue\n"},
      {DrawText(emptied, Charset::kAscii, Ink::kFaint),
       "  0   1   2\n"
       "+---+---+---+\n"
       "| \033[2m1\033[22m | \033[2m2\033[22m | \033[2m0\033[22m |\n"
       "+---+---+---+\n"
       "          ^\n"
       "      Head, Tail\n"
       "\033[2mfaint\033[22m: a stale value, left in a slot outside Head to Tail: not in the "
       "queue\n"},
      // Head 2 to Tail 0, round the end: slots 2, 3 and 4 are live.
      {DrawText(wrapped, Charset::kAscii),
       "    0     1   2   3   4\n"
       "+-----+-----+---+---+---+\n"
       "| (1) | (2) | 3 | 4 | 5 |\n"
       "+-----+-----+---+---+---+\n"
       "    ^         ^\n"
       "   Tail      Head\n"
       "(v): a stale value, left in a slot outside Head to Tail: not in the queue\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Joined(c.drawn), c.expected);
  }
  const Drawing drawn = DrawText(stack, Charset::kAscii);
  EXPECT_EQ(drawn[2].substr(0, 22), "| 'a' | ('b') | ('\\0')");
  EXPECT_EQ(drawn.back(),
            "(v): a stale character, left in a slot at or above Top: not on the stack");
}

TEST(TextStructuresTest, ALongStackIsCutAfterTop) {
  ArrayStack stack(1000);
  stack.Push('a');
  const Drawing drawing = DrawText(stack, Charset::kAscii);
  EXPECT_EQ(drawing.front(),
            "    0        1        2        3        4        5        6        7        8        "
            "9       10       11");
  EXPECT_EQ(drawing[2],
            "| 'a' | ('\\0') | ('\\0') | ('\\0') | ('\\0') | ('\\0') | ('\\0') | ('\\0') | "
            "('\\0') | ('\\0') | ('\\0') | ('\\0') | (1000 slots in all)");
  // Indices and arrows line up with the last character of a cell's value. Slot 1's ('\0') fills
  // columns 8 to 13, so the arrow stands in column 13.
  EXPECT_EQ(drawing[4], "             ^");  // Top is 1: under slot 1
}

TEST(TextStructuresTest, LargeTreesAndGraphsAreSummedUp) {
  SearchTree tree;
  for (std::size_t key = 100; key < 100 + kMostTreeNodesDrawn + 1; ++key) {
    tree.Insert(tree.Root, std::to_string(key * 7919 % 1000));
  }
  TreeIterator iterator(&tree);
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode)),
            "(more than 64 nodes: too many to draw; printindented shows them all)\n"
            "iterator stack, bottom to top: empty (no walk in progress)\n");
  const Graph graph(kMostVerticesInTerminal + 1);
  EXPECT_EQ(Joined(DrawText(graph, Charset::kUnicode)),
            "(27 vertices: too many to draw; print lists the edges)\n");
}

TEST(TextStructuresTest, ALongChainIsCutAfterItsFirstBoxes) {
  SentinelList list;
  for (int value = 0; value < 250; ++value) {
    list.Insert(value);
  }
  list.Reset();
  // The list is a ring, so its end is the node whose Next is Nil; waiting for a null would not
  // work. Current stops on value 0, far beyond the boxes drawn.
  while (list.Current->Next != list.Nil) {
    list.Current = list.Current->Next;
  }
  const Drawing drawing = DrawText(list, Charset::kAscii);
  // Three lines of boxes, then Current on a line of its own, as it has no box to stand under. This
  // is an ASSERT because the checks below index into the drawing.
  ASSERT_EQ(drawing.size(), 4U);
  // The values run from 249 down to 0. Boxes 249 to 51 are 199 nodes, which leaves the 51 nodes
  // from 50 to 0.
  EXPECT_TRUE(drawing[1].ends_with("| 52 |<-->| 51 |--> ... 51 more, then Nil")) << drawing[1];
  EXPECT_EQ(drawing[3], "Current --> a node not drawn");
}

TEST(TextStructuresTest, LongKeysAreCutWithTheirLength) {
  SearchTree tree;
  // 1 << 20 is 1048576, the length reported after the first 24 characters. The same cut applies in
  // the tree and in the stack line.
  tree.Insert(tree.Root, std::string(1 << 20, 'k'));
  TreeIterator iterator(&tree);
  iterator.Reset();
  const std::string cut = std::string(24, 'k') + "... (1048576 bytes)";
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kAscii)),
            cut + "\niterator stack, bottom to top: " + cut + "\n");
}

TEST(TextStructuresTest, AnIteratorStackIsFollowedOnlyWhileTheTreeIsUnchanged) {
  SearchTree tree;
  for (const char* key : {"m", "c", "x"}) {
    tree.Insert(tree.Root, key);
  }
  TreeIterator iterator(&tree);
  iterator.Reset();
  // Reset goes down the left side and stacks each node it passes, so m lies under c.
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode)),
            "  m\n"
            "┌─┴─┐\n"
            "c   x\n"
            "iterator stack, bottom to top: m, c\n");
  // The tree is in fact unchanged here: the flag alone makes the drawing give the number of
  // entries in place of their keys.
  EXPECT_EQ(DrawText(tree, iterator, false, Charset::kUnicode).back(),
            "iterator stack, bottom to top: 2 entries, not followed: the tree changed after the "
            "walk started");
}

// Inside the delete of "m", once "e" has given its key and been unlinked:
// the node nodeToFree holds is drawn under the tree, not left out as if the
// pointer were on the root that took its key; once freed it is gone.
TEST(TextStructuresTest, ANodeHeldApartFromTheTreeIsDrawnUnderIt) {
  SearchTree tree;
  for (const char* key : {"m", "c", "x", "e", "d"}) {
    tree.Insert(tree.Root, key);
  }
  TreeNode* predecessor = tree.Root->Left->Right;
  tree.Root->Key = "e";
  tree.Root->Left->Right = predecessor->Left;
  TreeIterator iterator(&tree);
  Overlay overlay;
  overlay.Pointers.push_back({"nodeToFree", "TreeNode*", stepping::AddressOf(predecessor), false});
  overlay.Alive.push_back(stepping::AddressOf(predecessor));
  const std::string drawn =
      "    e\n"
      "┌───┴─┐\n"
      "c     x\n"
      "└─┐\n"
      "  d\n";
  const std::string walk = "iterator stack, bottom to top: empty (no walk in progress)\n";
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode, overlay)),
            drawn + "held apart: e, Left ──▶ d, Right ──▶ null\n" + walk);
  overlay.Freed.push_back(stepping::AddressOf(predecessor));
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode, overlay)), drawn + walk);
  delete predecessor;
}

// The empty key is a key like any other: it shows as "" where a key stands.
TEST(TextStructuresTest, TheEmptyKeyIsWrittenAsItsLiteral) {
  // The empty key sorts before "m", so it becomes the left child and the top of the stack after
  // Reset.
  SearchTree tree;
  for (const char* key : {"m", "", "x"}) {
    tree.Insert(tree.Root, key);
  }
  TreeIterator iterator(&tree);
  iterator.Reset();
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kAscii)),
            "   m\n"
            "+--+-+\n"
            "\"\"   x\n"
            "iterator stack, bottom to top: m, \"\"\n");
}

// Sixteen sorted words make a staircase wider than a terminal: folded at
// 80 columns, no band is wider, and every key is still whole in one band.
TEST(TextStructuresTest, AWideTreeFoldsIntoBandsWithItsKeysWhole) {
  const std::vector<std::string> words{
      "apple", "banana", "cherry", "date",      "elder",  "fig",    "grape",  "honeydew",
      "kiwi",  "lemon",  "mango",  "nectarine", "orange", "papaya", "quince", "raspberry"};
  SearchTree tree;
  for (const auto& word : words) {
    tree.Insert(tree.Root, word);
  }
  const TreeIterator iterator(&tree);
  const Drawing folded =
      FoldLines(DrawText(tree, iterator, true, Charset::kUnicode), 80, Charset::kUnicode);
  // Each line is padded with a space at both ends, so a key at the edge of a band still matches "
  // word " below. A key split between two bands would not be found.
  std::string text;
  for (const auto& line : folded) {
    // Measured in cells, not bytes, since a box-drawing character takes several bytes in UTF-8.
    EXPECT_LE(CellWidth(line), 80) << line;
    text += " " + line + " ";
  }
  for (const auto& word : words) {
    EXPECT_NE(text.find(" " + word + " "), std::string::npos) << word;
  }
  EXPECT_NE(std::find(folded.begin(), folded.end(), "… continued, part 2 of 2"), folded.end());
}

// What the DOT picture draws, the terminal tells: a link of a broken tree
// that loops back to a node already drawn ends on a leaf naming that node
// again, as the picture's edge ends on it, the drawing never going round;
// a stack entry onto a node the tree does not hold is dangling in both,
// never read.
TEST(TextStructuresTest, ABrokenTreeAndAStrayStackEntryAreToldAsThePictureDrawsThem) {
  SearchTree tree;
  for (const char* key : {"m", "c"}) {
    tree.Insert(tree.Root, key);
  }
  TreeIterator iterator(&tree);
  iterator.Reset();
  TreeNode stray{"q", nullptr, nullptr};
  iterator.Stack.Data[0] = &stray;
  tree.Root->Left->Right = tree.Root;
  const std::string drawn = Joined(DrawText(tree, iterator, true, Charset::kAscii));
  const std::string alt = Draw(iterator).Alt;
  tree.Root->Left->Right = nullptr;
  EXPECT_EQ(drawn,
            "          m\n"
            "+---------+\n"
            "c\n"
            "+----+\n"
            "  m again\n"
            "iterator stack, bottom to top: dangling, c\n");
  EXPECT_EQ(alt,
            "2 nodes, level by level: \"m\" | \"c\"; \"c\" left of \"m\" alone; \"m\" right of "
            "\"c\" alone; stack from the bottom: \"c\"; current \"c\"; some stack entries dangle");
}

}  // namespace
}  // namespace ds::draw
