#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "testing/allocation_failure.h"
#include "tree/search_tree.h"

namespace ds {
namespace {

using testing::ForEachFailingAllocation;
using testing::LiveAllocations;

// Keys longer than a string keeps in place, so that every copy allocates.
std::string LongKey(char first) {
  return std::string(1, first) + " opens a key long enough to need a buffer of its own";
}

// Every node of the tree in pre-order: its address, key and links.
using NodeImage = std::tuple<const TreeNode*, std::string, const TreeNode*, const TreeNode*>;

void Collect(const TreeNode* node, std::vector<NodeImage>& image) {
  if (node != nullptr) {
    image.emplace_back(node, node->Key, node->Left, node->Right);
    Collect(node->Left, image);
    Collect(node->Right, image);
  }
}

std::vector<NodeImage> ImageOf(const SearchTree& tree) {
  std::vector<NodeImage> image;
  Collect(tree.Root, image);
  return image;
}

// Runs `operation` failing each of its allocations in turn, and checks after
// every failure that the tree holds the same nodes, keys and links and that
// nothing was left allocated. Gives the number of allocations it makes.
int EachFailureLeavesTheTreeAsItWas(const SearchTree& tree,
                                    const std::function<void()>& operation) {
  const std::vector<NodeImage> image = ImageOf(tree);
  long before = 0;
  const std::function<void()> unchanged = [&] {
    EXPECT_EQ(LiveAllocations(), before);
    EXPECT_EQ(ImageOf(tree), image);
  };
  before = LiveAllocations();  // the check above may hold a block of its own
  return ForEachFailingAllocation(operation, unchanged);
}

// Five allocations: the key handed to Insert, one copy for each of the two
// levels it descends, the node, and the key copied into it. Whichever of
// them fails, the tree is as it was and nothing is left allocated.
TEST(SearchTreeAllocationTest, FailedInsertLeavesTheTreeAsItWas) {
  SearchTree tree;
  for (const char first : {'m', 'c', 'x'}) {
    tree.Insert(tree.Root, LongKey(first));
  }
  const std::string key = LongKey('e');
  const long before = LiveAllocations();

  const int allocations =
      EachFailureLeavesTheTreeAsItWas(tree, [&] { tree.Insert(tree.Root, key); });

  EXPECT_EQ(allocations, 5);
  EXPECT_EQ(LiveAllocations(), before + 2);  // the node and its key
  EXPECT_EQ(tree.Root->Left->Right->Key, key);
}

// The deleted key has two children, and its predecessor's key is longer than
// the node's buffer, so taking it over allocates. Three allocations: the key
// handed to Delete, its copy for the one level down, the predecessor's key.
TEST(SearchTreeAllocationTest, FailedKeyCopyInDeleteLeavesTheTreeAsItWas) {
  SearchTree tree;
  const std::string deleted = LongKey('m');
  const std::string predecessor = LongKey('l') + ", and then some";
  for (const std::string& key : {std::string("a"), deleted, predecessor, std::string("x")}) {
    tree.Insert(tree.Root, key);
  }
  const long before = LiveAllocations();

  const int allocations =
      EachFailureLeavesTheTreeAsItWas(tree, [&] { tree.Delete(tree.Root, deleted); });

  EXPECT_EQ(allocations, 3);
  EXPECT_EQ(LiveAllocations(), before - 2);  // the predecessor's node and key
  EXPECT_EQ(tree.Root->Right->Key, predecessor);
  EXPECT_EQ(tree.Count(tree.Root), 3);
}

}  // namespace
}  // namespace ds
