#include "tree/search_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "testing/capture.h"

namespace ds {
namespace {

using testing::StdoutOf;

void InsertAll(SearchTree& tree, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    tree.Insert(tree.Root, key);
  }
}

// The shape of a subtree in one line: "-" for an empty subtree, the key for a
// leaf, "key(left right)" for a node with a child; the empty key is ''.
std::string Shape(const TreeNode* node) {
  if (node == nullptr) {
    return "-";
  }
  std::string shape = node->Key.empty() ? "''" : node->Key;
  if (node->Left != nullptr || node->Right != nullptr) {
    shape += "(" + Shape(node->Left) + " " + Shape(node->Right) + ")";
  }
  return shape;
}

void CollectNodes(const TreeNode* node, std::vector<const TreeNode*>& nodes) {
  if (node != nullptr) {
    nodes.push_back(node);
    CollectNodes(node->Left, nodes);
    CollectNodes(node->Right, nodes);
  }
}

bool Reaches(const SearchTree& tree, const TreeNode* wanted) {
  std::vector<const TreeNode*> nodes;
  CollectNodes(tree.Root, nodes);
  return std::find(nodes.begin(), nodes.end(), wanted) != nodes.end();
}

TEST(SearchTreeTest, EmptyTreeFindsWritesCountsAndFreesNothing) {
  SearchTree tree;
  EXPECT_EQ(tree.Root, nullptr);
  EXPECT_FALSE(tree.Search(tree.Root, ""));
  EXPECT_FALSE(tree.SearchIterative(""));
  EXPECT_FALSE(tree.SearchIterative("m"));
  EXPECT_EQ(tree.Count(tree.Root), 0);
  EXPECT_EQ(StdoutOf([&] {
              tree.InOrder(tree.Root);
              tree.PreOrder(tree.Root);
              tree.PostOrder(tree.Root);
              tree.PrintIndented(tree.Root, 0);
            }),
            "");
  tree.Delete(tree.Root, "m");
  tree.Destroy(tree.Root);
  EXPECT_EQ(tree.Root, nullptr);
}

struct ShapeCase {
  std::vector<std::string> keys;
  std::string shape;
  int count;
};

TEST(SearchTreeTest, InsertHangsEachNewKeyAsALeafWhereTheDescentEnds) {
  const ShapeCase cases[] = {
      {{"m"}, "m", 1},
      {{"m", "c", "x"}, "m(c x)", 3},
      {{"a", "b", "c"}, "a(- b(- c))", 3},
      {{"c", "b", "a"}, "c(b(a -) -)", 3},
      {{"m", "c", "x", "a", "e", "d"}, "m(c(a e(d -)) x)", 6},
      {{"m", "c", "m", "x", "c", "x"}, "m(c x)", 3},
      {{"apple", "Apple", "app", "applesauce"}, "apple(Apple(- app) applesauce)", 4},
      {{"m", "c", "x", "", "a"}, "m(c(''(- a) -) x)", 5},
  };
  for (const ShapeCase& c : cases) {
    SearchTree tree;
    InsertAll(tree, c.keys);
    EXPECT_EQ(Shape(tree.Root), c.shape);
    EXPECT_EQ(tree.Count(tree.Root), c.count) << c.shape;
  }
}

TEST(SearchTreeTest, BothSearchesFindExactlyTheKeysInserted) {
  const std::vector<std::string> present{"m", "c", "x", "apple", "Apple", "app", "", "zz", "a b"};
  const std::vector<std::string> absent{"ap", "APPLE", "applesauce", "Applf", "n",   "mm",
                                        " ",  "a",     "zzz",        "a c",   "\xff"};
  SearchTree tree;
  InsertAll(tree, present);
  for (const std::string& key : present) {
    EXPECT_TRUE(tree.Search(tree.Root, key)) << '"' << key << '"';
    EXPECT_TRUE(tree.SearchIterative(key)) << '"' << key << '"';
  }
  for (const std::string& key : absent) {
    EXPECT_FALSE(tree.Search(tree.Root, key)) << '"' << key << '"';
    EXPECT_FALSE(tree.SearchIterative(key)) << '"' << key << '"';
  }
}

struct DeleteCase {
  std::vector<std::string> keys;
  std::string deleted;
  std::string shape;
};

TEST(SearchTreeTest, DeleteUnlinksByTheNumberOfChildrenAtTheRootAndBelow) {
  const DeleteCase cases[] = {
      {{}, "m", "-"},
      {{"m", "c", "x"}, "q", "m(c x)"},
      // At the root: no child, only a left one, only a right one, two.
      {{"m"}, "m", "-"},
      {{"m", "c", "a"}, "m", "c(a -)"},
      {{"m", "x", "z"}, "m", "x(- z)"},
      {{"m", "c", "x", "a", "e", "d"}, "m", "e(c(a d) x)"},
      {{"m", "c", "x", "a"}, "m", "c(a x)"},
      // Below it.
      {{"m", "c", "x"}, "c", "m(- x)"},
      {{"m", "c", "x", "a"}, "c", "m(a x)"},
      {{"m", "c", "x", "e", "d"}, "c", "m(e(d -) x)"},
      {{"m", "c", "x", "a", "e", "d"}, "c", "m(a(- e(d -)) x)"},
      {{"m", "c", "x", "a", "b", "e"}, "c", "m(b(a e) x)"},
  };
  for (const DeleteCase& c : cases) {
    SearchTree tree;
    InsertAll(tree, c.keys);
    tree.Delete(tree.Root, c.deleted);
    EXPECT_EQ(Shape(tree.Root), c.shape) << "deleting " << c.deleted;
  }
}

// The node that held the deleted key stays where it was, under the same
// address, with the predecessor's key; the predecessor's node is freed.
TEST(SearchTreeTest, TwoChildDeletionKeepsTheNodeAndFreesThePredecessor) {
  struct Case {
    std::vector<std::string> keys;
    std::string predecessor;
    std::string shape;
  };
  const Case cases[] = {
      {{"m", "c", "x", "a", "e", "d"}, "e", "e(c(a d) x)"},
      {{"m", "c", "x", "a"}, "c", "c(a x)"},
  };
  for (const Case& c : cases) {
    SearchTree tree;
    InsertAll(tree, c.keys);
    const TreeNode* root = tree.Root;
    const TreeNode* right = tree.Root->Right;
    const TreeNode* predecessor = tree.Root->Left;
    while (predecessor->Right != nullptr) {
      predecessor = predecessor->Right;
    }
    ASSERT_EQ(predecessor->Key, c.predecessor);

    tree.Delete(tree.Root, "m");

    EXPECT_EQ(tree.Root, root);
    EXPECT_EQ(tree.Root->Key, c.predecessor);
    EXPECT_EQ(tree.Root->Right, right);
    EXPECT_FALSE(Reaches(tree, predecessor));
    EXPECT_EQ(Shape(tree.Root), c.shape);
  }
}

// After every step of a long run of insertions and deletions, the tree holds
// exactly what a std::set holds, in the same order.
TEST(SearchTreeTest, AgreesWithAStdSetOverInsertionsAndDeletions) {
  std::vector<std::string> pool;
  for (char letter = 'a'; letter <= 't'; ++letter) {
    pool.push_back(std::string("k") + letter);
  }
  std::mt19937 random(2024);
  SearchTree tree;
  std::set<std::string> expected;
  for (int step = 0; step < 1000; ++step) {
    const std::string& key = pool[random() % pool.size()];
    if (random() % 2 == 0) {
      tree.Insert(tree.Root, key);
      expected.insert(key);
    } else {
      tree.Delete(tree.Root, key);
      expected.erase(key);
    }
    std::string ascending;
    for (const std::string& held : expected) {
      ascending += held;
    }
    ASSERT_EQ(StdoutOf([&] { tree.InOrder(tree.Root); }), ascending) << "step " << step;
    ASSERT_EQ(tree.Count(tree.Root), static_cast<int>(expected.size()));
    for (const std::string& probe : pool) {
      const bool held = expected.count(probe) == 1;
      ASSERT_EQ(tree.Search(tree.Root, probe), held) << probe << " at step " << step;
      ASSERT_EQ(tree.SearchIterative(probe), held) << probe << " at step " << step;
    }
  }
}

TEST(SearchTreeTest, TraversalsWriteKeysBackToBackAndEndNoLine) {
  struct Case {
    std::vector<std::string> keys;
    std::string inOrder;
    std::string preOrder;
    std::string postOrder;
  };
  const Case cases[] = {
      {{"m", "c", "x"}, "cmx", "mcx", "cxm"},
      {{"m", "c", "x", "a", "e", "d"}, "acdemx", "mcaedx", "adecxm"},
      {{"ab", "c"}, "abc", "abc", "cab"},
      {{"abc"}, "abc", "abc", "abc"},
  };
  for (const Case& c : cases) {
    SearchTree tree;
    InsertAll(tree, c.keys);
    EXPECT_EQ(StdoutOf([&] { tree.InOrder(tree.Root); }), c.inOrder);
    EXPECT_EQ(StdoutOf([&] { tree.PreOrder(tree.Root); }), c.preOrder);
    EXPECT_EQ(StdoutOf([&] { tree.PostOrder(tree.Root); }), c.postOrder);
  }
}

TEST(SearchTreeTest, PrintIndentedWritesOneLinePerNodeOneTabDeeperPerLevel) {
  struct Case {
    std::vector<std::string> keys;
    int depth;
    std::string outline;
  };
  const Case cases[] = {
      {{}, 0, ""},
      {{"m", "c", "x"}, 0, "m\n\tc\n\tx\n"},
      {{"m", "c", "x"}, 2, "\t\tm\n\t\t\tc\n\t\t\tx\n"},
      {{"m", "c", "x"}, -1, "m\nc\nx\n"},
      {{"b", "a"}, 0, "b\n\ta\n"},
      {{"a", "b"}, 0, "a\n\tb\n"},
      {{"m", "c", "x", "a", "e", "d"}, 0, "m\n\tc\n\t\ta\n\t\te\n\t\t\td\n\tx\n"},
  };
  for (const Case& c : cases) {
    SearchTree tree;
    InsertAll(tree, c.keys);
    EXPECT_EQ(StdoutOf([&] { tree.PrintIndented(tree.Root, c.depth); }), c.outline);
  }
}

TEST(SearchTreeTest, DestroyedSubtreesAndClearedTreesCanBeBuiltAgain) {
  SearchTree tree;
  InsertAll(tree, {"m", "c", "x", "a"});
  tree.Destroy(tree.Root->Left);
  tree.Root->Left = nullptr;
  EXPECT_EQ(Shape(tree.Root), "m(- x)");

  tree.Destroy(tree.Root);
  tree.Root = nullptr;
  InsertAll(tree, {"b", "a"});
  EXPECT_EQ(Shape(tree.Root), "b(a -)");

  tree.Clear();
  EXPECT_EQ(tree.Root, nullptr);
  InsertAll(tree, {"q"});
  EXPECT_EQ(Shape(tree.Root), "q");
}

// Keys inserted in ascending order form one chain, and every recursive
// operation recurses once per node of it.
TEST(SearchTreeTest, TwoThousandSortedKeysFormOneChainThatStaysUsable) {
  constexpr int kKeys = 2000;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) {
    std::string key = std::to_string(i);
    keys.push_back(std::string(4 - key.size(), '0') + key);
  }
  SearchTree tree;
  InsertAll(tree, keys);
  EXPECT_EQ(tree.Count(tree.Root), kKeys);
  int height = 0;
  for (const TreeNode* node = tree.Root; node != nullptr; node = node->Right) {
    ++height;
  }
  EXPECT_EQ(height, kKeys);
  EXPECT_TRUE(tree.Search(tree.Root, "1999"));
  EXPECT_TRUE(tree.SearchIterative("1999"));
  EXPECT_FALSE(tree.Search(tree.Root, "2000"));
  tree.Delete(tree.Root, "1999");
  EXPECT_EQ(tree.Count(tree.Root), kKeys - 1);
  EXPECT_EQ(StdoutOf([&] { tree.PostOrder(tree.Root); }).size(), std::size_t{4 * (kKeys - 1)});
}

