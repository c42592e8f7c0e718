#ifndef DS_VIEW_SEARCH_TREE_VIEW_H_
#define DS_VIEW_SEARCH_TREE_VIEW_H_

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/reach.h"
#include "draw/text_structures.h"
#include "draw/tree_dot.h"
#include "text/literal.h"
#include "tree/search_tree.h"
#include "tree/tree_iterator.h"
#include "view/follow.h"
#include "view/names.h"
#include "view/step_pictures.h"
#include "view/structure_view.h"
#include "view/words.h"

// The search tree and its iterator, classes only. A step names Root, and
// each node reached from Root with its two links: "node \"e\"",
// "\"e\".Left", "\"e\".Right"; an iterator's step names its tree's.
// The tree's view draws the iterator's stack beside the tree while the walk
// it holds is current, as the playground that watches the calls marks it.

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

class SearchTreeView final : public StructureView {
 public:
  // `walkIsCurrent`: the tree is as it was when the iterator's walk
  // started, so that the pointers on its stack are the tree's own nodes;
  // kept by whoever watches the calls.
  SearchTreeView(const SearchTree& tree, const TreeIterator& iterator, const bool& walkIsCurrent)
      : tree_(tree), iterator_(iterator), walkIsCurrent_(walkIsCurrent) {}

  draw::Drawing Draw(draw::Charset charset, draw::Ink /*ink*/) const override {
    return draw::DrawText(tree_, iterator_, walkIsCurrent_, charset);
  }
  // While a walk is current, the tree with the iterator's stack beside it.
  draw::Picture Picture() const override {
    return walkIsCurrent_ ? draw::Draw(iterator_) : draw::Draw(tree_);
  }
  // A step shows the tree, the call's own pointers walking it; while a walk
  // is current, with the iterator's stack beside it, which an Advance pushes
  // and pops. Once the call has freed a node only the tree's own walk, which
  // stops at freed nodes, may draw it.
  draw::Picture PictureUnder(const draw::Overlay& overlay) const override {
    return StackDrawnAtSteps(overlay) ? draw::Draw(iterator_) : draw::DrawUnder(tree_, overlay);
  }
  bool SameStepState(const draw::Overlay& overlay, PictureState& state,
                     bool unchanged) const override {
    return StateOf<TreeNode>(
        {tree_.Root}, "TreeNode*",
        [](const TreeNode& node) {
          return std::array<const TreeNode*, 2>{node.Left, node.Right};
        },
        [](const TreeNode& node) {
          return std::array<std::uintptr_t, 3>{std::hash<std::string>()(node.Key),
                                               stepping::AddressOf(node.Left),
                                               stepping::AddressOf(node.Right)};
        },
        overlay, StepExtras(), state, unchanged);
  }
  draw::Drawing DrawStep(draw::Charset charset, draw::Ink /*ink*/,
                         const draw::Overlay& overlay) const override {
    return draw::DrawText(tree_, iterator_, walkIsCurrent_, charset, overlay);
  }

  void Name(stepping::Step& step, const Shown& shown) const override {
    names_(step, shown, tree_, "tree");
  }

  std::vector<std::string_view> PointerNames() const override { return {"Root"}; }
  std::vector<std::string_view> LinkNames() const override { return {"Left", "Right"}; }
  Where Follow(std::string_view pointer, std::span<const std::string> links) const override {
    return FollowNodes(
        Reached(), pointer, tree_.Root, false, links,
        [](const TreeNode& node, const std::string& link) {
          return link == "Left" ? node.Left : node.Right;
        },
        [](const TreeNode& node) { return AnswerWord(node.Key); });
  }
  // Level by level from Root, each level left to right, as the pictures
  // number the nodes.
  std::vector<std::string> Contents() const override {
    std::vector<std::string> keys;
    const auto reached = Reached();
    for (const TreeNode* node : reached.Nodes()) {
      keys.push_back(AnswerWord(node->Key));
    }
    return keys;
  }

 private:
  bool StackDrawnAtSteps(const draw::Overlay& overlay) const {
    return walkIsCurrent_ && overlay.Freed.empty();
  }

  // Besides the tree's nodes, what a step's picture is drawn from: the root
  // and, while a walk is current, the iterator's stack.
  std::vector<std::uintptr_t> StepExtras() const {
    std::vector<std::uintptr_t> extras{stepping::AddressOf(tree_.Root)};
    if (walkIsCurrent_) {
      const NodeStack& stack = iterator_.Stack;
      extras.push_back(static_cast<std::uintptr_t>(stack.Top));
      for (int i = 0; i < stack.Top && i < NodeStack::kCapacity; ++i) {
        extras.push_back(stepping::AddressOf(stack.Data[i]));
      }
    }
    return extras;
  }

  draw::Reached<TreeNode> Reached() const {
    return {{tree_.Root}, [](const TreeNode& node) {
              return std::array<const TreeNode*, 2>{node.Left, node.Right};
            }};
  }

  const SearchTree& tree_;
  const TreeIterator& iterator_;
  const bool& walkIsCurrent_;
  Names<SearchTree> names_;
};

}  // namespace ds::view

#endif  // DS_VIEW_SEARCH_TREE_VIEW_H_
