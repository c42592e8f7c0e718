// A session whose memory runs out: each allocation of a stepped call fails
// in turn, and the transcript tells what happened as the structure shows it,
// the structure stays whole, the heap figure stays true and nothing leaks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "play/script.h"
#include "play/session.h"
#include "play/step_text.h"
#include "testing/allocation_failure.h"

namespace ds::play {
namespace {

// The heap as the injector counts it: blocks alone.
HeapFigure Blocks() { return {ds::testing::LiveAllocations(), 0}; }

Options OptionsOf(const std::string& structure, bool draw) {
  Options options;
  options.Structure = structure;
  options.Heap = &Blocks;
  options.Draw = draw;
  options.WriteSteps = false;  // the steps' lines are compared one by one
  return options;
}

// How far apart the allocations made to fail are: every one (1), or fewer
// where each run costs much more (under valgrind, which sets
// DS_FAILING_ALLOCATION_STRIDE). The first allocation always fails, and the
// walk always ends with a run in which none did.
int FailingAllocationStride() {
  const char* chosen = std::getenv("DS_FAILING_ALLOCATION_STRIDE");
  return chosen != nullptr ? std::max(1, std::atoi(chosen)) : 1;
}

void RunAll(Session& session, const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    ASSERT_TRUE(session.Run(line).Error.empty()) << line;
  }
}

std::string LastLine(const Step& step) { return step.Lines.empty() ? "" : step.Lines.back().Text; }

// The transcript of a call that ran to its end while its recording ran out
// of memory after `kept` steps: the whole one, the note after its steps.
std::string WithRecordingCut(const Step& whole, std::size_t kept) {
  Step cut = whole;
  const auto at = cut.Lines.begin() + static_cast<std::ptrdiff_t>(whole.Stepped.back());
  cut.Lines.insert(at, MemoryRanOutLine(kept, true));
  return Text(cut);
}

bool Says(const std::string& text, std::string_view words) {
  return text.find(words) != std::string::npos;
}

struct Row {
  std::string Structure;
  std::vector<std::string> Setup;
  std::string Line;
  bool Draw;
};

// What the row's line does when every allocation succeeds.
struct Whole {
  std::string EmptyHeap;            // the heap line of the empty structure
  std::vector<std::string> Before;  // the structure's contents before the line
  std::vector<std::string> After;   // and after it
  Step Ran;
  std::size_t Steps = 0;
};

Whole WholeRun(const Row& row) {
  Whole whole;
  Session session(OptionsOf(row.Structure, row.Draw));
  whole.EmptyHeap = LastLine(session.Start());
  RunAll(session, row.Setup);
  whole.Before = session.Played().View().Contents();
  whole.Ran = session.Run(row.Line);
  whole.After = session.Played().View().Contents();
  whole.Steps = session.StepCount();
  return whole;
}

// The line's transcript says what the structure shows: as it was, or as
// the call left it, with the steps that could be kept.
void ExpectToldAsItIs(const Session& session, const Step& step, const Whole& whole) {
  const std::vector<std::string> contents = session.Played().View().Contents();
  const std::string text = Text(step);
  EXPECT_FALSE(Says(text, "made no call")) << text;
  EXPECT_EQ(Says(text, "the structure is as it was"), contents == whole.Before) << text;
  EXPECT_EQ(session.StepCount(), session.Steps().Steps.size()) << "a picture for every step kept";
  if (Says(text, "memory ran out while recording")) {
    EXPECT_LT(session.StepCount(), whole.Steps);
    if (contents == whole.After) {
      EXPECT_EQ(text, WithRecordingCut(whole.Ran, session.StepCount()));
    }
  }
}

// Runs the row's line with its `nth` allocation failing and checks what
// came of it; gives whether the line made that many.
bool RunFailingAt(const Row& row, const Whole& whole, int nth) {
  Session session(OptionsOf(row.Structure, row.Draw));
  session.Start();
  RunAll(session, row.Setup);
  std::optional<Step> step;
  bool fired = false;
  {
    const ds::testing::FailingAllocation failure(nth);
    try {
      step = session.Run(row.Line);
    } catch (const std::bad_alloc&) {
      // Told by the script's runner: the session stays sound.
    }
    fired = failure.Fired();
  }
  if (!fired) {
    EXPECT_TRUE(step && Text(*step) == Text(whole.Ran));
    return false;
  }
  const std::vector<std::string> contents = session.Played().View().Contents();
  EXPECT_TRUE(contents == whole.Before || contents == whole.After) << "a structure cut off";
  if (step) {
    ExpectToldAsItIs(session, *step, whole);
  }
  EXPECT_EQ(LastLine(session.Run("clear")), whole.EmptyHeap);
  return true;
}

TEST(SessionMemoryTest, EveryFailedAllocationOfASteppedCallIsToldAsItIs) {
  const Row rows[] = {
      // A node with two children: its place is taken by the rightmost of its left.
      {"search-tree", {"insert c", "insert a", "insert e"}, "step delete c", false},
      // The new node is the tree's own allocation; each step drawn too.
      {"search-tree", {"insert m", "insert c"}, "step insert e", true},
      // The node under the cursor.
      {"linked-list", {"insert 1", "insert 2", "reset"}, "step delete 2", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Structure + ": " + row.Line);
    const Whole whole = WholeRun(row);
    ASSERT_NE(whole.Before, whole.After);
    for (int nth = 1;; nth += FailingAllocationStride()) {
      SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
      const long start = ds::testing::LiveAllocations();
      const bool failed = RunFailingAt(row, whole, nth);
      EXPECT_EQ(ds::testing::LiveAllocations(), start);
      if (!failed || HasFailure()) {
        break;
      }
    }
  }
}

// A teardown whose transcript runs out of memory still frees everything:
// a record's nodes are freed by its Clear, which the session's end makes
// when Finish could not.
TEST(SessionMemoryTest, ATeardownThatRunsOutOfMemoryStillFreesEverything) {
  for (const auto& [structure, form] :
       {std::pair{"linked-list", Form::kRecord}, std::pair{"search-tree", Form::kClass}}) {
    SCOPED_TRACE(structure);
    for (int nth = 1;; nth += FailingAllocationStride()) {
      SCOPED_TRACE("allocation " + std::to_string(nth) + " fails");
      const long start = ds::testing::LiveAllocations();
      bool fired = false;
      {
        Options options = OptionsOf(structure, false);
        options.ChosenForm = form;
        Session session(options);
        session.Start();
        RunAll(session, {"insert 1", "insert 2"});
        const ds::testing::FailingAllocation failure(nth);
        try {
          session.Finish();
        } catch (const std::bad_alloc&) {
          // The session's end tears down what Finish did not.
        }
        fired = failure.Fired();
      }
      EXPECT_EQ(ds::testing::LiveAllocations(), start);
      if (!fired || HasFailure()) {
        break;
      }
    }
  }
}

// A line that cannot even say it failed ends the script there: its number
// and why, the structure torn down as at the end of a script.
TEST(SessionMemoryTest, ALineThatCannotTellItsFailureEndsTheScriptTornDown) {
  Session reference(OptionsOf("search-tree", false));
  reference.Start();
  RunAll(reference, {"insert m"});
  const std::string teardown = Text(reference.Finish());

  const long start = ds::testing::LiveAllocations();
  {
    Session session(OptionsOf("search-tree", false));
    session.Start();
    std::istringstream script("insert m\ninsert c\ninsert x\n");
    std::optional<ds::testing::FailingAllocation> failure;
    std::vector<std::string> shown;
    std::string lastStep;
    const auto error = RunScript(session, script, [&](std::string_view typed, const Step& step) {
      shown.emplace_back(typed);
      lastStep = Text(step);
      if (typed == "insert m") {
        failure.emplace(1);  // the next line's first allocation, reading its words
      }
    });
    ASSERT_TRUE(failure->Fired());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Line, 2);
    EXPECT_EQ(error->Message,
              "std::bad_alloc: memory ran out; the script stops here, the structure torn down");
    EXPECT_EQ(shown, (std::vector<std::string>{"insert m", ""}));
    EXPECT_EQ(lastStep, teardown);
    EXPECT_TRUE(session.Ended());
  }
  EXPECT_EQ(ds::testing::LiveAllocations(), start);
}

}  // namespace
}  // namespace ds::play
