#ifndef DS_PLAY_STEP_PICTURES_H_
#define DS_PLAY_STEP_PICTURES_H_

#include <cstddef>
#include <memory>
#include <string>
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

  // The next step: the structure as it finds it (drawn with its overlay, as
  // the drawings' DrawUnder do), and the overlay.
  void Add(draw::Picture structure, draw::Overlay overlay);

  std::size_t Count() const { return steps_.size(); }

  // The picture of step `index` (< Count()): the same bytes however often
  // and in whatever order it is asked.
  draw::Picture At(std::size_t index) const;

 private:
  struct Kept {
    std::shared_ptr<const draw::Picture> Changed;    // marked; null when the step changed nothing
    std::shared_ptr<const draw::Picture> Unchanged;  // the same, unmarked
    draw::Overlay Overlay;
  };

  draw::Sequence run_;
  std::string lastDrawn_;  // the DOT of the structure at the last step, as drawn
  std::vector<Kept> steps_;
};

}  // namespace ds::play

#endif  // DS_PLAY_STEP_PICTURES_H_
