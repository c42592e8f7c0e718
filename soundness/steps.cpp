#include "soundness/steps.h"

#include <iterator>

#include "text/literal.h"

namespace ds::soundness {
namespace {

// Each array names the operations of its enum in the enum's order and is
// indexed by an operation's value: one name per enumerator, the last one
// included.
constexpr const char* kListOps[] = {"Insert", "Delete",       "Search", "Count", "IsEmpty",
                                    "Reset",  "Read+Advance", "Clear",  "Report"};
constexpr const char* kQueueOps[] = {"Enqueue", "Dequeue", "Front", "IsEmpty",
                                     "IsFull",  "Clear",   "Report"};
constexpr const char* kStackOps[] = {"Push", "Pop", "Peek", "IsEmpty", "IsFull", "Clear"};
constexpr const char* kTreeOps[] = {"Insert",  "Delete", "Search",      "Count",
                                    "InOrder", "Walk",   "WalkReverse", "RestartWalk"};

template <typename Op>
constexpr std::size_t Index(Op op) {
  return static_cast<std::size_t>(op);
}

static_assert(std::size(kListOps) == Index(ListOp::kReport) + 1);
static_assert(std::size(kQueueOps) == Index(QueueOp::kReport) + 1);
static_assert(std::size(kStackOps) == Index(StackOp::kClear) + 1);
static_assert(std::size(kTreeOps) == Index(TreeOp::kRestartWalk) + 1);

}  // namespace

std::ostream& operator<<(std::ostream& out, const ListStep& step) {
  out << kListOps[Index(step.op)];
  const bool takesValue =
      step.op == ListOp::kInsert || step.op == ListOp::kDelete || step.op == ListOp::kSearch;
  return takesValue ? out << '(' << step.value << ')' : out << "()";
}

std::ostream& operator<<(std::ostream& out, const QueueStep& step) {
  out << kQueueOps[Index(step.op)];
  return step.op == QueueOp::kEnqueue ? out << '(' << step.value << ')' : out << "()";
}

std::ostream& operator<<(std::ostream& out, const StackStep& step) {
  out << kStackOps[Index(step.op)];
  return step.op == StackOp::kPush ? out << '(' << text::CharLiteral(step.value) << ')'
                                   : out << "()";
}

std::ostream& operator<<(std::ostream& out, const TreeStep& step) {
  out << kTreeOps[Index(step.op)];
  switch (step.op) {
    case TreeOp::kInsert:
    case TreeOp::kDelete:
    case TreeOp::kSearch:
      return out << '(' << text::StringLiteral(step.key) << ')';
    case TreeOp::kRestartWalk:
      return out << '(' << step.count << ')';
    default:
      return out << "()";
  }
}

}  // namespace ds::soundness
