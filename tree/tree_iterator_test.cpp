#include "tree/tree_iterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tree/search_tree.h"

namespace ds {
namespace {

void InsertAll(SearchTree& tree, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    tree.Insert(tree.Root, key);
  }
}

// "k000", "k001", ...: keys whose order is their number's.
std::vector<std::string> NumberedKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(i);
    keys.push_back("k" + std::string(3 - number.size(), '0') + number);
  }
  return keys;
}

std::vector<std::string> Reversed(std::vector<std::string> keys) {
  std::reverse(keys.begin(), keys.end());
  return keys;
}

// The keys on the stack, from bottom to top.
std::vector<std::string> StackKeys(const NodeStack& stack) {
  std::vector<std::string> keys;
  for (int i = 0; i < stack.Top; ++i) {
    keys.push_back(stack.Data[i]->Key);
  }
  return keys;
}

// The current key at every step of a walk, from its start to its end.
std::vector<std::string> AscendingTops(TreeIterator& iterator) {
  std::vector<std::string> tops;
  for (iterator.Reset(); !iterator.IsEnd(); iterator.Advance()) {
    tops.push_back(iterator.Read());
  }
  return tops;
}

std::vector<std::string> DescendingTops(TreeIterator& iterator) {
  std::vector<std::string> tops;
  for (iterator.ResetReverse(); !iterator.IsEnd(); iterator.AdvanceReverse()) {
    tops.push_back(iterator.Read());
  }
  return tops;
}

TEST(TreeIteratorTest, StackHoldsTheSpineStillToComeAtEachStep) {
  SearchTree tree;
  InsertAll(tree, {"m", "c", "x", "a", "e", "d"});
  TreeIterator iterator(&tree);
  EXPECT_TRUE(iterator.IsEnd());

  iterator.Reset();
  using Keys = std::vector<std::string>;
  const Keys ascending[] = {{"m", "c", "a"}, {"m", "c"}, {"m", "e", "d"}, {"m", "e"}, {"m"}, {"x"}};
  for (const Keys& expected : ascending) {
    EXPECT_EQ(StackKeys(iterator.Stack), expected);
    iterator.Advance();
  }
  EXPECT_TRUE(iterator.IsEnd());

  iterator.ResetReverse();
  const Keys descending[] = {{"m", "x"}, {"m"}, {"c", "e"}, {"c", "d"}, {"c"}, {"a"}};
  for (const Keys& expected : descending) {
    EXPECT_EQ(StackKeys(iterator.Stack), expected);
    iterator.AdvanceReverse();
  }
  EXPECT_TRUE(iterator.IsEnd());
  EXPECT_FALSE(iterator.Overflowed);
}

TEST(TreeIteratorTest, WalksGiveTheKeysInAscendingAndDescendingOrder) {
  const std::vector<std::string> trees[] = {
      {},
      {"m"},
      {"m", "c", "x", "a", "e", "d"},
      {"d", "b", "f", "a", "c", "e", "g"},
      {"a", "b", "c"},
      {"c", "b", "a"},
      {"m", "c", "e", "d", "", "Z", "zz"},
  };
  for (const auto& keys : trees) {
    SearchTree tree;
    InsertAll(tree, keys);
    TreeIterator iterator(&tree);
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(AscendingTops(iterator), sorted);
    EXPECT_EQ(DescendingTops(iterator), Reversed(sorted));
    EXPECT_FALSE(iterator.Overflowed);
  }
}

TEST(TreeIteratorTest, ResetInTheMiddleOfAWalkStartsOver) {
  SearchTree tree;
  InsertAll(tree, {"m", "c", "x", "a", "e", "d"});
  TreeIterator iterator(&tree);
  iterator.Reset();
  iterator.Advance();
  iterator.Advance();
  ASSERT_EQ(iterator.Read(), "d");
  iterator.Reset();
  EXPECT_EQ(iterator.Read(), "a");
  EXPECT_EQ(StackKeys(iterator.Stack), (std::vector<std::string>{"m", "c", "a"}));
  iterator.Advance();
  iterator.ResetReverse();
  EXPECT_EQ(iterator.Read(), "x");
  EXPECT_EQ(StackKeys(iterator.Stack), (std::vector<std::string>{"m", "x"}));
}

// Keys inserted in ascending order hang along Right links: the ascending walk
// holds one entry at a time, the descending one starts with the whole chain
// on the stack. Descending insertions give the mirror image.
struct ChainCase {
  int length;
  bool ascendingInsertion;
};

