#ifndef DS_PLAY_STEP_PICTURES_H_
#define DS_PLAY_STEP_PICTURES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "draw/overlay.h"
#include "draw/picture.h"
#include "draw/reach.h"
#include "draw/sequence.h"

// The pictures of one stepped call, kept small: a call that walks a long
// list records up to stepping::kStepLimit steps, most of which leave the
// structure as it was. Each step keeps its overlay (draw/overlay.h) and
// shares the structure's picture with the step before while the structure
// does not change; the DOT of a step is made only when asked for.
//
// The structure's pictures are a run of their own (draw/sequence.h): a step
// marks what the line before it changed, the first step nothing.

namespace ds::play {

class StepPictures {
 public:
  // Forgets every step.
  void Clear();

  // The next step, with its overlay: `draw(overlay)` draws the structure
  // as the step finds it (as the drawings' DrawUnder do), told as Alive
  // the nodes its pointers hold that were drawn at the steps before (all
  // that Alive is asked of); `state(overlay)` gives what that
  // drawing is made from (StateOf, given the state of the step before), or nothing for a structure
  // that is always drawn. A step whose state is the last one's is not drawn again: a walk along a
  // long list changes only its pointers.
  template <typename State, typename Draw>
  void Add(draw::Overlay overlay, State state, Draw draw) {
    for (const draw::Overlay::Pointer& pointer : overlay.Pointers) {
      if (drawn_.contains(pointer.Address)) {
        overlay.Alive.push_back(pointer.Address);
      }
    }
    std::vector<std::uintptr_t> now = state(overlay, lastState_);
    if (!steps_.empty() && !now.empty() && now == lastState_) {
      Share(std::move(overlay));
      return;
    }
    draw::Picture structure = draw(overlay);
    lastState_ = std::move(now);
    Keep(std::move(structure), std::move(overlay));
  }

  std::size_t Count() const { return steps_.size(); }

  // The picture of step `index` (< Count()): the same bytes however often
  // and in whatever order it is asked.
  draw::Picture At(std::size_t index) const;

  // The words the overlay adds to the picture of step `index`, given that
  // picture: "found on 5, link = Root".
  std::string Variables(std::size_t index, const draw::Picture& picture) const;

 private:
  struct Kept {
    std::shared_ptr<const draw::Picture> Changed;    // marked; null when the step changed nothing
    std::shared_ptr<const draw::Picture> Unchanged;  // the same, unmarked
    draw::Overlay Overlay;
  };

  void Keep(draw::Picture structure, draw::Overlay overlay);
  // The next step, with the structure as the step before found it.
  void Share(draw::Overlay overlay);
  // Adds to `model` of step `index` the ghost of the node freed at `address`
  // from the latest picture up to it that has one, unless it has one.
  void AddGhost(draw::DotModel& model, std::size_t index, std::uintptr_t address) const;

