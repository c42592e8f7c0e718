// Long random scripts of operations, each checked step by step against a
// model from the standard library. RapidCheck prints the seed of every run
// ("Using configuration: seed=...") and shrinks a failing script to a short
// one; RC_PARAMS="seed=..." replays it.

#include <gtest/gtest.h>
#include <rapidcheck.h>

#include <iostream>
#include <string>
#include <vector>

#include "soundness/steps.h"

namespace ds::soundness {
namespace {

// Values and keys come from small sets, so that duplicates, deletes of present
// values and the empty key happen often.
rc::Gen<int> SmallValue() { return rc::gen::inRange(0, 6); }

// construct fills ListStep's members in order, the operation first and then the value. The weights
// add up to 23, so an insert comes about 6 times in 23 and a delete 4 in 23: lists tend to grow,
// yet are cut back often enough to meet the empty case.
rc::Gen<ListStep> ListSteps() {
  return rc::gen::construct<ListStep>(rc::gen::weightedElement<ListOp>({{6, ListOp::kInsert},
                                                                        {4, ListOp::kDelete},
                                                                        {2, ListOp::kSearch},
                                                                        {1, ListOp::kCount},
                                                                        {1, ListOp::kIsEmpty},
                                                                        {2, ListOp::kReset},
                                                                        {4, ListOp::kReadAdvance},
                                                                        {1, ListOp::kClear},
                                                                        {2, ListOp::kReport}}),
                                      SmallValue());
}

// Enqueue outweighs dequeue 6 to 4 out of 17, so a queue drifts towards full and its indexes keep
// moving round the ring. Equal weights would leave it near empty most of the time.
rc::Gen<QueueStep> QueueSteps() {
  return rc::gen::construct<QueueStep>(rc::gen::weightedElement<QueueOp>({{6, QueueOp::kEnqueue},
                                                                          {4, QueueOp::kDequeue},
                                                                          {2, QueueOp::kFront},
                                                                          {1, QueueOp::kIsEmpty},
                                                                          {1, QueueOp::kIsFull},
                                                                          {1, QueueOp::kClear},
                                                                          {2, QueueOp::kReport}}),
                                       SmallValue());
}

// The characters include both ends of what a byte can hold: '\0' would end a C string early, and
// '\xff' is negative where char is signed. A stack that treated its data as text, or widened it
// carelessly, would differ from the model.
rc::Gen<StackStep> StackSteps() {
  return rc::gen::construct<StackStep>(rc::gen::weightedElement<StackOp>({{6, StackOp::kPush},
                                                                          {4, StackOp::kPop},
                                                                          {2, StackOp::kPeek},
                                                                          {1, StackOp::kIsEmpty},
                                                                          {1, StackOp::kIsFull},
                                                                          {1, StackOp::kClear}}),
                                       rc::gen::element('\0', 'a', 'b', 'z', '\x7f', '\xff'));
}

// The 14 keys overlap on purpose: "app" is a prefix of "apple", "ab" of "abc", and "Apple" differs
// from "apple" in case alone, so an ordering that stops at the first character or ignores case
// shows up. The trailing number runs from 0 to 7, as inRange leaves out its upper bound.
rc::Gen<TreeStep> TreeSteps() {
  return rc::gen::construct<TreeStep>(
      rc::gen::weightedElement<TreeOp>({{6, TreeOp::kInsert},
                                        {4, TreeOp::kDelete},
                                        {2, TreeOp::kSearch},
                                        {1, TreeOp::kCount},
                                        {1, TreeOp::kInOrder},
                                        {1, TreeOp::kWalk},
                                        {1, TreeOp::kWalkReverse},
                                        {1, TreeOp::kRestartWalk}}),
      rc::gen::element<std::string>("", "a", "b", "c", "ab", "abc", "ac", "ba", "A", "Apple",
                                    "apple", "app", "m", "x"),
      rc::gen::inRange(0, 8));
}

// Runs the property and says how many operations its scripts held in all.
template <typename Step, typename Property>
void CheckProperty(const std::string& description, rc::Gen<Step> steps, Property property) {
  std::size_t operations = 0;
  // rc::check calls this lambda once per generated script, and again for each shorter script it
  // tries while shrinking a failure. It reports failure by its return value, so the lines after it
  // still run.
  const bool passed = rc::check(description, [&] {
    const auto script = *rc::gen::container<std::vector<Step>>(steps);
    // Counted before the property runs, so a failing script is included. Steps that a check skips,
    // such as a dequeue from an empty queue, count as well.
    operations += script.size();
    const Verdict verdict = property(script);
    // A Verdict that holds something is the failure's description; an empty one means that the
    // script passed.
    if (verdict) {
      RC_FAIL(*verdict);
    }
  });
  std::cout << "operations: " << operations << std::endl;
  ::testing::Test::RecordProperty("operations", std::to_string(operations));
  EXPECT_TRUE(passed);
}

// The lambda picks the overload without a damage function, since CheckCursorList has two and its
// bare name would be ambiguous. It also lets the vector turn into the span that the check takes.
TEST(SoundnessProperty, CursorList) {
  CheckProperty<ListStep>("the cursor list agrees with its slot model", ListSteps(),
                          [](const auto& script) { return CheckCursorList(script); });
}

TEST(SoundnessProperty, LinkedList) {
  CheckProperty<ListStep>("both linked list forms agree with a vector", ListSteps(),
                          [](const auto& script) { return CheckLinkedList(script); });
}

// The same generator serves this list and the linked list, but a read-advance at the end differs:
// CheckLinkedList skips it, while here the cursor wraps round to the front.
TEST(SoundnessProperty, SentinelList) {
  CheckProperty<ListStep>("the sentinel list agrees with a vector", ListSteps(),
                          [](const auto& script) { return CheckSentinelList(script); });
}

TEST(SoundnessProperty, CircularQueues) {
  // The capacity is drawn inside the property, so it varies by script and shrinks along with it.
  // It runs from -2 to 8: -2, -1 and 0 exercise the fallback to 5, and 1 gives a ring with no room
  // for a value.
  CheckProperty<QueueStep>(
      "the circular queues agree with a deque", QueueSteps(),
      [](const auto& script) { return CheckCircularQueues(*rc::gen::inRange(-2, 9), script); });
}

TEST(SoundnessProperty, LinkedQueue) {
  CheckProperty<QueueStep>("both linked queue forms agree with a deque", QueueSteps(),
                           [](const auto& script) { return CheckLinkedQueue(script); });
}

TEST(SoundnessProperty, ArrayStacks) {
  // With no positive capacity the stack falls back to 100, which a short script cannot fill. The
  // drawn capacities 1 to 8 are what bring the full case within reach.
  CheckProperty<StackStep>(
      "the array stacks agree with a vector", StackSteps(),
      [](const auto& script) { return CheckArrayStacks(*rc::gen::inRange(-2, 9), script); });
}

TEST(SoundnessProperty, LinkedStack) {
  CheckProperty<StackStep>("both linked stack forms agree with a vector", StackSteps(),
                           [](const auto& script) { return CheckLinkedStack(script); });
}

TEST(SoundnessProperty, SearchTree) {
  CheckProperty<TreeStep>("the search tree and its iterator agree with a set", TreeSteps(),
                          [](const auto& script) { return CheckSearchTree(script); });
}

}  // namespace
}  // namespace ds::soundness
