#ifndef DS_PLAY_PLAYGROUND_H_
#define DS_PLAY_PLAYGROUND_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/form.h"
#include "play/transcript_writer.h"
#include "view/structure_view.h"

// What the session needs of each structure it plays: its commands, how to
// start it, run a command on it and tear it down, and its view, through
// which every front end reads it. Each structure's file writes these once
// for both of its forms.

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

class Playground {
 public:
  virtual ~Playground() = default;

  virtual std::vector<Command> Commands() const = 0;

  // Declares and initialises the structure; the first lines of a session.
  virtual void Start(TranscriptWriter& transcript) = 0;

  // Runs one of Commands() by its name.
  virtual void Run(std::string_view command, const Arguments& arguments,
                   TranscriptWriter& transcript) = 0;

  // Frees what the structure holds; the last lines of a session.
  virtual void Finish(TranscriptWriter& transcript) = 0;

  // What the help says of this structure beyond its commands, if anything.
  virtual std::string HelpNote() const { return ""; }

  // Everything a front end reads of the structure (view/structure_view.h):
  // its drawings, the names of a step's addresses, its pointers for an
  // exercise; from Start until Finish.
  virtual const view::StructureView& View() const = 0;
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
  // Gives the structure made, for its view to read.
  template <typename... Parameters>
  const Structure& Make(TranscriptWriter& transcript, Parameters... parameters) {
    transcript.Quietly([&] { value_.emplace(parameters...); });
    return *value_;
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
