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
  // the nodes drawn at the steps before.
  template <typename Draw>
  void Add(draw::Overlay overlay, Draw draw) {
    overlay.Alive.insert(overlay.Alive.end(), drawn_.begin(), drawn_.end());
    draw::Picture structure = draw(overlay);
    overlay.Alive.clear();  // needed no more: the words and arrows never read
    overlay.Alive.shrink_to_fit();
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
  // Adds to `model` of step `index` the ghost of the node freed at `address`
  // from the latest picture up to it that has one, unless it has one.
  void AddGhost(draw::DotModel& model, std::size_t index, std::uintptr_t address) const;

  draw::Sequence run_;
  std::unordered_set<std::uintptr_t> drawn_;  // the nodes drawn at some step so far
  std::string lastDrawn_;                     // the DOT of the structure at the last step, as drawn
  std::vector<Kept> steps_;
};

}  // namespace ds::play

#endif  // DS_PLAY_STEP_PICTURES_H_
