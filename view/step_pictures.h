#ifndef DS_VIEW_STEP_PICTURES_H_
#define DS_VIEW_STEP_PICTURES_H_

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
#include "stepping/recorder.h"

// The pictures of one stepped call, kept small: a call that walks a long
// list records up to stepping::kStepLimit steps, most of which leave the
// structure as it was. Each step keeps its overlay (draw/overlay.h) and
// shares the structure's picture with the step before while the structure
// does not change; the DOT of a step is made only when asked for.
//
// The structure's pictures are a run of their own (draw/sequence.h): a step
// marks what the line before it changed, the first step nothing. The
// playground and the pages' recordings draw a stepped call through it.

namespace ds::view {

// What a linked structure's step picture is drawn from, as numbers, kept
// from one step of a stepped call to the next (StateOf below).
struct PictureState {
  // The structure's own pointers, what else the drawing shows, and the
  // walk of its own nodes with their fields.
  std::vector<std::uintptr_t> Own;
  draw::AddressIndex OwnNodes;  // the nodes of that walk
  // The nodes the call's pointers hold apart from them, and the walk from
  // there.
  std::vector<std::uintptr_t> Apart;
};

class StepPictures {
 public:
  // Forgets every step.
  void Clear();

  // The next step, with its overlay: `draw(overlay)` draws the structure
  // as the step finds it (as the drawings' DrawUnder do), told as Alive
  // the nodes its pointers hold that were drawn at the steps before (all
  // that Alive is asked of); `same(overlay, state, unchanged)` whether that
  // drawing would be the step before's (StateOf, given what it was made
  // from and whether the call has `changed` the memory since), false for a
  // structure that is always drawn. A step the same as the last is not
  // drawn again: a walk along a long list changes only its pointers.
  template <typename Same, typename Draw>
  void Add(draw::Overlay overlay, bool changed, Same same, Draw draw) {
    for (const draw::Overlay::Pointer& pointer : overlay.Pointers) {
      if (drawn_.contains(pointer.Address)) {
        overlay.Alive.push_back(pointer.Address);
      }
    }
    const bool unchanged = !changed && !steps_.empty();
    if (same(overlay, lastState_, unchanged) && !steps_.empty()) {
      Share(std::move(overlay));
      return;
    }
    draw::Picture structure = draw(overlay);
    Keep(std::move(structure), std::move(overlay));
  }

  // Forgets the pictures after the first `count`: those of steps that
  // could not be kept, after which the recording took no step. No step is
  // added after it until Clear.
  void KeepFirst(std::size_t count);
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
  PictureState lastState_;                    // StateOf the structure at the last step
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

}  // namespace state_of

// The state a linked structure's step picture is drawn from, as numbers
// (PictureState): `starts` (the structure's own pointers) and `more`
// (whatever else the drawing shows), the nodes reached along `links` from
// `starts`, stopping at freed nodes, each with `fields(node)` (what the
// drawing shows of it, its links among them, as a std::array); and apart
// from them the nodes the overlay's pointers of `type` hold that the walk
// did not reach, with those reached from them.
//
// `state` holds that of the step before, and becomes this step's; whether
// the two are the same is given back. `unchanged`: the call has written
// nothing beyond its locals since the step before (stepping::Step::Changed),
// so the structure's own part stands as it was and only the pointers are
// read: a call that walks a long list reads no node at most of its steps.
template <typename Node, typename Links, typename Fields>
bool StateOf(const std::vector<const Node*>& starts, const char* type, Links links, Fields fields,
             const draw::Overlay& overlay, const std::vector<std::uintptr_t>& more,
             PictureState& state, bool unchanged) {
  bool same = unchanged && !state.Own.empty();
  if (!same) {
    std::vector<std::uintptr_t> own;
    own.reserve(starts.size() + more.size());
    for (const Node* start : starts) {
      own.push_back(stepping::AddressOf(start));
    }
    own.insert(own.end(), more.begin(), more.end());
    const draw::Reached<Node> walk(starts, links, overlay.Freed);
    state_of::AddWalk(own, walk, fields);
    same = own == state.Own;
    if (!same) {
      state.Own = std::move(own);
      state.OwnNodes = draw::AddressIndex();
      for (const Node* node : walk.Nodes()) {
        state.OwnNodes.Add(stepping::AddressOf(node), 0);
      }
    }
  }
  std::vector<const Node*> apart;
  for (const std::uintptr_t held : overlay.Starts(type)) {
    if (state.OwnNodes.Find(held) == nullptr) {
      // A node a pointer of the type holds, alive (draw::HeldNodes).
      // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast,performance-no-int-to-ptr)
      apart.push_back(reinterpret_cast<const Node*>(held));
    }
  }
  if (apart.empty() && state.Apart.size() == 1 && state.Apart.front() == 0) {
    return same;  // as most steps of a walk along the structure find it
  }
  std::vector<std::uintptr_t> apartState{apart.size()};
  if (!apart.empty()) {
    // Not again through the structure's own nodes.
    const draw::AddressIndex& ownNodes = state.OwnNodes;
    const auto beyondOwn = [&](const Node& node) {
      auto linked = links(node);
      for (auto& link : linked) {
        if (link != nullptr && ownNodes.Find(stepping::AddressOf(link)) != nullptr) {
          link = nullptr;
        }
      }
      return linked;
    };
    state_of::AddWalk(apartState, draw::Reached<Node>(apart, beyondOwn, overlay.Freed), fields);
  }
  same = same && apartState == state.Apart;
  state.Apart = std::move(apartState);
  return same;
}

}  // namespace ds::view

#endif  // DS_VIEW_STEP_PICTURES_H_
