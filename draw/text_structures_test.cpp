#include "draw/text_structures.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/capture.h"

namespace ds::draw {
namespace {

std::string Joined(const Drawing& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line + "\n";
  }
  return text;
}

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

TEST(TextStructuresTest, ATailLeftOnAFreedNodeIsDrawnDanglingNotFollowed) {
  LinkedQueueRec queue{};
  Init(&queue);
  Enqueue(&queue, 4);
  Dequeue(&queue);
  EXPECT_EQ(Joined(DrawText(queue, Charset::kUnicode)),
            "Head ──▶ null\n"
            "Tail ──▶ a freed node (dangling)\n");
  Clear(&queue);
}

TEST(TextStructuresTest, TheCursorListShowsItsSlotsAndBothChains) {
  CursorList list{};
  Init(&list);
  Insert(&list, 6);
  Insert(&list, 7);
  Reset(&list);
  EXPECT_EQ(Joined(DrawText(list, Charset::kAscii)),
            "         0    1   2   3    4\n"
            "      +----+----+---+---+----+\n"
            "Value |  6 |  7 | 0 | 0 |  0 |\n"
            "Prev  |  1 | -1 | 0 | 0 |  0 |\n"
            "Next  | -1 |  0 | 3 | 4 | -1 |\n"
            "      +----+----+---+---+----+\n"
            "              ^   ^\n"
            "        Head, Current\n"
            "                 Free\n"
            "list: 1 -> 0\n"
            "free: 2 -> 3 -> 4\n");
}

TEST(TextStructuresTest, ALongStackIsCutAfterTop) {
  ArrayStack stack(1000);
  stack.Push('a');
  const Drawing drawing = DrawText(stack, Charset::kAscii);
  EXPECT_EQ(drawing.front(),
            "    0      1      2      3      4      5      6      7      8      9     10     11");
  EXPECT_EQ(drawing[2],
            "| 'a' | '\\0' | '\\0' | '\\0' | '\\0' | '\\0' | '\\0' | '\\0' | '\\0' | '\\0' | "
            "'\\0' | '\\0' | (1000 slots in all)");
  EXPECT_EQ(drawing[4], "           ^");  // Top is 1: under slot 1
}

TEST(TextStructuresTest, LargeTreesAndGraphsAreSummedUp) {
  SearchTree tree;
  for (int key = 100; key < 100 + kMostTreeNodesDrawn + 1; ++key) {
    tree.Insert(tree.Root, std::to_string(key * 7919 % 1000));
  }
  TreeIterator iterator(&tree);
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode)),
            "(more than 64 nodes: too many to draw; printindented shows them all)\n"
            "iterator stack, bottom to top: empty (no walk in progress)\n");
  const Graph graph(kMostVerticesDrawn + 1);
  EXPECT_EQ(Joined(DrawText(graph, Charset::kUnicode)),
            "(27 vertices: too many to draw; print lists the edges)\n");
}

TEST(TextStructuresTest, ALongChainIsCutAfterItsFirstBoxes) {
  SentinelList list;
  for (int value = 0; value < 250; ++value) {
    list.Insert(value);
  }
  list.Reset();
  while (list.Current->Next != list.Nil) {
    list.Current = list.Current->Next;
  }
  const Drawing drawing = DrawText(list, Charset::kAscii);
  ASSERT_EQ(drawing.size(), 4U);
  EXPECT_TRUE(drawing[1].ends_with("| 52 |<-->| 51 |--> ... 51 more, then Nil")) << drawing[1];
  EXPECT_EQ(drawing[3], "Current --> a node not drawn");
}

TEST(TextStructuresTest, LongKeysAreCutWithTheirLength) {
  SearchTree tree;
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
  EXPECT_EQ(Joined(DrawText(tree, iterator, true, Charset::kUnicode)),
            "  m\n"
            "┌─┴─┐\n"
            "c   x\n"
            "iterator stack, bottom to top: m, c\n");
  EXPECT_EQ(DrawText(tree, iterator, false, Charset::kUnicode).back(),
            "iterator stack, bottom to top: 2 entries, not followed: the tree changed after the "
            "walk started");
}

}  // namespace
}  // namespace ds::draw
