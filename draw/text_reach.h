#ifndef DS_DRAW_TEXT_REACH_H_
#define DS_DRAW_TEXT_REACH_H_

#include <algorithm>
#include <vector>

#include "tree/search_tree.h"

// The nodes reached from a structure's own links. A pointer held beside
// them (a cursor, a Tail, an iterator's stack) is followed only when it is
// one of these; otherwise it may hold a freed node's address, and it is
// compared, never read through.

namespace ds::draw {

// The nodes from `first` along Next, up to null or up to `end` (a sentinel),
// which is not included.
template <typename NodeType>
std::vector<const NodeType*> ReachedAlongNext(const NodeType* first,
                                              const NodeType* end = nullptr) {
  std::vector<const NodeType*> reached;
  for (const NodeType* node = first; node != nullptr && node != end; node = node->Next) {
    reached.push_back(node);
  }
  return reached;
}

// The position of `pointer` among the reached nodes, or -1.
template <typename NodeType>
int PositionAmong(const std::vector<const NodeType*>& reached, const void* pointer) {
  const auto found = std::find(reached.begin(), reached.end(), pointer);
  return found == reached.end() ? -1 : static_cast<int>(found - reached.begin());
}

// Every node of the tree under `root`, in pre-order, at most `limit` of
// them. No recursion: a chain of any height is walked on a vector.
std::vector<const TreeNode*> ReachedInTree(const TreeNode* root, std::size_t limit);

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_REACH_H_
