#ifndef DS_SOUNDNESS_STEPS_H_
#define DS_SOUNDNESS_STEPS_H_

#include <cstddef>
#include <functional>
#include <iterator>
#include <ostream>
#include <span>
#include <string>

#include "soundness/checker.h"

// Operation scripts for the model-based checks. A script is a sequence of
// steps; the property tests draw scripts at random, the fuzz targets read them
// from the fuzzer's bytes, and the same Check functions run them. A step that
// the structure's contract forbids at that moment (a Dequeue on an empty
// queue, a Read at the end) is skipped, so every script is a valid one.
//
// Each enum of operations is followed by the names of the calls they stand
// for, in the enum's order and indexed by an operation's value, and by the
// check that it names the last one too: an operation is declared and named
// here alone, and the fuzz targets draw from as many operations as there are
// names. The checks (list_checks.cpp and the others) say what it does, the
// properties how large a share of a script it takes.

namespace ds {
struct CursorList;
}  // namespace ds

namespace ds::soundness {

enum class ListOp {
  kInsert,
  kDelete,
  kSearch,
  kCount,
  kIsEmpty,
  kReset,
  kReadAdvance,
  kClear,
  kReport
};
inline constexpr const char* kListOpNames[] = {
    "Insert", "Delete", "Search", "Count", "IsEmpty", "Reset", "Read+Advance", "Clear", "Report"};
static_assert(std::size(kListOpNames) == static_cast<std::size_t>(ListOp::kReport) + 1);
struct ListStep {
  ListOp op;
  int value;
};

enum class QueueOp { kEnqueue, kDequeue, kFront, kIsEmpty, kIsFull, kClear, kReport };
inline constexpr const char* kQueueOpNames[] = {"Enqueue", "Dequeue", "Front", "IsEmpty",
                                                "IsFull",  "Clear",   "Report"};
static_assert(std::size(kQueueOpNames) == static_cast<std::size_t>(QueueOp::kReport) + 1);
struct QueueStep {
  QueueOp op;
  int value;
};

enum class StackOp { kPush, kPop, kPeek, kIsEmpty, kIsFull, kClear };
inline constexpr const char* kStackOpNames[] = {"Push",    "Pop",    "Peek",
                                                "IsEmpty", "IsFull", "Clear"};
static_assert(std::size(kStackOpNames) == static_cast<std::size_t>(StackOp::kClear) + 1);
struct StackStep {
  StackOp op;
  char value;
};

// kRestartWalk steps an ascending walk `count` times, then restarts it.
enum class TreeOp {
  kInsert,
  kDelete,
  kSearch,
  kCount,
  kInOrder,
  kWalk,
  kWalkReverse,
  kRestartWalk
};
inline constexpr const char* kTreeOpNames[] = {"Insert",  "Delete", "Search",      "Count",
                                               "InOrder", "Walk",   "WalkReverse", "RestartWalk"};
static_assert(std::size(kTreeOpNames) == static_cast<std::size_t>(TreeOp::kRestartWalk) + 1);
struct TreeStep {
  TreeOp op;
  std::string key;
  int count;
};

// Each step as the call it stands for: Insert(3), Push('\0'), Delete("ab").
std::ostream& operator<<(std::ostream& out, const ListStep& step);
std::ostream& operator<<(std::ostream& out, const QueueStep& step);
std::ostream& operator<<(std::ostream& out, const StackStep& step);
std::ostream& operator<<(std::ostream& out, const TreeStep& step);

// The cursor list against a model of its slots and free chain.
Verdict CheckCursorList(std::span<const ListStep> steps);
// The same, with `damage` done to the list after every step, before it is
// compared: a list whose links a fault has broken must be reported as a
// divergence, its array never read outside its bounds.
Verdict CheckCursorList(std::span<const ListStep> steps,
                        const std::function<void(CursorList&)>& damage);
// LinkedList and LinkedListRec side by side against a std::vector.
Verdict CheckLinkedList(std::span<const ListStep> steps);
// SentinelList against a std::vector.
Verdict CheckSentinelList(std::span<const ListStep> steps);
// StaticQueue and a default ArrayQueue side by side, and an ArrayQueue of
// `capacity` on its own, each against a std::deque.
Verdict CheckCircularQueues(int capacity, std::span<const QueueStep> steps);
// LinkedQueue and LinkedQueueRec side by side against a std::deque.
Verdict CheckLinkedQueue(std::span<const QueueStep> steps);
// StaticStack and a default ArrayStack side by side, and an ArrayStack of
// `capacity` on its own, each against a std::vector.
Verdict CheckArrayStacks(int capacity, std::span<const StackStep> steps);
// LinkedStack and LinkedStackRec side by side against a std::vector.
Verdict CheckLinkedStack(std::span<const StackStep> steps);
// SearchTree and TreeIterator against a std::set<std::string>.
Verdict CheckSearchTree(std::span<const TreeStep> steps);

}  // namespace ds::soundness

#endif  // DS_SOUNDNESS_STEPS_H_