// Links `count` nodes into one chain under the link without the recursive
// Insert, the first hung on the link, each next one on a link of the one
// before: on its Left or its Right, as `side` says for that step. The keys
// stay empty: only the links matter to freeing.
template <typename Side>
void LinkChain(TreeNode*& link, int count, Side side) {
  TreeNode** next = &link;
  for (int i = 0; i < count; ++i) {
    *next = new TreeNode{};
    next = side(i) ? &(*next)->Left : &(*next)->Right;
  }
}

// A million levels, far more than any recursion descends on a default
// stack, turning left and right by turns, so that the destructor meets both
// a left child to lift and a right one to move up at every level. The leak
// checkers see whether every node was freed.
TEST(SearchTreeTest, DestructorFreesAChainOfAMillionNodes) {
  SearchTree tree;
  LinkChain(tree.Root, 1'000'000, [](int level) { return level % 2 == 0; });
}

// 300,000 levels along Left links: beyond the height Destroy's recursion
// takes in any build.
TEST(SearchTreeTest, ClearEmptiesATallChainForReuse) {
  SearchTree tree;
  LinkChain(tree.Root, 300'000, [](int) { return true; });
  tree.Clear();
  EXPECT_EQ(tree.Root, nullptr);
  InsertAll(tree, {"b", "a", "c"});
  EXPECT_EQ(Shape(tree.Root), "b(a c)");
}

}  // namespace
}  // namespace ds
