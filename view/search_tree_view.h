#ifndef DS_VIEW_SEARCH_TREE_VIEW_H_
#define DS_VIEW_SEARCH_TREE_VIEW_H_

#include <string>
#include <string_view>

#include "text/literal.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"
#include "view/names.h"

// The search tree and its iterator, classes only. A step names Root, and
// each node reached from Root with its two links: "node \"e\"",
// "\"e\".Left", "\"e\".Right"; an iterator's step names its tree's.

namespace ds::view {

template <>
class Names<SearchTree> {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const SearchTree& tree,
                  std::string_view /*variable*/) const {
    NameIfShown(step, shown, &tree.Root, [] { return std::string("Root"); });
    nodes_(step, shown, {tree.Root},
           [](const TreeNode& node) { return text::StringLiteral(node.Key); });
  }

 private:
  NodeNames<TreeNode, 2> nodes_{{{{&TreeNode::Left, "Left"}, {&TreeNode::Right, "Right"}}}};
};

template <>
class Names<TreeIterator> {
 public:
  void operator()(stepping::Step& step, const Shown& shown, const TreeIterator& iterator,
                  std::string_view variable) const {
    tree_(step, shown, *iterator.Tree, variable);
  }

 private:
  Names<SearchTree> tree_;
};

}  // namespace ds::view

#endif  // DS_VIEW_SEARCH_TREE_VIEW_H_
