/*
 * Collects a binary tree's nodes parent first on an explicit stack, testing each link against null
 * and `freed` before stacking it, so no popped node needs a check.
 */
#include "draw/text_reach.h"

#include <algorithm>

#include "stepping/recorder.h"

namespace ds::draw {

std::vector<const TreeNode*> ReachedInTree(const TreeNode* root, std::size_t limit,
                                           const std::vector<std::uintptr_t>& freed) {
  std::vector<const TreeNode*> reached;
  std::vector<const TreeNode*> pending;
  const auto walked = [&](const TreeNode* node) {
    return node != nullptr &&
           std::find(freed.begin(), freed.end(), stepping::AddressOf(node)) == freed.end();
  };
  if (walked(root)) {
    pending.push_back(root);
  }
  while (!pending.empty() && reached.size() < limit) {
    const TreeNode* node = pending.back();
    pending.pop_back();
    reached.push_back(node);
    // Right is stacked before Left so that Left is popped first: m with children c and x gives m,
    // c, x.
    if (walked(node->Right)) {
      pending.push_back(node->Right);
    }
    if (walked(node->Left)) {
      pending.push_back(node->Left);
    }
  }
  return reached;
}

}  // namespace ds::draw
