/*
 * Plays demonstrations from the catalog through Record and checks what the recording keeps: code
 * lines, output, results, heap figures, pictures and closing text. Some tests loop over
 * Demonstrations() for rules that hold throughout; the others look up one run by name and depend
 * on its exact steps. Two tests also capture RunOnTerminal, to tie the recorded and the printed
 * form of a run together.
 */
#include "tour/recording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrays/array_demo.h"
#include "common/live_heap.h"
#include "testing/capture.h"
#include "tour/catalog.h"

namespace ds::tour {
namespace {

using testing::StdoutOf;

const Demonstration& Named(std::string_view name) {
  const Demonstration* demonstration = FindDemonstration(name);
  EXPECT_NE(demonstration, nullptr) << name;
  return *demonstration;
}

// Returns the first step whose code equals the text exactly, semicolon included, or null if there
// is none; a later repeat of the same call is never reached. The pointer leads into the
// recording's own steps, so the recording must outlive it.
const RecordedStep* FindStep(const Recording& recording, std::string_view code) {
  for (const RecordedStep& step : recording.Steps) {
    if (step.Code == code) {
      return &step;
    }
  }
  return nullptr;
}

// Whatever a demonstration allocates, it frees: the count it holds is back
// where it started, and the recording's own storage is not counted.
TEST(RecordingTest, EveryDemonstrationEndsWithTheHeapItStartedWith) {
  for (const Demonstration& demonstration : Demonstrations()) {
    const Recording recording = Record(demonstration, LiveHeap);
    EXPECT_EQ(recording.End, HeapFigure{}) << demonstration.Name;
    EXPECT_FALSE(recording.Steps.empty()) << demonstration.Name;
  }
}

// The terminal shows every step the recording keeps, in the same order.
TEST(RecordingTest, TheStepsAreTheCodeLinesTheTerminalPrints) {
  for (const Demonstration& demonstration : Demonstrations()) {
    // A quiet run prints no code lines, so there would be nothing to find its steps by.
    if (demonstration.Quiet) {
      continue;
    }
    const std::string text = StdoutOf([&] { RunOnTerminal(demonstration); });
    const Recording recording = Record(demonstration, LiveHeap);
    std::size_t from = 0;
    for (const RecordedStep& step : recording.Steps) {
      // Searching on from the last match checks the order and makes a repeated call, such as three
      // Pops in a row, find a line of its own each time. The newline keeps a step from matching
      // the start of a longer line.
      const std::size_t at = text.find(step.Code + "\n", from);
      ASSERT_NE(at, std::string::npos) << demonstration.Name << ": " << step.Code;
      // The assertion has to leave the test before this: npos plus a size would wrap round to a
      // small offset.
      from = at + step.Code.size();
    }
  }
}

TEST(RecordingTest, AStepKeepsWhatItPrintedGaveBackAndHeld) {
  const Recording cursorList = Record(Named("cursor-list"), LiveHeap);
  const RecordedStep* refused = FindStep(cursorList, "Insert(&list, 6);");
  ASSERT_NE(refused, nullptr);
  // The refusal goes to the error stream alone, which the step keeps apart from its normal output.
  EXPECT_EQ(refused->Output, "");
  EXPECT_EQ(refused->Errors, "List is full\n");
  const RecordedStep* count = FindStep(cursorList, "Count(&list);");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Result, "5");

  const Recording search = Record(Named("search-tree"), LiveHeap);
  // The run prints this outline twice; the first match is the one before Delete, so m is still the
  // root.
  const RecordedStep* outline = FindStep(search, "tree.PrintIndented(tree.Root, 0);");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->Comment,
            "The outline: one line per node, one tab deeper per level; a node comes first,\n"
            "then its left subtree, then its right. A missing child writes no line.\n");
  EXPECT_EQ(outline->Output, "m\n\tc\n\t\ta\n\t\te\n\t\t\td\n\tx\n");
  // A comment with no step after it belongs to no step and is kept as the closing text.
  EXPECT_EQ(search.Closing, "The tree's destructor frees the five nodes left.\n");
}

TEST(RecordingTest, TheHeapFigureFollowsTheNodesTheStepsAllocateAndFree) {
  const Recording recording = Record(Named("linked-stack"), LiveHeap);
  std::vector<long long> blocks;
  for (const RecordedStep& step : recording.Steps) {
    // The expected list has one figure more than the calls named below: its first 0 belongs to a
    // step before Init.
    blocks.push_back(step.Heap.Blocks);
  }
  // Init; three pushes; Peek; three pops; IsEmpty; push '\0', Peek, IsEmpty,
  // Pop; push x and y, Clear, IsEmpty.
  EXPECT_EQ(blocks, (std::vector<long long>{0, 0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 1, 1, 0, 1, 2, 0, 0}));
}

TEST(RecordingTest, EachStepDrawsTheStructuresWatchedThen) {
  const Recording recording = Record(Named("queue"), LiveHeap);
  const auto names = [](const RecordedStep& step) {
    std::vector<std::string> watched;
    for (const Shot& shot : step.Shots) {
      watched.push_back(shot.Name);
    }
    return watched;
  };
  EXPECT_EQ(names(recording.Steps.front()), std::vector<std::string>{"staticQueue"});
  // The second queue joins the pictures only once it is watched, and comes after the first.
  EXPECT_EQ(names(recording.Steps.back()), (std::vector<std::string>{"staticQueue", "arrayQueue"}));
  for (const RecordedStep& step : recording.Steps) {
    for (const Shot& shot : step.Shots) {
      EXPECT_TRUE(shot.Picture.Dot.starts_with("digraph picture {\n")) << step.Code;
      EXPECT_FALSE(shot.Picture.Alt.empty()) << step.Code;
    }
  }
}

// A quiet run prints on the terminal exactly what the program's own
// demonstration prints.
TEST(RecordingTest, TheArraysRunPrintsWhatTheArrayDemonstrationPrints) {
  // The lambda supplies the argument that RunOnTerminal needs; ArrayDemo takes none and is passed
  // as it is.
  EXPECT_EQ(StdoutOf([] { RunOnTerminal(Named("arrays")); }), StdoutOf(ArrayDemo));
}

}  // namespace
}  // namespace ds::tour
