#ifndef DS_PLAY_STEP_TEXT_H_
#define DS_PLAY_STEP_TEXT_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "play/transcript.h"
#include "stepping/recorder.h"
#include "stepping/sources.h"

// How `step COMMAND` shows a stepped call: for each line run, the line and
// its function, the function's source with that line marked, the calls
// under way when there are several, and the variables in scope. A pointer is
// shown as the address it holds, with what that address is in the
// structure ("node 5", "list"), or as dangling when the call freed its node:
// the pointer itself is never read through.
//
// Each recorded step is shown once as a ShownStep, which every front end
// reads: the transcript's lines are written from it (StepLines), and the
// pages and the browser take its frames, variables and source as they are.
//
//   // step 3 of 11: line 51 of Delete, containers/linked/linked_list.cpp
//      48 | void Delete(LinkedListRec* list, int value) {
//      ...
//   => 51 |     found = found->Next;
//      ...
//   //   found = 0x... -> node 1

namespace ds::play {

// Whether a step deep in a recursion writes every call under way, or folds
// those between its outermost and its innermost ones into one line:
//
//   //   1. SearchTree::Search, line 62: subtree = 0x... -> node "k1001"; key = "k1999"
//   //   ... calls 2 to 994 folded (993 calls)
//   //   995. SearchTree::Search, line 62: ...
enum class Calls { kEvery, kFolded };
inline constexpr std::size_t kOuterCallsShown = 1;
inline constexpr std::size_t kInnerCallsShown = 5;

// An address a step shows: whether the call has freed what is there, and
// what it is in the structure ("node 5", "Root", "\"e\".Left") when the
// step names it.
struct ShownAddress {
  std::uintptr_t At = 0;
  bool Freed = false;
  std::string Name;  // empty: no name

  friend bool operator==(const ShownAddress&, const ShownAddress&) = default;
};

// A variable in scope at a step, with what its pointer or reference is.
struct ShownVariable {
  std::string_view Name;
  std::string_view Type;  // as the source spells it: "Node*", "TreeNode*&"
  std::string Value;      // a value that is not a pointer, as C++ writes it; empty for an object
  bool IsPointer = false;
  ShownAddress Pointer;  // what a pointer holds; At is 0 for null
  bool IsReference = false;
  ShownAddress Refers;  // the variable a reference refers to

  friend bool operator==(const ShownVariable&, const ShownVariable&) = default;
};

struct ShownFrame {
  std::size_t Call = 1;  // its place among the calls under way, from 1, the outermost
  std::string_view File;
  std::string_view Function;
  int Line = 0;
  std::vector<ShownVariable> Variables;

  // The variable called `name`, or null.
  const ShownVariable* Find(std::string_view name) const;

  friend bool operator==(const ShownFrame&, const ShownFrame&) = default;
};

// One step of a stepped call, the `Number`th of `Count`, as every front end
// shows it: the transcript (StepLines), the pages and the browser read the
// same facts from here.
struct ShownStep {
  std::size_t Number = 0;
  std::size_t Count = 0;
  // The calls under way, the outermost first and the one about to run its
  // line last. Folded calls are left out: where two frames' Call numbers
  // are not consecutive, the calls between them are folded.
  std::vector<ShownFrame> Frames;
  // The function about to run its line, when its source is known.
  const stepping::SourceFunction* Source = nullptr;
  // The terminal's drawing at the step, with the words of the call's
  // pointers under it, and what the line before changed: only when the
  // session draws.
  std::vector<std::string> Drawing;
  std::string Changes;

  const ShownFrame& Here() const { return Frames.back(); }

  friend bool operator==(const ShownStep&, const ShownStep&) = default;
};

// Step `step`, the `number`th of `count`, with its addresses named as the
// step names them; no drawing.
ShownStep ShowStep(const stepping::Step& step, std::size_t number, std::size_t count,
                   Calls calls = Calls::kEvery);

// How an address is written: "0x1c" unless a front end numbers them.
using AddressWriter = std::function<std::string(std::uintptr_t)>;
std::string HexAddress(std::uintptr_t address);

// "step 3 of 11: line 51 of Delete, containers/linked/linked_list.cpp".
std::string WhereText(const ShownStep& step);

// What a variable holds as its line writes it: "nullptr", a pointer's
// address, or its value; what that pointer points to ("node 5", "dangling:
// its node was freed"), empty when nothing is said; and what a reference
// refers to, its name or its address.
std::string HeldText(const ShownVariable& variable, const AddressWriter& address = HexAddress);
std::string_view PointsText(const ShownVariable& variable);
std::string RefersText(const ShownVariable& variable, const AddressWriter& address = HexAddress);

// The function's source with the line about to run marked (CodeLine).
std::vector<Line> SourceLines(const ShownStep& step);

// The lines under the source that say the variables: one a variable, or,
// with several calls under way, one a call; without the note mark.
std::vector<std::string> VariableNotes(const ShownStep& step,
                                       const AddressWriter& address = HexAddress);

// The lines of one step in the transcript: where it is, the function's
// source with the line about to run marked, the variables, the drawing.
std::vector<Line> StepLines(const ShownStep& step);

// The line that stands for calls `first` to `last` (from 1, the outermost)
// when they are folded.
Line FoldedCallsLine(std::size_t first, std::size_t last);

// Line `line` of `file`, a stepped function's source, as a step shows it:
// "    49 |   Node* found = list->Head;", marked "=>" instead of the first
// two blanks when it is the line about to run.
Line CodeLine(std::string_view file, int line, bool current = false);

// What follows the steps of a call that ran on past the recording's limit.
Line RanOnLine(std::size_t count);

// What follows the `kept` steps of a call whose recording ran out of
// memory; `ranToEnd`, the call itself finished.
Line MemoryRanOutLine(std::size_t kept, bool ranToEnd);

}  // namespace ds::play

#endif  // DS_PLAY_STEP_TEXT_H_
