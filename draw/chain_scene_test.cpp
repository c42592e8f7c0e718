// A chain's scene is memory as it is, whatever memory holds: random nodes
// with random links among them (cycles, a Prev that does not point back, a
// link into a node the call has freed), read into the scene and drawn both
// ways. Every link the scene gives is the link memory holds; every node the
// links reach is in it; and no node the call has freed is read, by the
// scene or by either drawing: under AddressSanitizer the freed nodes are
// poisoned while they work, so that a read of one stops the test.

#include "draw/chain_scene.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "containers/linked/linked_list.h"
#include "containers/linked/linked_queue.h"
#include "draw/linked_dot.h"
#include "draw/reach.h"
#include "draw/scene.h"
#include "draw/text_structures.h"
#include "stepping/recorder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DS_POISONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DS_POISONS 1
#endif
#ifdef DS_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace ds::draw {
namespace {

using stepping::AddressOf;

// Where a node's link goes, by the node's index: -1 for null.
struct Links {
  int Next = -1;
  int Prev = -1;
};

// Nodes in an array, linked at random; some freed by the call under way
// (at a step), some held by its pointers.
struct Memory {
  std::vector<Links> Nodes;
  int Head = -1;
  int Current = -1;
  bool AtStep = false;
  std::vector<bool> Freed;
  std::vector<int> Held;
};

// `freedOutside`: nodes may be freed outside a call too, as a learner's
// broken Delete leaves them, for a program that tells the drawings which
// memory may be read (draw/reach.h SetReadable).
rc::Gen<Memory> Memories(bool freedOutside = false) {
  return rc::gen::exec([freedOutside] {
    Memory memory;
    const int count = *rc::gen::inRange(0, 7);
    const auto index = [count] { return *rc::gen::inRange(-1, count); };
    for (int i = 0; i < count; ++i) {
      memory.Nodes.push_back({index(), index()});
    }
    memory.Head = index();
    memory.Current = index();
    memory.AtStep = *rc::gen::arbitrary<bool>();
    for (int i = 0; i < count; ++i) {
      memory.Freed.push_back((memory.AtStep || freedOutside) && *rc::gen::inRange(0, 4) == 0);
    }
    if (memory.AtStep) {
      memory.Held = *rc::gen::container<std::vector<int>>(rc::gen::inRange(0, std::max(count, 1)));
      std::erase_if(memory.Held, [&](int held) { return held >= count; });
    }
    return memory;
  });
}

// The freed nodes made unreadable while `work` runs, where the build can.
template <typename NodeType, typename Work>
void WithFreedPoisoned(std::vector<NodeType>& nodes, const Memory& memory, Work work) {
#ifdef DS_POISONS
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (memory.Freed[i]) {
      ASAN_POISON_MEMORY_REGION(&nodes[i], sizeof(NodeType));
    }
  }
#endif
  work();
#ifdef DS_POISONS
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    ASAN_UNPOISON_MEMORY_REGION(&nodes[i], sizeof(NodeType));
  }
#else
  static_cast<void>(nodes);
  static_cast<void>(memory);
#endif
}

template <typename NodeType>
Overlay OverlayOf(const std::vector<NodeType>& nodes, const Memory& memory, const char* type) {
  Overlay overlay;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (memory.Freed[i]) {
      overlay.Freed.push_back(AddressOf(&nodes[i]));
    } else {
      // Every node not freed has all its fields set.
      overlay.Alive.push_back(AddressOf(&nodes[i]));
    }
  }
  for (const int held : memory.Held) {
    overlay.Pointers.push_back({"p" + std::to_string(held), type,
                                AddressOf(&nodes[static_cast<std::size_t>(held)]), false});
  }
  return overlay;
}

