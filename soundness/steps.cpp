/*
 * Prints a step by looking its operation's name up in the table kept beside the enum, then adding
 * the one operand that operation uses, or empty parentheses.
 */
#include "soundness/steps.h"

#include "text/literal.h"

namespace ds::soundness {
namespace {

// The name tables are read at this index unchecked, so `op` must be a declared enumerator:
// QueueOp::kDequeue gives 1, hence "Dequeue".
template <typename Op>
constexpr std::size_t Index(Op op) {
  return static_cast<std::size_t>(op);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const ListStep& step) {
  out << kListOpNames[Index(step.op)];
  const bool takesValue =
      step.op == ListOp::kInsert || step.op == ListOp::kDelete || step.op == ListOp::kSearch;
  return takesValue ? out << '(' << step.value << ')' : out << "()";
}

std::ostream& operator<<(std::ostream& out, const QueueStep& step) {
  out << kQueueOpNames[Index(step.op)];
  return step.op == QueueOp::kEnqueue ? out << '(' << step.value << ')' : out << "()";
}

std::ostream& operator<<(std::ostream& out, const StackStep& step) {
  out << kStackOpNames[Index(step.op)];
  // Written as a literal, so a zero character shows as '\0' rather than as a raw byte.
  return step.op == StackOp::kPush ? out << '(' << text::CharLiteral(step.value) << ')'
                                   : out << "()";
}

std::ostream& operator<<(std::ostream& out, const TreeStep& step) {
  out << kTreeOpNames[Index(step.op)];
  switch (step.op) {
    case TreeOp::kInsert:
    case TreeOp::kDelete:
    case TreeOp::kSearch:
      return out << '(' << text::StringLiteral(step.key) << ')';
    case TreeOp::kRestartWalk:
      return out << '(' << step.count << ')';
    // Any key or count the step still carries is left out here.
    default:
      return out << "()";
  }
}

}  // namespace ds::soundness
