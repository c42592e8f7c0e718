#include "draw/tree_scene.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "draw/limits.h"
#include "draw/reach.h"
#include "stepping/recorder.h"

namespace ds::draw {
namespace {

std::vector<const TreeNode*> Children(const TreeNode& node) { return {node.Left, node.Right}; }

// What `pointer` designates among `nodes`: a node reached, null, a node
// the call freed, or none reached.
Target TargetOf(const Reached<TreeNode>& nodes, const TreeNode* pointer) {
  if (pointer == nullptr) {
    return {Target::Kind::kNull, 0};
  }
  if (nodes.Holds(pointer)) {
    return {Target::Kind::kNode, nodes.Number(pointer) - 1};
  }
  return {nodes.IsFreed(pointer) ? Target::Kind::kFreed : Target::Kind::kDangling, 0};
}

// The entries of the walk's stack, from the bottom up; a Top out of its
// range holds none that can be trusted.
std::vector<Target> StackOf(const Reached<TreeNode>& nodes, const NodeStack& stack) {
  const int top = stack.Top >= 0 && stack.Top <= NodeStack::kCapacity ? stack.Top : 0;
  std::vector<Target> entries;
  for (int i = 0; i < top; ++i) {
    const Target entry = TargetOf(nodes, stack.Data[i]);
    entries.push_back(entry.IsNode() ? entry : Target{Target::Kind::kDangling, 0});
  }
  return entries;
}

}  // namespace

Scene SceneOf(const SearchTree& tree, const Overlay* overlay, const TreeIterator* walk) {
  const std::vector<std::uintptr_t> freed =
      overlay == nullptr ? std::vector<std::uintptr_t>{} : overlay->Freed;
  const Reached<TreeNode> own(std::vector<const TreeNode*>{tree.Root}, Children, freed);
  // The nodes held apart are discovered after the tree's own, each start
  // before anything that hangs from it.
  std::vector<const TreeNode*> starts = own.Nodes();
  if (overlay != nullptr) {
    const std::vector<const TreeNode*> held = HeldNodes<TreeNode>(*overlay, "TreeNode*");
    starts.insert(starts.end(), held.begin(), held.end());
  }
  const Reached<TreeNode> nodes(starts, Children, freed);

  Scene scene;
  scene.Own = own.Nodes().size();
  scene.Chain = scene.Own;
  scene.Drawn = std::min(nodes.Nodes().size(), kMostTreeNodesDrawn);
  scene.AtStep = overlay != nullptr;
  for (const TreeNode* node : nodes.Nodes()) {
    SceneNode& read = scene.Nodes.emplace_back();
    read.Address = stepping::AddressOf(node);
    read.Value = node->Key;
    read.HeldApart = scene.Nodes.size() > scene.Own;
    read.Links = {{"Left", TargetOf(nodes, node->Left)}, {"Right", TargetOf(nodes, node->Right)}};
  }
  scene.Pointers.push_back({"Root", TargetOf(nodes, tree.Root)});
  if (walk != nullptr) {
    scene.Stack = StackOf(nodes, walk->Stack);
    scene.StackOverflowed = walk->Overflowed;
  }
  return scene;
}

}  // namespace ds::draw
