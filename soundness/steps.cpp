#include "soundness/steps.h"

#include <iomanip>

namespace ds::soundness {
namespace {

constexpr const char* kListOps[] = {"Insert", "Delete",       "Search", "Count", "IsEmpty",
                                    "Reset",  "Read+Advance", "Clear",  "Report"};
constexpr const char* kQueueOps[] = {"Enqueue", "Dequeue", "Front", "IsEmpty",
                                     "IsFull",  "Clear",   "Report"};
constexpr const char* kStackOps[] = {"Push", "Pop", "Peek", "IsEmpty", "IsFull", "Clear"};
constexpr const char* kTreeOps[] = {"Insert",  "Delete", "Search",      "Count",
                                    "InOrder", "Walk",   "WalkReverse", "RestartWalk"};

template <typename Op>
std::size_t Index(Op op) {
  return static_cast<std::size_t>(op);
}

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
  if (step.op != StackOp::kPush) {
    return out << "()";
  }
  return out << "('\\x" << std::hex << std::setw(2) << std::setfill('0')
             << static_cast<int>(static_cast<unsigned char>(step.value)) << std::dec << "')";
}

std::ostream& operator<<(std::ostream& out, const TreeStep& step) {
  out << kTreeOps[Index(step.op)];
  switch (step.op) {
    case TreeOp::kInsert:
    case TreeOp::kDelete:
    case TreeOp::kSearch:
      return out << '(' << std::quoted(step.key) << ')';
    case TreeOp::kRestartWalk:
      return out << '(' << step.count << ')';
    default:
      return out << "()";
  }
}

}  // namespace ds::soundness
