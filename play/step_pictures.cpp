#include "play/step_pictures.h"

#include <utility>

namespace ds::play {

void StepPictures::Clear() {
  run_ = draw::Sequence();
  lastDrawn_.clear();
  steps_.clear();
}

void StepPictures::Add(draw::Picture structure, draw::Overlay overlay) {
  // Two drawings of the same DOT hold the same nodes in the same places; the
  // identities tell apart a node freed and another made at its address.
  std::string drawn = structure.Dot;
  for (const draw::DotStatement& statement : structure.Model.Statements) {
    drawn += statement.Facts.Identity;
  }
  if (steps_.empty() || drawn != lastDrawn_) {
    draw::Picture unchanged;
    auto changed =
        std::make_shared<const draw::Picture>(run_.Next(std::move(structure), unchanged));
    steps_.push_back({std::move(changed),
                      std::make_shared<const draw::Picture>(std::move(unchanged)),
                      std::move(overlay)});
    lastDrawn_ = std::move(drawn);
  } else {
    steps_.push_back({nullptr, steps_.back().Unchanged, std::move(overlay)});
  }
}

draw::Picture StepPictures::At(std::size_t index) const {
  const Kept& step = steps_.at(index);
  const draw::Picture& structure = step.Changed ? *step.Changed : *step.Unchanged;
  return draw::WithOverlay(structure, step.Overlay,
                           index == 0 ? nullptr : &steps_[index - 1].Overlay);
}

}  // namespace ds::play
