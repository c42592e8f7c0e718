#ifndef DS_PLAY_STEP_TEXT_H_
#define DS_PLAY_STEP_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "play/transcript.h"
#include "stepping/recorder.h"

// How `step COMMAND` shows a stepped call: for each line run, the line and
// its function, the function's source with that line marked, the calls
// under way when there are several, and the variables in scope. A pointer is
// written as the address it holds, with what that address is in the
// structure ("node 5", "list"), or as dangling when the call freed its node:
// the pointer itself is never read through.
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

// The lines of one step, the `number`th of `count`.
std::vector<Line> StepLines(const stepping::Step& step, std::size_t number, std::size_t count,
                            Calls calls = Calls::kEvery);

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
