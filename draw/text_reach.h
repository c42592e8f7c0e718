#ifndef DS_DRAW_TEXT_REACH_H_
#define DS_DRAW_TEXT_REACH_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tree/search_tree.h"

// The tree's nodes for a drawing that shows at most a few of them: the walk
// stops after `limit` nodes, however large the tree (draw/reach.h walks
// every node the links reach).

namespace ds::draw {

// The position of `pointer` among the reached nodes, or -1.
template <typename NodeType>
int PositionAmong(const std::vector<const NodeType*>& reached, const void* pointer) {
  const auto found = std::find(reached.begin(), reached.end(), pointer);
  return found == reached.end() ? -1 : static_cast<int>(found - reached.begin());
}

// Every node of the tree under `root`, in pre-order, at most `limit` of
// them. No recursion: a chain of any height is walked on a vector. The walk
// stops at a node whose address is in `freed`, never reading it.
std::vector<const TreeNode*> ReachedInTree(const TreeNode* root, std::size_t limit,
                                           const std::vector<std::uintptr_t>& freed = {});

}  // namespace ds::draw

#endif  // DS_DRAW_TEXT_REACH_H_