TEST(TreeIteratorTest, ChainsUpToOneHundredHighAreWalkedInBothDirections) {
  for (const ChainCase c : {ChainCase{100, true}, ChainCase{100, false}}) {
    const std::vector<std::string> keys = NumberedKeys(c.length);
    SearchTree tree;
    InsertAll(tree, c.ascendingInsertion ? keys : Reversed(keys));
    TreeIterator iterator(&tree);

    iterator.Reset();
    EXPECT_EQ(iterator.Stack.Top, c.ascendingInsertion ? 1 : 100);
    EXPECT_EQ(AscendingTops(iterator), keys);
    iterator.ResetReverse();
    EXPECT_EQ(iterator.Stack.Top, c.ascendingInsertion ? 100 : 1);
    EXPECT_EQ(DescendingTops(iterator), Reversed(keys));
    EXPECT_FALSE(iterator.Overflowed);
  }
}

// The walk that would need a 101st entry ends at once, with Overflowed set;
// the other direction walks the same chain in full.
TEST(TreeIteratorTest, AChainTooHighForTheStackEndsTheWalkAndSaysSo) {
  for (const bool ascendingInsertion : {true, false}) {
    const std::vector<std::string> keys = NumberedKeys(150);
    SearchTree tree;
    InsertAll(tree, ascendingInsertion ? keys : Reversed(keys));
    TreeIterator iterator(&tree);

    const auto ascending = AscendingTops(iterator);
    EXPECT_EQ(iterator.Overflowed, !ascendingInsertion);
    EXPECT_EQ(ascending, ascendingInsertion ? keys : std::vector<std::string>{});

    const auto descending = DescendingTops(iterator);
    EXPECT_EQ(iterator.Overflowed, ascendingInsertion);
    EXPECT_EQ(descending, ascendingInsertion ? std::vector<std::string>{} : Reversed(keys));

    EXPECT_EQ(iterator.Tree, &tree);
    EXPECT_EQ(iterator.Stack.Top, 0);
  }
}

// Here the spine that does not fit is met in the middle of the walk: the keys
// before it come out in order, then the walk ends with Overflowed set.
TEST(TreeIteratorTest, AWalkCutShortMidwayKeepsWhatItGaveInOrder) {
  const std::vector<std::string> chain = NumberedKeys(150);
  SearchTree tree;
  InsertAll(tree, {"a"});
  InsertAll(tree, Reversed(chain));  // a left chain under the root's Right
  TreeIterator iterator(&tree);

  EXPECT_EQ(AscendingTops(iterator), std::vector<std::string>{"a"});
  EXPECT_TRUE(iterator.Overflowed);
  EXPECT_TRUE(iterator.IsEnd());

  std::vector<std::string> descending = Reversed(chain);
  descending.push_back("a");
  EXPECT_EQ(DescendingTops(iterator), descending);
  EXPECT_FALSE(iterator.Overflowed);
}

TEST(TreeIteratorTest, StepsAfterTheEndLeaveTheWalkOver) {
  SearchTree tree;
  InsertAll(tree, {"m", "c"});
  TreeIterator iterator(&tree);
  iterator.Advance();  // never started
  iterator.AdvanceReverse();
  EXPECT_TRUE(iterator.IsEnd());

  iterator.Reset();
  iterator.Advance();
  iterator.Advance();
  ASSERT_TRUE(iterator.IsEnd());
  iterator.Advance();
  iterator.AdvanceReverse();
  EXPECT_TRUE(iterator.IsEnd());
  EXPECT_EQ(iterator.Stack.Top, 0);
  EXPECT_EQ(iterator.Read(), "");
  EXPECT_FALSE(iterator.Overflowed);
}

TEST(NodeStackTest, PushOntoAFullStackAndPopFromAnEmptyOneChangeNothing) {
  TreeNode nodes[NodeStack::kCapacity + 1]{};
  NodeStack stack{};
  EXPECT_EQ(stack.Pop(), nullptr);
  EXPECT_EQ(stack.Top, 0);
  for (TreeNode& node : nodes) {
    stack.Push(&node);
  }
  EXPECT_TRUE(stack.IsFull());
  EXPECT_EQ(stack.Top, NodeStack::kCapacity);
  EXPECT_EQ(stack.Pop(), &nodes[NodeStack::kCapacity - 1]);
  stack.Clear();
  EXPECT_EQ(stack.Top, 0);
}

}  // namespace
}  // namespace ds
