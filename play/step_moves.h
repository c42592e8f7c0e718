#ifndef DS_PLAY_STEP_MOVES_H_
#define DS_PLAY_STEP_MOVES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "stepping/recorder.h"

// How a learner moves through a stepped call's steps, at the terminal and
// in the browser alike. A step is a line about to run, in the innermost of
// the calls under way; its depth is how many calls are under way.
//
//   next     the next line run, going into a call the line makes, except a
//            helper folded by default: that call runs whole as one step
//   into     the next line run, into any call
//   over     the next line of this call or of a caller: a call the line
//            makes runs whole
//   finish   the first line after the current call returns
//
// Folded by default are the helpers that only check a contract (IsOnChain,
// IsSlot, IsFull, IsEmpty, IsEnd) and the iterator's stack operations,
// whose pushes and pops its picture shows; the cursor list's AllocateSlot
// and ReleaseSlot are not, since the free chain is that lesson.

namespace ds::play {

enum class Move { kNext, kInto, kOver, kFinish };

// Whether a call of `function` ("IsOnChain", "NodeStack::Pop") is stepped
// over unless asked into.
bool FoldedByDefault(std::string_view function);

// The helper folded by default that `step` is inside, called from deeper
// than the outermost call (a step of IsOnChain called by ReleaseSlot called
// by Delete: "IsOnChain"); empty when there is none.
std::string_view FoldedHelperOf(const stepping::Step& step);

// What `step COMMAND` does and the keys that move through its steps at a
// terminal, in one paragraph, for every help that tells of it.
std::string StepHelp();

// The step that `move` from step `at` goes to; the last step when the move
// would go past it (a finish of the outermost call).
std::size_t MoveFrom(const stepping::StepList& steps, std::size_t at, Move move);

}  // namespace ds::play

#endif  // DS_PLAY_STEP_MOVES_H_
