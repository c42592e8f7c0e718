#include "view/step_namer.h"

#include <utility>

namespace ds::view {

void StepNamer::Name(stepping::Step& step) {
  Shown shown = step.AddressesShown();
  changedSinceLookUp_ = changedSinceLookUp_ || step.Changed;
  if (!step.Changed && shown == shownBefore_) {
    step.Names = before_;  // a walk stays a step on each node
    return;
  }
  if (step.Changed) {
    walked_.clear();
  }
  ++steps_;
  fresh_.clear();
  unreached_.clear();
  step.Names.reserve(shown.size());
  for (const std::uintptr_t address : shown) {
    const auto [walked, isNew] = walked_.try_emplace(address);
    if (walked->second.Seen == steps_) {
      continue;  // shown twice
    }
    walked->second.Seen = steps_;
    if (isNew) {
      fresh_.push_back(address);
    } else if (walked->second.Name) {
      step.Names.push_back({address, *walked->second.Name});
    } else {
      unreached_.push_back(address);
    }
  }
  NameFresh(step);
  if (!unreached_.empty()) {
    stepping::NameAsBefore(step, before_);
  }
  before_ = step.Names;
  shownBefore_ = std::move(shown);
}

// Looks up the fresh addresses through the views, on a step of its own so
// that their checks see only what they are asked for.
void StepNamer::NameFresh(stepping::Step& step) {
  if (fresh_.empty()) {
    return;
  }
  looked_.Changed = std::exchange(changedSinceLookUp_, false);
  looked_.Freed = step.Freed;
  looked_.Made = step.Made;
  looked_.Names.clear();
  lookUp_(looked_, fresh_);
  for (stepping::Name& name : looked_.Names) {
    std::optional<std::string>& given = walked_[name.Address].Name;
    if (!given) {  // the walk's first name for an address is the one it has
      given = name.Text;
      step.Names.push_back(std::move(name));
    }
  }
  for (const std::uintptr_t address : fresh_) {
    if (!walked_[address].Name) {
      unreached_.push_back(address);
    }
  }
}

}  // namespace ds::view