  draw::Sequence run_;
  std::unordered_set<std::uintptr_t> drawn_;  // the nodes drawn at some step so far
  std::vector<std::uintptr_t> lastState_;     // StateOf the structure at the last step drawn
  std::string lastDrawn_;                     // the DOT of the structure at the last step, as drawn
  std::vector<Kept> steps_;
};

// How StateOf writes a walk of a linked structure: the number of nodes
// reached and of freed nodes met, each node's address with its fields, and
// the freed nodes' addresses.
namespace state_of {

template <typename Node, typename Fields>
constexpr std::size_t kWidth = 1 + std::tuple_size_v<std::invoke_result_t<Fields, const Node&>>;

template <typename Node, typename Fields>
void AddWalk(std::vector<std::uintptr_t>& state, const draw::Reached<Node>& nodes, Fields fields) {
  state.push_back(nodes.Nodes().size());
  state.push_back(nodes.Freed().size());
  for (const Node* node : nodes.Nodes()) {
    state.push_back(stepping::AddressOf(node));
    for (const std::uintptr_t field : fields(*node)) {
      state.push_back(field);
    }
  }
  for (const Node* node : nodes.Freed()) {
    state.push_back(stepping::AddressOf(node));
  }
}

// Where the walk that `last` holds from `at` ends, when the same walk made
// now would give it again; 0 when it would not. It would when every node
// it reached holds the same fields (its links among them) and is not freed,
// and every freed node it met is freed still: breadth first from the same
// starts, each node read is then one a link of a node read before it holds.
template <typename Node, typename Fields>
std::size_t WalkStands(const std::vector<std::uintptr_t>& last, std::size_t at, Fields fields,
                       const draw::Overlay& overlay) {
  constexpr std::size_t kWidth = state_of::kWidth<Node, Fields>;
  if (last.size() < at + 2) {
    return 0;
  }
  const std::size_t nodes = last[at];
  const std::size_t freed = last[at + 1];
  const std::size_t first = at + 2;
  const std::size_t end = first + nodes * kWidth + freed;
  if (last.size() < end) {
    return 0;
  }
  for (std::size_t i = first + nodes * kWidth; i < end; ++i) {
    if (!overlay.IsFreed(last[i])) {
      return 0;
    }
  }
  for (std::size_t i = first; i < first + nodes * kWidth; i += kWidth) {
    if (!overlay.Freed.empty() && overlay.IsFreed(last[i])) {
      return 0;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    const auto now = fields(*reinterpret_cast<const Node*>(last[i]));
    if (!std::equal(now.begin(), now.end(), last.begin() + static_cast<std::ptrdiff_t>(i + 1))) {
      return 0;
    }
  }
  return end;
}

// The nodes of the walk that `state` holds from `at`.
template <typename Node, typename Fields>
std::vector<const Node*> NodesOfWalk(const std::vector<std::uintptr_t>& state, std::size_t at) {
  constexpr std::size_t kWidth = state_of::kWidth<Node, Fields>;
  std::vector<const Node*> nodes;
  const std::size_t first = at + 2;
  for (std::size_t i = first; i < first + state[at] * kWidth; i += kWidth) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
    nodes.push_back(reinterpret_cast<const Node*>(state[i]));
  }
  return nodes;
}

// Whether the walk that `state` holds from `at` reached `node`.
template <typename Node, typename Fields>
bool WalkHolds(const std::vector<std::uintptr_t>& state, std::size_t at, const Node* node) {
  constexpr std::size_t kWidth = state_of::kWidth<Node, Fields>;
  const std::size_t first = at + 2;
  for (std::size_t i = first; i < first + state[at] * kWidth; i += kWidth) {
    if (state[i] == stepping::AddressOf(node)) {
      return true;
    }
  }
  return false;
}

}  // namespace state_of

// The state a linked structure's step picture is drawn from, as numbers:
// `starts` (the structure's own pointers) and `more` (whatever else the
// drawing shows), the nodes reached along `links` from `starts`, stopping
// at freed nodes, each with `fields(node)` (what the drawing shows of it,
// its links among them, as a std::array), and then those reached from the
// nodes the overlay's pointers of `type` hold apart from them.
//
// `last` is the state of the step before (or nothing): while the nodes it
// reached hold what they held then, their walk is taken from it rather than
// made again. A call that walks a long list reads each node once a step,
// numbering none.
template <typename Node, typename Links, typename Fields>
std::vector<std::uintptr_t> StateOf(const std::vector<const Node*>& starts, const char* type,
                                    Links links, Fields fields, const draw::Overlay& overlay,
                                    const std::vector<std::uintptr_t>& more,
                                    const std::vector<std::uintptr_t>& last) {
  std::vector<std::uintptr_t> state;
  state.reserve(last.size());
  for (const Node* start : starts) {
    state.push_back(stepping::AddressOf(start));
  }
  state.insert(state.end(), more.begin(), more.end());
  // The structure's own nodes first, in their order, as the drawings walk.
  const std::size_t own = state.size();
  const bool sameStarts = last.size() > own && std::equal(state.begin(), state.end(), last.begin());
  if (const std::size_t end =
          sameStarts ? state_of::WalkStands<Node>(last, own, fields, overlay) : 0) {
    state.insert(state.end(), last.begin() + static_cast<std::ptrdiff_t>(own),
                 last.begin() + static_cast<std::ptrdiff_t>(end));
  } else {
    state_of::AddWalk(state, draw::Reached<Node>(starts, links, overlay.Freed), fields);
  }
  // Then any nodes the overlay's pointers hold apart from them.
  std::vector<const Node*> apart;
  for (const Node* held : draw::HeldNodes<Node>(overlay, type)) {
    if (!state_of::WalkHolds<Node, Fields>(state, own, held)) {
      apart.push_back(held);
    }
  }
  state.push_back(apart.size());
  if (!apart.empty()) {
    std::vector<const Node*> walked = state_of::NodesOfWalk<Node, Fields>(state, own);
    walked.insert(walked.end(), apart.begin(), apart.end());
    state_of::AddWalk(state, draw::Reached<Node>(walked, links, overlay.Freed), fields);
  }
  return state;
}

}  // namespace ds::play

#endif  // DS_PLAY_STEP_PICTURES_H_
