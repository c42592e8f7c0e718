#ifndef DS_PLAY_STEP_TEXT_H_
#define DS_PLAY_STEP_TEXT_H_

#include <cstdint>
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

// Names `address` with `text()` when the step shows it.
template <typename Text>
void NameIfShown(stepping::Step& step, const std::vector<std::uintptr_t>& shown,
                 const void* address, Text text) {
  const auto at = stepping::AddressOf(address);
  for (const std::uintptr_t wanted : shown) {
    if (wanted == at) {
      step.Names.push_back({at, text()});
      return;
    }
  }
}

// Whether every address in `shown` has a name: a walk naming them can stop,
// since a name given later would never be read (Step::NameOf gives the first).
inline bool AllNamed(const stepping::Step& step, const std::vector<std::uintptr_t>& shown) {
  for (const std::uintptr_t address : shown) {
    if (step.NameOf(address) == nullptr) {
      return false;
    }
  }
  return true;
}

// Names the nodes of a chain from `first` along Next, each "node " +
// label(node), and each node's Next field, label(node) + ".Next"; as far as
// the end, a node the call has freed, or every shown address named. A chain
// caught half way through a change is walked no further than it could hold.
template <typename NodeType, typename Label>
void NameAlongNext(stepping::Step& step, const std::vector<std::uintptr_t>& shown,
                   const NodeType* first, Label label) {
  constexpr std::size_t kMostNamed = 1000000;
  std::size_t seen = 0;
  for (const NodeType* node = first;
       node != nullptr && seen < kMostNamed && !step.IsFreed(stepping::AddressOf(node)) &&
       !AllNamed(step, shown);
       node = node->Next, ++seen) {
    NameIfShown(step, shown, node, [&] { return "node " + label(*node); });
    NameIfShown(step, shown, &node->Next, [&] { return label(*node) + ".Next"; });
  }
}

}  // namespace ds::play

#endif  // DS_PLAY_STEP_TEXT_H_
