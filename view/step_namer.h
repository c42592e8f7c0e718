#ifndef DS_VIEW_STEP_NAMER_H_
#define DS_VIEW_STEP_NAMER_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "stepping/recorder.h"
#include "view/names.h"

// Names what each step of a stepped call shows, through the views of the
// structures it works on (view/names.h). While the call writes nothing
// beyond its locals the structure stays as it was, and so does what its walk
// gives an address: an address looked up since the last change keeps that,
// and only those new to the call's variables are looked up, so that a step
// costs what it shows anew, not the structure walked again (a recursion 999
// calls deep shows 999 pointers at every step). A step after a change is
// named whole. What the walk does not reach keeps the name the step before
// gave it, unless the call freed it (stepping::NameAsBefore, asked only
// when the walk left some address unnamed).
//
//   view::StepNamer namer([&](stepping::Step& step, const view::Shown& shown) {
//     names(step, shown, list, "list");
//   });
//   ... for each step of the call: namer.Name(step);

namespace ds::view {

class StepNamer {
 public:
  // `lookUp(step, shown)` names in `step` what it can of `shown`, as a
  // view does; step.Changed says whether the call may have written
  // anything beyond its locals since it was last asked.
  using LookUp = std::function<void(stepping::Step& step, const Shown& shown)>;

  explicit StepNamer(LookUp lookUp) : lookUp_(std::move(lookUp)) {}

  void Name(stepping::Step& step);

 private:
  void NameFresh(stepping::Step& step);

  // What the walk gave an address, or nothing where it did not reach it;
  // and the last step that showed it.
  struct Walked {
    std::optional<std::string> Name;
    std::size_t Seen = 0;
  };

  LookUp lookUp_;
  std::vector<stepping::Name> before_;  // the step before's names
  Shown shownBefore_;
  std::size_t steps_ = 0;  // the steps named so far
  // Whether the call may have written beyond its locals since the views were
  // last asked: a step that shows nothing new asks them nothing.
  bool changedSinceLookUp_ = true;
  // Of the step being named: the addresses no step has looked up since the
  // last change, those the walk does not reach, and the step the walk is
  // asked on (kept from step to step for their room).
  Shown fresh_;
  Shown unreached_;
  stepping::Step looked_;
  // Every address the walk was asked for since the structure last changed.
  std::unordered_map<std::uintptr_t, Walked> walked_;
};

}  // namespace ds::view

#endif  // DS_VIEW_STEP_NAMER_H_
