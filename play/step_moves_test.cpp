// Moving through a stepped call: the lines each move shows, from the first
// step to the last, for the calls where helpers bury the lesson, the cursor
// list's Delete (its contract check IsOnChain) and the iterator's Advance
// (its stack's Push and Pop).

#include "play/step_moves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/session.h"

namespace ds::play {
namespace {

// "Function:line" of each step that `moves`, made again and again from
// the first step, shows; `first` the step to start at.
std::string Walked(const stepping::StepList& steps, Move move, std::size_t first = 0) {
  std::string walked;
  for (std::size_t at = first;; at = MoveFrom(steps, at, move)) {
    const stepping::FrameState& here = steps.Steps[at].Here();
    walked +=
        (walked.empty() ? "" : " ") + std::string(here.Function) + ":" + std::to_string(here.Line);
    if (at + 1 == steps.Steps.size()) {
      return walked;
    }
  }
}

// The steps of the last line of `script`, a stepped call.
stepping::StepList StepsOf(const std::string& structure, const std::vector<std::string>& script) {
  Options options;
  options.Structure = structure;
  Session session(options);
  session.Start();
  for (const std::string& line : script) {
    EXPECT_TRUE(session.Run(line).Error.empty()) << line;
  }
  return session.Steps();
}

TEST(StepMovesTest, EachMoveShowsTheLinesItPromises) {
  const stepping::StepList cursorDelete =
      StepsOf("cursor-list", {"insert 1", "insert 2", "insert 3", "step delete 2"});
  const stepping::StepList advance =
      StepsOf("search-tree", {"insert m", "insert c", "insert x", "reset", "step advance"});
  struct Case {
    const char* Name;
    const stepping::StepList& Steps;
    Move Moved;
    std::size_t First;
    std::string Walked;
  };
  const std::vector<Case> cases = {
      // Into every call: the contract checks' fourteen lines among them.
      {"into", cursorDelete, Move::kInto, 0,
       "Delete:52 Delete:53 Delete:54 Delete:53 Delete:56 Delete:59 Delete:60 Delete:61 "
       "Delete:65 Delete:66 Delete:68 ReleaseSlot:120 IsSlot:12 IsOnChain:15 IsOnChain:16 "
       "IsOnChain:15 IsOnChain:16 IsOnChain:15 IsOnChain:20 IsOnChain:15 IsOnChain:16 "
       "IsOnChain:15 IsOnChain:16 IsOnChain:15 IsOnChain:20 ReleaseSlot:123 ReleaseSlot:124 "
       "ReleaseSlot:125 Delete:69"},
      // The folded default: ReleaseSlot is stepped, its contract checks not.
      {"next", cursorDelete, Move::kNext, 0,
       "Delete:52 Delete:53 Delete:54 Delete:53 Delete:56 Delete:59 Delete:60 Delete:61 "
       "Delete:65 Delete:66 Delete:68 ReleaseSlot:120 ReleaseSlot:123 ReleaseSlot:124 "
       "ReleaseSlot:125 Delete:69"},
      {"over", cursorDelete, Move::kOver, 0,
       "Delete:52 Delete:53 Delete:54 Delete:53 Delete:56 Delete:59 Delete:60 Delete:61 "
       "Delete:65 Delete:66 Delete:68 Delete:69"},
      // From the first line of ReleaseSlot: back in Delete after it returns.
      {"finish", cursorDelete, Move::kFinish, 11, "ReleaseSlot:120 Delete:69"},
      {"next", advance, Move::kNext, 0,
       "TreeIterator::Advance:40 TreeIterator::Advance:43 TreeIterator::Advance:44 "
       "TreeIterator::PushLeftSpine:71 TreeIterator::PushLeftSpine:78 TreeIterator::Advance:45"},
      {"over", advance, Move::kOver, 0,
       "TreeIterator::Advance:40 TreeIterator::Advance:43 TreeIterator::Advance:44 "
       "TreeIterator::Advance:45"},
      {"finish", advance, Move::kFinish, 0, "TreeIterator::Advance:40 TreeIterator::Advance:45"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Walked(c.Steps, c.Moved, c.First), c.Walked) << c.Name;
  }
}

TEST(StepMovesTest, FoldsTheContractChecksAndTheIteratorsStackAlone) {
  for (const char* folded :
       {"IsOnChain", "IsSlot", "IsFull", "ArrayQueue::IsFull", "IsEmpty", "LinkedQueue::IsEmpty",
        "TreeIterator::IsEnd", "NodeStack::Push", "NodeStack::Pop"}) {
    EXPECT_TRUE(FoldedByDefault(folded)) << folded;
  }
  for (const char* stepped : {"AllocateSlot", "ReleaseSlot", "TreeIterator::PushLeftSpine",
                              "SearchTree::RemoveRightmost", "Delete", "IsEmptyish"}) {
    EXPECT_FALSE(FoldedByDefault(stepped)) << stepped;
  }
}

}  // namespace
}  // namespace ds::play