// The scene's link `field` of `node` against the address memory holds.
void CheckLink(const Scene& scene, const Target& target, std::uintptr_t holds,
               const std::set<std::uintptr_t>& freed) {
  if (holds == 0) {
    RC_ASSERT(target.Is == Target::Kind::kNull);
  } else if (freed.contains(holds)) {
    RC_ASSERT(target.Is == Target::Kind::kFreed);
  } else if (target.IsNode()) {
    RC_ASSERT(scene.NodeOf(target).Address == holds);
  } else {
    // A link onto a node the walk did not reach, which is never read.
    RC_ASSERT(target.Is == Target::Kind::kNotFollowed);
    RC_ASSERT(std::none_of(scene.Nodes.begin(), scene.Nodes.end(),
                           [&](const SceneNode& node) { return node.Address == holds; }));
  }
}

// What every chain's scene must say of memory: its nodes are nodes, once
// each, none freed; its links are memory's; the nodes along the links from
// the first and from every node the call holds are in it; its pointers are
// memory's.
template <typename NodeType>
void CheckScene(const Scene& scene, const std::vector<NodeType>& nodes, const Memory& memory,
                const std::vector<std::pair<const char*, int>>& pointers) {
  std::set<std::uintptr_t> freed;
  std::set<std::uintptr_t> seen;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (memory.Freed[i]) {
      freed.insert(AddressOf(&nodes[i]));
    }
  }
  const auto indexOf = [&](std::uintptr_t address) {
    return static_cast<std::size_t>((address - AddressOf(nodes.data())) / sizeof(NodeType));
  };
  for (std::size_t i = 0; i < scene.Nodes.size(); ++i) {
    const SceneNode& drawn = scene.Nodes[i];
    RC_ASSERT(seen.insert(drawn.Address).second);
    RC_ASSERT(!freed.contains(drawn.Address));
    RC_ASSERT(drawn.HeldApart == (i >= scene.Own));
    const NodeType& node = nodes[indexOf(drawn.Address)];
    RC_ASSERT(drawn.Value == std::to_string(node.Value));
    CheckLink(scene, drawn.To("Next"), AddressOf(node.Next), freed);
    if constexpr (requires { node.Prev; }) {
      CheckLink(scene, drawn.To("Prev"), AddressOf(node.Prev), freed);
    }
    // The chain is the row along Next from the first node.
    if (i + 1 < scene.Chain) {
      RC_ASSERT(AddressOf(node.Next) == scene.Nodes[i + 1].Address);
    }
  }
  RC_ASSERT(scene.Chain <= scene.Own);
  RC_ASSERT(scene.Drawn == scene.Nodes.size());  // a few nodes: all drawn
  // Every node the links reach from the first and from those held: along
  // Next, and outside a call along Prev too.
  std::vector<int> waiting{pointers.front().second};
  waiting.insert(waiting.end(), memory.Held.begin(), memory.Held.end());
  std::set<int> walked;
  for (std::size_t next = 0; next < waiting.size(); ++next) {
    const int at = waiting[next];
    if (at < 0 || memory.Freed[static_cast<std::size_t>(at)] || !walked.insert(at).second) {
      continue;
    }
    RC_ASSERT(seen.contains(AddressOf(&nodes[static_cast<std::size_t>(at)])));
    waiting.push_back(memory.Nodes[static_cast<std::size_t>(at)].Next);
    if (!memory.AtStep && requires { nodes.front().Prev; }) {
      waiting.push_back(memory.Nodes[static_cast<std::size_t>(at)].Prev);
    }
  }
  for (const auto& [name, at] : pointers) {
    const Target& target = scene.PointerTo(name);
    if (at < 0) {
      RC_ASSERT(target.Is == Target::Kind::kNull);
    } else if (target.IsNode()) {
      RC_ASSERT(scene.NodeOf(target).Address == AddressOf(&nodes[static_cast<std::size_t>(at)]));
    } else {
      RC_ASSERT(target.Is == Target::Kind::kDangling);
    }
  }
}

// The node at `index`, or null for -1.
template <typename NodeType>
NodeType* At(std::vector<NodeType>& nodes, int index) {
  return index < 0 ? nullptr : &nodes[static_cast<std::size_t>(index)];
}

