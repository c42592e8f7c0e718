#include "view/step_pictures.h"

#include <algorithm>
#include <utility>

#include "draw/dot_writer.h"

namespace ds::view {

void StepPictures::Clear() {
  run_ = draw::Sequence();
  lastDrawn_.clear();
  lastState_ = PictureState();
  drawn_.clear();
  steps_.clear();
}

void StepPictures::Keep(draw::Picture structure, draw::Overlay overlay) {
  // Needed no more: the words and arrows never read the nodes.
  overlay.Alive.clear();
  overlay.Alive.shrink_to_fit();
  // Two drawings of the same DOT hold the same nodes in the same places; the
  // identities tell apart a node freed and another made at its address.
  std::string drawn = structure.Dot;
  for (const draw::DotStatement& statement : structure.Model.Statements) {
    drawn += statement.Facts.Identity;
  }
  if (steps_.empty() || drawn != lastDrawn_) {
    const std::vector<std::uintptr_t> addresses = draw::AddressesDrawn(structure);
    drawn_.insert(addresses.begin(), addresses.end());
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

void StepPictures::Share(draw::Overlay overlay) {
  overlay.Alive.clear();
  overlay.Alive.shrink_to_fit();
  steps_.push_back({nullptr, steps_.back().Unchanged, std::move(overlay)});
}

void StepPictures::KeepFirst(std::size_t count) {
  if (steps_.size() > count) {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(count), steps_.end());
  }
}

draw::Picture StepPictures::At(std::size_t index) const {
  const Kept& step = steps_.at(index);
  draw::Picture structure = step.Changed ? *step.Changed : *step.Unchanged;
  // A pointer that still holds a node freed at an earlier step ends on the
  // ghost the run left then, where the node stood.
  for (const draw::Overlay::Pointer& pointer : step.Overlay.Pointers) {
    if (!pointer.Null && step.Overlay.IsFreed(pointer.Address)) {
      AddGhost(structure.Model, index, pointer.Address);
    }
  }
  return draw::WithOverlay(std::move(structure), step.Overlay,
                           index == 0 ? nullptr : &steps_[index - 1].Overlay);
}

std::string StepPictures::Variables(std::size_t index, const draw::Picture& picture) const {
  const std::string& structure = steps_.at(index).Unchanged->Alt;
  if (picture.Alt.size() <= structure.size() + 2 ||
      picture.Alt.compare(structure.size(), 2, "; ") != 0) {
    return "";
  }
  // The changes' heading starts with "; " too: right after the structure,
  // it says that no variable is drawn.
  const std::size_t changes = picture.Alt.find(draw::kChangesHeading, structure.size());
  if (changes == structure.size()) {
    return "";
  }
  const std::size_t from = structure.size() + 2;
  return picture.Alt.substr(from,
                            changes == std::string::npos ? std::string::npos : changes - from);
}

void StepPictures::AddGhost(draw::DotModel& model, std::size_t index,
                            std::uintptr_t address) const {
  const std::string ghost = draw::GhostOf(draw::IdentityOfAddress(address));
  const auto isGhost = [&](const draw::DotStatement& statement) {
    return statement.Type == draw::DotStatement::Kind::kNode && statement.Facts.Content == ghost;
  };
  if (std::any_of(model.Statements.begin(), model.Statements.end(), isGhost)) {
    return;
  }
  for (std::size_t before = index + 1; before-- > 0;) {
    if (const auto& changed = steps_[before].Changed) {
      const auto found =
          std::find_if(changed->Model.Statements.begin(), changed->Model.Statements.end(), isGhost);
      if (found != changed->Model.Statements.end()) {
        model.Statements.push_back(*found);
        return;
      }
    }
  }
}

}  // namespace ds::view
