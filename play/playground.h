#ifndef DS_PLAY_PLAYGROUND_H_
#define DS_PLAY_PLAYGROUND_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/overlay.h"
#include "draw/picture.h"
#include "draw/reach.h"
#include "draw/text_structures.h"
#include "play/transcript_writer.h"
#include "stepping/recorder.h"
#include "view/names.h"
#include "view/step_pictures.h"

// What the session needs of each structure it plays: its commands, and how
// to start it, run a command on it, draw it and tear it down. Each
// structure's file writes these once for both of its forms.

namespace ds::play {

// What a command takes after its name.
enum class Takes {
  kNothing,
  kValue,        // a whole number: insert 5
  kKey,          // a word, or a quoted key: insert "two words"
  kCharacter,    // one character: push a, push "\0"
  kTwoVertices,  // addedge 1 2
  kDepth,        // printindented, printindented 2
};

struct Command {
  std::string_view Name;  // in lower case, as typed
  Takes Argument;
  std::string_view Help;  // what it does, for the help line
};

struct Arguments {
  int Value = 0;   // kValue, the first vertex, the depth
  int Second = 0;  // the second vertex
  std::string Key;
  char Character = '\0';
};

// The sizes a session was asked for.
struct Sizes {
  std::optional<int> Capacity;  // for the array classes; 0 or less: their default
  int VertexCount = 0;          // for the graph
  int TreeHeight = 0;           // the most levels an insert may make
};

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

using view::PictureState;

class Playground {
 public:
  virtual ~Playground() = default;

  virtual std::vector<Command> Commands() const = 0;

  // Declares and initialises the structure; the first lines of a session.
  virtual void Start(TranscriptWriter& transcript) = 0;

  // Runs one of Commands() by its name.
  virtual void Run(std::string_view command, const Arguments& arguments,
                   TranscriptWriter& transcript) = 0;

  // The structure as it is now, in terminal cells (stale values in `ink`)
  // and as a DOT picture.
  virtual draw::Drawing Draw(draw::Charset charset, draw::Ink ink) const = 0;
  virtual draw::Picture Picture() const = 0;
  // At a step of a stepped call, while the call is under way: the
  // structure as the step finds it, the nodes the overlay's pointers hold
  // drawn too, no node the call freed read (the drawings' DrawUnder).
  virtual draw::Picture PictureUnder(const draw::Overlay& overlay) const = 0;
  // Whether PictureUnder would draw what it drew at the step before: `state`
  // holds what it drew from then (view/step_pictures.h StateOf) and becomes
  // this step's; `unchanged`, the call has written nothing beyond its locals
  // since. A step the same as the step before is not drawn again. False for
  // a structure drawn at every step.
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

  // Frees what the structure holds; the last lines of a session.
  virtual void Finish(TranscriptWriter& transcript) = 0;

  // What the help says of this structure beyond its commands, if anything.
  virtual std::string HelpNote() const { return ""; }

  // What an exercise may ask of the structure's state (play/pointers.h):
  // its named pointers and indices, the links of its nodes, where a pointer
  // followed along links stands, and what it holds in its own order.
  virtual std::vector<std::string_view> PointerNames() const { return {}; }
  virtual std::vector<std::string_view> LinkNames() const { return {}; }
  virtual Where Follow(std::string_view pointer, std::span<const std::string> /*links*/) const {
    return {"", std::string(pointer) + " is no pointer of this structure"};
  }
  virtual std::vector<std::string> Contents() const = 0;

  // Names, in a step of a stepped call, the addresses in `shown`, which its
  // variables show, through the structure's view (view/names.h): the
  // record, the structure's nodes and its link fields. Adds to step.Names;
  // `shown` may be only the addresses that no step before has looked up
  // since the structure last changed (view/step_namer.h).
  virtual void Name(stepping::Step& /*step*/, const view::Shown& /*shown*/) const {}
};

// What a session needs to know of a structure before playing it.
struct StructureInfo {
  std::string_view Name;      // dstour play NAME
  std::string_view Shows;     // one line
  std::string_view Variable;  // the variable the code lines name
  bool HasRecord;
  bool HasClass;
  bool TakesCapacity;  // the class form takes a capacity
  bool TakesVertexCount;
  std::unique_ptr<Playground> (*Make)(Form form, const Sizes& sizes);
  // The language of what its calls print, as a page's lang attribute names
  // it; the playground's own words are English.
  std::string_view PrintsIn = "en";
};

// The structure under play, kept in the playground so that making it and
// tearing it down can be measured like any other call.
template <typename Structure>
class Held {
 public:
  template <typename... Parameters>
  void Make(TranscriptWriter& transcript, Parameters... parameters) {
    transcript.Quietly([&] { value_.emplace(parameters...); });
  }
  void Unmake(TranscriptWriter& transcript) {
    transcript.Quietly([&] { value_.reset(); });
  }
  Structure& operator*() { return *value_; }
  const Structure& operator*() const { return *value_; }
  Structure* operator->() { return &*value_; }
  const Structure* operator->() const { return &*value_; }
  Structure* get() { return &*value_; }
  const Structure* get() const { return &*value_; }

 private:
  std::optional<Structure> value_;
};

}  // namespace ds::play

#endif  // DS_PLAY_PLAYGROUND_H_
