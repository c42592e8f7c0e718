// The checking machinery itself: how steps are named, and what a check
// reports when the structure it reads is broken.

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "containers/array/cursor_list.h"
#include "soundness/steps.h"

namespace ds::soundness {
namespace {

template <typename Step>
std::string Named(const Step& step) {
  std::ostringstream text;
  text << step;
  return text.str();
}

// Every operation of every enum, the last ones included, has its own name.
TEST(StepsTest, NamesEveryOperationAsTheCallItStandsFor) {
  EXPECT_EQ(Named(ListStep{ListOp::kInsert, 3}), "Insert(3)");
  EXPECT_EQ(Named(ListStep{ListOp::kReadAdvance, 3}), "Read+Advance()");
  EXPECT_EQ(Named(ListStep{ListOp::kReport, 0}), "Report()");
  EXPECT_EQ(Named(QueueStep{QueueOp::kEnqueue, -1}), "Enqueue(-1)");
  EXPECT_EQ(Named(QueueStep{QueueOp::kReport, 0}), "Report()");
  EXPECT_EQ(Named(StackStep{StackOp::kPush, '\0'}), "Push('\\0')");
  EXPECT_EQ(Named(StackStep{StackOp::kPush, '\xff'}), "Push('\\xff')");
  EXPECT_EQ(Named(StackStep{StackOp::kClear, 'a'}), "Clear()");
  EXPECT_EQ(Named(TreeStep{TreeOp::kDelete, "a\"b", 0}), "Delete(\"a\\\"b\")");
  EXPECT_EQ(Named(TreeStep{TreeOp::kInsert, "\033A\xc3\xa9", 0}), "Insert(\"\\033Aé\")");
  EXPECT_EQ(Named(TreeStep{TreeOp::kRestartWalk, "", 2}), "RestartWalk(2)");
}

// Naming a step leaves the stream's formatting as the caller set it.
TEST(StepsTest, NamingAStepLeavesTheStreamsFillAndBase) {
  std::ostringstream text;
  text << std::hex << StackStep{StackOp::kPush, '\x0a'} << ' ' << std::setw(3) << 255;
  text << std::dec << ' ' << std::setw(3) << 7;
  EXPECT_EQ(text.str(), "Push('\\n')  ff   7");
}

// A fault that breaks a link must show as a divergence at the step after
// which it appeared, whatever index the broken link holds: the check reads
// no slot it has not first compared with the model's. After the second
// step the list runs from slot 1 to slot 0 and the free chain from slot 2 to
// 3 and 4; the damage is done then, to the Next of the first slot of a chain.
TEST(CursorListCheckTest, ABrokenLinkIsADivergenceNotAReadOutsideTheArray) {
  const std::vector<ListStep> steps = {{ListOp::kInsert, 1}, {ListOp::kInsert, 2}};
  struct Case {
    bool freeChain;
    int next;
    const char* verdict;
  };
  const Case cases[] = {
      {false, -1, "step 1 (Insert(2)): slot on the list chain: got -1, expected 0"},
      {false, 5, "step 1 (Insert(2)): slot on the list chain: got 5, expected 0"},
      {false, -1000000, "step 1 (Insert(2)): slot on the list chain: got -1000000, expected 0"},
      {true, -1, "step 1 (Insert(2)): slot on the free chain: got -1, expected 3"},
      {true, 1000000, "step 1 (Insert(2)): slot on the free chain: got 1000000, expected 3"},
  };
  for (const Case& c : cases) {
    int step = 0;
    const auto breakLink = [&](CursorList& list) {
      if (++step == 2) {
        list.Data[c.freeChain ? list.Free : list.Head].Next = c.next;
      }
    };
    EXPECT_EQ(CheckCursorList(steps, breakLink), c.verdict);
  }
}

}  // namespace
}  // namespace ds::soundness
