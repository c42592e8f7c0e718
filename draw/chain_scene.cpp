#include "draw/chain_scene.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "draw/limits.h"
#include "draw/reach.h"
#include "draw/walks.h"
#include "stepping/recorder.h"
#include "text/literal.h"

namespace ds::draw {
namespace {

const std::vector<std::uintptr_t>& FreedOf(const Overlay* overlay) {
  static const std::vector<std::uintptr_t> kNone;
  return overlay == nullptr ? kNone : overlay->Freed;
}

std::string ValueOf(const Node& node) { return std::to_string(node.Value); }
std::string ValueOf(const QueueNode& node) { return std::to_string(node.Value); }
std::string ValueOf(const StackNode& node) { return text::CharLiteral(node.Value); }

std::vector<const Node*> NextAndPrev(const Node& node) { return {node.Next, node.Prev}; }
template <typename NodeType>
std::vector<const NodeType*> NextOnly(const NodeType& node) {
  return {node.Next};
}

// What a link designates among the nodes `nodes` reached.
template <typename NodeType>
Target LinkTarget(const Reached<NodeType>& nodes, const NodeType* to) {
  if (to == nullptr) {
    return {Target::Kind::kNull};
  }
  if (nodes.IsFreed(to)) {
    return {Target::Kind::kFreed};
  }
  if (!nodes.Holds(to)) {
    return {Target::Kind::kNotFollowed};
  }
  return {Target::Kind::kNode, nodes.Number(to) - 1};
}

// A pointer held beside the links, by its name: the node it designates,
// which is read only when a walk reaches it. `Freed`: the node it
// designated was freed.
template <typename NodeType>
struct Named {
  const char* Name = "";
  const NodeType* To = nullptr;
  bool Freed = false;
};

// What a pointer designates among the nodes `nodes` reached: one of them,
// null, or nothing that may be read.
template <typename NodeType>
ScenePointer PointerTo(const Reached<NodeType>& nodes, const Named<NodeType>& pointer) {
  if (pointer.To == nullptr) {
    return {pointer.Name, {Target::Kind::kNull}};
  }
  if (pointer.Freed || !nodes.Holds(pointer.To)) {
    return {pointer.Name, {Target::Kind::kDangling}};
  }
  return {pointer.Name, {Target::Kind::kNode, nodes.Number(pointer.To) - 1}};
}

void AddLinks(SceneNode& scene, const Reached<Node>& nodes, const Node& node) {
  scene.Links = {{"Next", LinkTarget(nodes, node.Next)}, {"Prev", LinkTarget(nodes, node.Prev)}};
}
template <typename NodeType>
void AddLinks(SceneNode& scene, const Reached<NodeType>& nodes, const NodeType& node) {
  scene.Links = {{"Next", LinkTarget(nodes, node.Next)}};
}

// The scene of a chain from `first`: `own`, the nodes the structure's links
// reach, of which the first `chain` lie along Next; then, at a step, those
// the call's pointers of `type` hold apart from them.
template <typename NodeType>
Scene ChainScene(const Reached<NodeType>& own, std::size_t chain, const Overlay* overlay,
                 std::string_view type, std::initializer_list<Named<NodeType>> pointers,
                 const NodeType* sentinel = nullptr) {
  std::vector<const NodeType*> starts = own.Nodes();
  if (overlay != nullptr) {
    const std::vector<const NodeType*> held = HeldNodes<NodeType>(*overlay, type);
    starts.insert(starts.end(), held.begin(), held.end());
  }
  const Reached<NodeType> nodes(starts, NextOnly<NodeType>, FreedOf(overlay));
  Scene scene;
  scene.Own = own.Nodes().size();
  scene.Chain = chain;
  scene.AtStep = overlay != nullptr;
  scene.Nodes.reserve(nodes.Nodes().size());
  for (const NodeType* node : nodes.Nodes()) {
    SceneNode& drawn = scene.Nodes.emplace_back();
    drawn.Address = stepping::AddressOf(node);
    drawn.Sentinel = node == sentinel;
    // The sentinel's Value is never set: the list never reads it.
    drawn.Value = drawn.Sentinel ? "Nil" : ValueOf(*node);
    drawn.HeldApart = scene.Nodes.size() > scene.Own;
    AddLinks(drawn, nodes, *node);
  }
  scene.Drawn = std::min(scene.Nodes.size(), kMostListNodesDrawn);
  for (const Named<NodeType>& pointer : pointers) {
    scene.Pointers.push_back(PointerTo(nodes, pointer));
  }
  return scene;
}

// A list's own nodes from `first`: along Next and, outside a call, along
// Prev too; `chain` gets how many lie along Next.
Reached<Node> ListOwn(const Node* first, const Overlay* overlay, std::size_t& chain) {
  Reached<Node> alongNext = ReachedAlongNext(first, FreedOf(overlay));
  chain = alongNext.Nodes().size();
  if (overlay != nullptr) {
    return alongNext;
  }
  return Reached<Node>(alongNext.Nodes(), NextAndPrev);
}

template <typename List>
Scene ListScene(const List& list, bool currentFreed, const Overlay* overlay) {
  std::size_t chain = 0;
  const Reached<Node> own = ListOwn(list.Head, overlay, chain);
  return ChainScene<Node>(own, chain, overlay, "Node*",
                          {{"Head", list.Head}, {"Current", list.Current, currentFreed}});
}

template <typename Queue>
Scene QueueScene(const Queue& queue, const Overlay* overlay) {
  const Reached<QueueNode> own = ReachedAlongNext(queue.Head, FreedOf(overlay));
  return ChainScene<QueueNode>(own, own.Nodes().size(), overlay, "QueueNode*",
                               {{"Head", queue.Head}, {"Tail", queue.Tail}});
}

template <typename Stack>
Scene StackScene(const Stack& stack, const Overlay* overlay) {
  const Reached<StackNode> own = ReachedAlongNext(stack.Top, FreedOf(overlay));
  return ChainScene<StackNode>(own, own.Nodes().size(), overlay, "StackNode*",
                               {{"Top", stack.Top}});
}

}  // namespace

Scene SceneOf(const LinkedListRec& list, bool currentFreed, const Overlay* overlay) {
  return ListScene(list, currentFreed, overlay);
}

Scene SceneOf(const LinkedList& list, bool currentFreed, const Overlay* overlay) {
  return ListScene(list, currentFreed, overlay);
}

Scene SceneOf(const SentinelList& list, bool currentFreed, const Overlay* overlay) {
  std::size_t chain = 0;
  const Reached<Node> own = ListOwn(list.Nil, overlay, chain);
  return ChainScene<Node>(own, chain, overlay, "Node*",
                          {{"Nil", list.Nil}, {"Current", list.Current, currentFreed}}, list.Nil);
}

Scene SceneOf(const LinkedQueueRec& queue, const Overlay* overlay) {
  return QueueScene(queue, overlay);
}

Scene SceneOf(const LinkedQueue& queue, const Overlay* overlay) {
  return QueueScene(queue, overlay);
}

Scene SceneOf(const LinkedStackRec& stack, const Overlay* overlay) {
  return StackScene(stack, overlay);
}

Scene SceneOf(const LinkedStack& stack, const Overlay* overlay) {
  return StackScene(stack, overlay);
}

}  // namespace ds::draw
