#ifndef DS_VIEW_STRUCTURE_VIEW_H_
#define DS_VIEW_STRUCTURE_VIEW_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draw/overlay.h"
#include "draw/picture.h"
#include "draw/text_canvas.h"
#include "draw/text_structures.h"
#include "stepping/recorder.h"
#include "view/names.h"
#include "view/step_pictures.h"

// Everything a front end reads of a structure under play, in either form:
// its drawings (terminal cells and DOT, as it stands and at a step of a
// stepped call), the names of what a step's variables point at, and its
// pointers and links as an exercise asks about them. A view reads its
// structure through a const reference, with whatever its playground
// tracks about the calls (a cursor on a freed node, a walk made stale), and
// never changes either.

namespace ds::view {

// What a pointer stands on, as the structure holds it, so that a walk along
// links ends where the structure ends and never at a value that reads like
// an end ("-1", "null").
enum class Stands {
  kOnValue,     // a node, or a slot, that holds a value or a key
  kAtEnd,       // a null link, or the index that names no slot
  kDangling,    // an address of no node the structure's links reach
  kOnSentinel,  // the node that stands for both ends (Nil)
};

// Where a pointer stands, as a learner answers it: a value, a key, a slot
// number, "null", "Nil" or "dangling"; or why it cannot be read.
struct Where {
  std::string Value;
  std::string Problem;
  Stands On = Stands::kOnValue;
};

class StructureView {
 public:
  virtual ~StructureView() = default;

  // The structure as it is now, in terminal cells (stale values in `ink`)
  // and as a DOT picture.
  virtual draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const = 0;
  virtual draw::Picture Picture() const = 0;
  // At a step of a stepped call, while the call is under way: the
  // structure as the step finds it, the nodes the overlay's pointers hold
  // drawn too, no node the call freed read (the drawings' DrawUnder).
  virtual draw::Picture PictureUnder(const draw::Overlay& overlay) const = 0;
  // Whether PictureUnder would draw what it drew at the step before: `state`
  // holds what it drew from then (StateOf) and becomes this step's;
  // `unchanged`, the call has written nothing beyond its locals since. A
  // step the same as the step before is not drawn again. False for a
  // structure drawn at every step.
  virtual bool SameStepState(const draw::Overlay& /*overlay*/, PictureState& /*state*/,
                             bool /*unchanged*/) const {
    return false;
  }
  // The same in terminal cells, walking no node the call has freed
  // (overlay.Freed); a list also writes the nodes the call holds apart.
  // An array has no node a call could free: it is drawn as Draw draws it.
  virtual draw::Drawing DrawStep(draw::Charset charset, draw::Ink ink,
                                 const draw::Overlay& /*overlay*/) const {
    return Draw(charset, ink);
  }

  // Names, in a step of a stepped call, the addresses in `shown`, which its
  // variables show (view/names.h): the record, the structure's nodes and
  // its link fields. Adds to step.Names; `shown` may be only the addresses
  // that no step before has looked up since the structure last changed
  // (view/step_namer.h).
  virtual void Name(stepping::Step& /*step*/, const Shown& /*shown*/) const {}

  // What an exercise may ask of the structure's state (view/follow.h): its
  // named pointers and indices, the links of its nodes, where a pointer
  // followed along links stands, and what it holds in its own order.
  virtual std::vector<std::string_view> PointerNames() const { return {}; }
  virtual std::vector<std::string_view> LinkNames() const { return {}; }
  virtual Where Follow(std::string_view pointer, std::span<const std::string> /*links*/) const {
    return {"", std::string(pointer) + " is no pointer of this structure"};
  }
  virtual std::vector<std::string> Contents() const = 0;
};

}  // namespace ds::view

#endif  // DS_VIEW_STRUCTURE_VIEW_H_
