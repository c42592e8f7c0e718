#include "draw/text_reach.h"

namespace ds::draw {

std::vector<const TreeNode*> ReachedInTree(const TreeNode* root, std::size_t limit) {
  std::vector<const TreeNode*> reached;
  std::vector<const TreeNode*> pending;
  if (root != nullptr) {
    pending.push_back(root);
  }
  while (!pending.empty() && reached.size() < limit) {
    const TreeNode* node = pending.back();
    pending.pop_back();
    reached.push_back(node);
    if (node->Right != nullptr) {
      pending.push_back(node->Right);
    }
    if (node->Left != nullptr) {
      pending.push_back(node->Left);
    }
  }
  return reached;
}

}  // namespace ds::draw