// The nodes of `memory` as an array of `NodeType`, valued by their index.
template <typename NodeType>
std::vector<NodeType> Laid(const Memory& memory) {
  std::vector<NodeType> nodes(memory.Nodes.size());
  const auto at = [&](int index) { return At(nodes, index); };
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].Value = static_cast<int>(i);
    nodes[i].Next = at(memory.Nodes[i].Next);
    if constexpr (requires { nodes[i].Prev; }) {
      nodes[i].Prev = at(memory.Nodes[i].Prev);
    }
  }
  return nodes;
}

bool Freed(const Memory& memory, int index) {
  return index >= 0 && memory.Freed[static_cast<std::size_t>(index)];
}

RC_GTEST_PROP(ChainSceneTest, AListsSceneIsMemoryAsItIs, ()) {
  const Memory memory = *Memories();
  // The list's own pointers never start on a node the call has freed: its
  // Head would be read.
  RC_PRE(!Freed(memory, memory.Head));
  std::vector<Node> nodes = Laid<Node>(memory);
  const auto at = [&](int index) { return At(nodes, index); };
  const LinkedListRec list{at(memory.Head), at(memory.Current)};
  const Overlay overlay = OverlayOf(nodes, memory, "Node*");
  WithFreedPoisoned(nodes, memory, [&] {
    const Scene scene = SceneOf(list, false, memory.AtStep ? &overlay : nullptr);
    CheckScene(scene, nodes, memory, {{"Head", memory.Head}, {"Current", memory.Current}});
    static_cast<void>(memory.AtStep ? DrawUnder(list, overlay) : Draw(list));
    static_cast<void>(memory.AtStep ? DrawText(list, Charset::kUnicode, false, overlay)
                                    : DrawText(list, Charset::kUnicode));
  });
}

#ifdef DS_POISONS
bool NotPoisoned(const void* address, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the interface only reads it
  return __asan_region_is_poisoned(const_cast<void*>(address), size) == nullptr;
}

// Outside a call no freed list is known: the program says which memory may
// be read, and a link into any other is drawn as one to a freed node.
RC_GTEST_PROP(ChainSceneTest, OutsideACallAListNeverReadsWhatTheProgramSaysIsFreed, ()) {
  Memory memory = *Memories(true);
  memory.AtStep = false;
  memory.Held.clear();
  RC_PRE(!Freed(memory, memory.Head));
  std::vector<Node> nodes = Laid<Node>(memory);
  const auto at = [&](int index) { return At(nodes, index); };
  const LinkedListRec list{at(memory.Head), at(memory.Current)};
  SetReadable(NotPoisoned);
  WithFreedPoisoned(nodes, memory, [&] {
    CheckScene(SceneOf(list, false), nodes, memory,
               {{"Head", memory.Head}, {"Current", memory.Current}});
    static_cast<void>(Draw(list));
    static_cast<void>(DrawText(list, Charset::kUnicode));
  });
  SetReadable(nullptr);
}
#endif

RC_GTEST_PROP(ChainSceneTest, AQueuesSceneIsMemoryAsItIs, ()) {
  const Memory memory = *Memories();
  RC_PRE(!Freed(memory, memory.Head));
  std::vector<QueueNode> nodes = Laid<QueueNode>(memory);
  const auto at = [&](int index) { return At(nodes, index); };
  const LinkedQueueRec queue{at(memory.Head), at(memory.Current)};
  const Overlay overlay = OverlayOf(nodes, memory, "QueueNode*");
  WithFreedPoisoned(nodes, memory, [&] {
    const Scene scene = SceneOf(queue, memory.AtStep ? &overlay : nullptr);
    CheckScene(scene, nodes, memory, {{"Head", memory.Head}, {"Tail", memory.Current}});
    static_cast<void>(memory.AtStep ? DrawUnder(queue, overlay) : Draw(queue));
    static_cast<void>(memory.AtStep ? DrawText(queue, Charset::kUnicode, overlay)
                                    : DrawText(queue, Charset::kUnicode));
  });
}

}  // namespace
}  // namespace ds::draw
