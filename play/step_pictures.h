#ifndef DS_PLAY_STEP_PICTURES_H_
#define DS_PLAY_STEP_PICTURES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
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
  // the nodes drawn at the steps before; `state(overlay)` gives what that
  // drawing is made from (StateOf), or nothing for a structure that is
  // always drawn. A step whose state is the last one's is not drawn again:
  // a walk along a long list changes only its pointers.
  template <typename State, typename Draw>
  void Add(draw::Overlay overlay, State state, Draw draw) {
    overlay.Alive.insert(overlay.Alive.end(), drawn_.begin(), drawn_.end());
    std::vector<std::uintptr_t> now = state(overlay);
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

// The state a linked structure's step picture is drawn from, as numbers: the
// nodes reached along `links` from `starts` (the structure's own) and from
// those the overlay's pointers of `type` hold, stopping at freed nodes,
// each with `fields(node)` (what the drawing shows of it), and `more` (the
// structure's own pointers and whatever else the drawing shows).
template <typename Node, typename Links, typename Fields>
std::vector<std::uintptr_t> StateOf(const std::vector<const Node*>& starts, const char* type,
                                    Links links, Fields fields, const draw::Overlay& overlay,
                                    const std::vector<std::uintptr_t>& more) {
  // The structure's own nodes first, in their order, as the drawings walk;
  // then any the overlay's pointers hold apart from them.
  draw::Reached<Node> nodes(starts, links, overlay.Freed);
  std::vector<const Node*> walked = nodes.Nodes();
  for (const Node* held : draw::HeldNodes<Node>(overlay, type)) {
    if (!nodes.Holds(held)) {
      walked.push_back(held);
    }
  }
  if (walked.size() > nodes.Nodes().size()) {
    nodes = draw::Reached<Node>(walked, links, overlay.Freed);
  }
  std::vector<std::uintptr_t> state;
  const auto add = [&](std::uintptr_t number) { state.push_back(number); };
  for (const std::uintptr_t number : more) {
    add(number);
  }
  for (const Node* node : nodes.Nodes()) {
    add(stepping::AddressOf(node));
    for (const std::uintptr_t field : fields(*node)) {
      add(field);
    }
  }
  for (const Node* node : nodes.Freed()) {
    add(stepping::AddressOf(node));
  }
  // Something, however empty the structure: an empty state means "draw".
  add(nodes.Nodes().size());
  return state;
}

}  // namespace ds::play

#endif  // DS_PLAY_STEP_PICTURES_H_
