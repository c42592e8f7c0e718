#include "draw/tree_scene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/limits.h"
#include "draw/reach.h"
#include "stepping/recorder.h"

namespace ds::draw {
namespace {

// The tree's nodes breadth first, each once, never one the call freed; the
// walk from Root first, then one from the nodes held apart, so that every
// node of the tree comes before them.
class TreeWalk {
 public:
  explicit TreeWalk(const std::vector<std::uintptr_t>& freed) : freed_(freed) {}

  // Every node not walked yet reached from `starts`, in the order found.
  void From(const std::vector<const TreeNode*>& starts) {
    std::size_t next = order_.size();
    for (const TreeNode* start : starts) {
      Find(start);
    }
    for (; next < order_.size(); ++next) {
      Find(order_[next]->Left);
      Find(order_[next]->Right);
    }
  }

  // What `pointer` designates among the nodes walked.
  Target TargetOf(const TreeNode* pointer) const {
    if (pointer == nullptr) {
      return {Target::Kind::kNull, 0};
    }
    if (const std::size_t* number = index_.Find(stepping::AddressOf(pointer))) {
      return {Target::Kind::kNode, *number};
    }
    return {IsFreed(pointer) ? Target::Kind::kFreed : Target::Kind::kDangling, 0};
  }

  const std::vector<const TreeNode*>& Order() const { return order_; }

 private:
  bool IsFreed(const TreeNode* node) const {
    return std::find(freed_.begin(), freed_.end(), stepping::AddressOf(node)) != freed_.end() ||
           !IsReadable(node, sizeof(TreeNode));
  }

  void Find(const TreeNode* node) {
    if (node == nullptr || IsFreed(node) || index_.Find(stepping::AddressOf(node)) != nullptr) {
      return;
    }
    index_.Add(stepping::AddressOf(node), order_.size());
    order_.push_back(node);
  }

  const std::vector<std::uintptr_t>& freed_;
  AddressIndex index_;
  std::vector<const TreeNode*> order_;
};

// The entries of the walk's stack, from the bottom up; a Top out of its
// range holds none that can be trusted.
std::vector<Target> StackOf(const TreeWalk& nodes, const NodeStack& stack) {
  const int top = stack.Top >= 0 && stack.Top <= NodeStack::kCapacity ? stack.Top : 0;
  std::vector<Target> entries;
  for (int i = 0; i < top; ++i) {
    const Target entry = nodes.TargetOf(stack.Data[i]);
    entries.push_back(entry.IsNode() ? entry : Target{Target::Kind::kDangling, 0});
  }
  return entries;
}

}  // namespace

Scene SceneOf(const SearchTree& tree, const Overlay* overlay, const TreeIterator* walk) {
  static const std::vector<std::uintptr_t> kNoneFreed;
  TreeWalk nodes(overlay == nullptr ? kNoneFreed : overlay->Freed);
  nodes.From({tree.Root});
  Scene scene;
  scene.Own = nodes.Order().size();
  if (overlay != nullptr) {
    nodes.From(HeldNodes<TreeNode>(*overlay, "TreeNode*"));
  }
  scene.Chain = scene.Own;
  scene.Drawn = std::min(nodes.Order().size(), kMostTreeNodesDrawn);
  scene.AtStep = overlay != nullptr;
  for (const TreeNode* node : nodes.Order()) {
    SceneNode& read = scene.Nodes.emplace_back();
    read.Address = stepping::AddressOf(node);
    read.HeldApart = scene.Nodes.size() > scene.Own;
    read.Links = {{"Left", nodes.TargetOf(node->Left)}, {"Right", nodes.TargetOf(node->Right)}};
  }
  const auto readKey = [&](const Target& target) {
    if (target.IsNode()) {
      scene.Nodes[target.Node].Value = nodes.Order()[target.Node]->Key;
    }
  };
  // A drawn node's words name its lone child, drawn or not.
  for (std::size_t node = 0; node < scene.Drawn; ++node) {
    readKey({Target::Kind::kNode, node});
    for (const SceneLink& link : scene.Nodes[node].Links) {
      readKey(link.To);
    }
  }
  scene.Pointers.push_back({"Root", nodes.TargetOf(tree.Root)});
  if (walk != nullptr) {
    scene.Stack = StackOf(nodes, walk->Stack);
    scene.StackOverflowed = walk->Overflowed;
    std::for_each(scene.Stack.begin(), scene.Stack.end(), readKey);
  }
  return scene;
}

}  // namespace ds::draw
